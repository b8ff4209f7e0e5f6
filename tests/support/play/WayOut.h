#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/windows/WindowsManager.h"

namespace Testing {

// A walk through a scene's windows, leaving each through a control that the player can see and tap. At its end every
// window of the scene must have been left, but those that are meant to hold the player.
template <class Scenario>
class WayOut : public Scenario {
protected:
    // The window is on top, and a tap on the control closes it or takes the player to another scene.
    void Leave(std::string_view window, std::string_view control) {
        const auto& opened = Golf::UI::WindowsManager::instance().windowsOpened;
        ASSERT_FALSE(opened.empty()) << "no window is open to leave by " << control;
        const Engine::Handle<Golf::UI::WindowPopUp> top = opened.back();
        ASSERT_EQ(top->gameObject().name, window);
        left.emplace(window);
        this->Tap(control);
        EXPECT_TRUE(this->StepUntil([&] { return !top || !top->IsVisible; }, LEAVE_SECONDS))
            << window << " is still open after " << control;
        this->Step(SETTLE_SECONDS);
    }

    // The names of the present scene's windows, for a walk that ends by leaving the scene.
    static std::vector<std::string> SceneWindows() {
        std::vector<std::string> names;
        for (const Golf::UI::WindowPopUp* window : Golf::UI::WindowsManager::instance().windows()) {
            names.push_back(window->gameObject().name);
        }
        return names;
    }

    void ExpectEveryWindowLeftBut(const std::set<std::string>& holding,
                                  const std::vector<std::string>& windows = SceneWindows()) const {
        EXPECT_FALSE(windows.empty());
        for (const std::string& name : windows) EXPECT_NE(left.contains(name), holding.contains(name)) << name;
    }

private:
    static constexpr double LEAVE_SECONDS = 5;     // a scene may load on the way out
    static constexpr double SETTLE_SECONDS = 0.8;  // longer than any window's closing

    std::set<std::string> left;
};

}  // namespace Testing

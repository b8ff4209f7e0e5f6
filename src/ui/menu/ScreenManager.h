#pragma once

#include <vector>

#include "foundation/singletons/Singleton.h"
#include "ui/menu/ScreenBase.h"

namespace Golf::UI {

class PanelMainMenu;

// Switches between the main menu's screens, on request and on a sideways swipe.
class ScreenManager final : public Utilites::Singleton<ScreenManager> {
public:
    static constexpr float MIN_DISTANCE_TO_SLIDE = 100;  // pixels

    ScreenID startScreen = ScreenID::quest;
    float sensitivity = 2500;  // the square of the vertical drift, in pixels, at which a swipe is given up

    // Null until the first screen is shown.
    ScreenBase* currentScreen() const { return current; }
    ScreenBase* GetScreen(ScreenID screenID) const;
    // Answers the screen that is current afterwards.
    ScreenBase* SetScreen(ScreenID screenID, bool immediate = false);

    // To the neighbour on that side.
    void SlideLeft() { SlideBy(-1); }
    void SlideRight() { SlideBy(1); }
    void SlideBack();
    void Slide(float distance);

    // Of the first finger.
    static bool IsTouchDown();
    static bool IsTouchUp();
    Vec2 GetTouchPoint() const;

    void Start() override;
    void Update() override;

protected:
    void RegisterInstance() override;

private:
    PanelMainMenu& panelMainMenu();
    Routine ShowStartScreen();
    void FollowTouch();
    void ForgetTouch() { isTouch = isDraging = false; }
    void SlideBy(int step);

    std::vector<Handle<ScreenBase>> screens;
    Handle<ScreenBase> current;
    Handle<PanelMainMenu> bottomBar;

    bool isTouch = false;
    bool isDraging = false;
    Vec2 startPoint;
    Vec2 curPoint;
};

}  // namespace Golf::UI

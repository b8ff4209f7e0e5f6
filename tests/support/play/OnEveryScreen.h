#pragma once

#include "engine/storage/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "support/play/PlayTest.h"

namespace Testing {

// Runs a scenario on a screen of each shape. With $MINIGOLF_SHOTS set it leaves a picture of all that it inspects.
template <class Scenario>
class OnEveryScreen : public Scenario, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    explicit OnEveryScreen(std::string topic) : topic(std::move(topic)) {
        std::tie(this->options.runtime.width, this->options.runtime.height) = GetParam();
    }

    // The control can be tapped once the window has settled, so it is on the screen and nothing covers it.
    void Inspect(std::string_view name, std::string_view control, double settleTime = 0.6) {
        this->UntilControl(control);
        this->Step(settleTime);
        EXPECT_TRUE(this->CanTap(control)) << name;
        Photograph(name);
    }

    // Checks what the player reads, and leaves a picture of it.
    void Photograph(std::string_view name) {
        ExpectReadable(name);
        this->Screenshot(fmt::format("{}-{}x{}-{}", topic, GetParam().first, GetParam().second, name));
    }

    // Every text is a translation, not a term's key, and lies whole on the screen unless it scrolls.
    void ExpectReadable(std::string_view name) const {
        constexpr float SLACK = 1;  // pixels of rounding
        const auto [width, height] = GetParam();
        Engine::UiTree::Walk([&](Engine::Graphic& graphic, const Engine::UiState& state) {
            const auto* label = dynamic_cast<const Engine::Text*>(&graphic);
            if (!label || label->plainText().empty() || state.alpha * label->color.a <= 0) return;
            const Engine::Rect bounds = state.toPixels.Bounds(label->rectTransform().rect());
            if (bounds.Intersection(state.clip).isEmpty()) return;
            EXPECT_FALSE(Engine::Localization::HasTerm(label->plainText())) << name << ": " << label->plainText();
            if (label->gameObject().GetComponentInParent<Engine::ScrollView>()) return;
            EXPECT_TRUE(bounds.min.x >= -SLACK && bounds.min.y >= -SLACK && bounds.max.x <= width + SLACK &&
                        bounds.max.y <= height + SLACK)
                << name << ": \"" << label->plainText() << "\" is cut off by the screen's edge";
        });
    }

private:
    std::string topic;
};

// Two phones, a tablet and a desktop window.
inline auto ScreenShapes() {
    return testing::Values(std::pair{540, 960}, std::pair{540, 1170}, std::pair{768, 1024}, std::pair{1280, 720});
}

}  // namespace Testing

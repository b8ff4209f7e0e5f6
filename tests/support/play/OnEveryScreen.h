#pragma once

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
        this->Screenshot(fmt::format("{}-{}x{}-{}", topic, GetParam().first, GetParam().second, name));
    }

private:
    std::string topic;
};

// Two phones, a tablet and a desktop window.
inline auto ScreenShapes() {
    return testing::Values(std::pair{540, 960}, std::pair{540, 1170}, std::pair{768, 1024}, std::pair{1280, 720});
}

}  // namespace Testing

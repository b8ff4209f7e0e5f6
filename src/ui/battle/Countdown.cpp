/*
 * Fills an image over time, frame by frame, and formats seconds as a clock.
 */
#include "ui/battle/Countdown.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace Golf::UI {

Routine FillUp(Handle<Image> image, float duration, float passed) {
    image->fillAmount = 0;
    while (passed < duration) {
        co_await NextFrame();
        passed += Time::deltaTime();
        // A start value above 0 makes the fill jump ahead after the first frame.
        image->fillAmount = Clamp01(passed / duration);
    }
    image->fillAmount = 1;
}

std::string MinutesAndSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    // 3725 seconds are 62 minutes and 5 seconds, shown as "2:05".
    return fmt::format("{}:{:02}", whole / 60 % 60, whole % 60);
}

}  // namespace Golf::UI

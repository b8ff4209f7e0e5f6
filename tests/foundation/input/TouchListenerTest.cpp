/*
 * Checks that a touch surface passes pointer events on to the registered listeners and keeps flags
 * about the gesture. Listeners are added through static calls, here even before a surface exists.
 */
#include "foundation/input/TouchListener.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace Utilites {
namespace {

using testing::ElementsAre;
using TouchListenerTest = Testing::EngineTest;

struct Listener : ITouchable {
    explicit Listener(std::function<void()> onDown) : onDown(std::move(onDown)) {}
    void OnPointerDown(const PointerEvent&) override { onDown(); }

    std::function<void()> onDown;
};

TEST_F(TouchListenerTest, ListenersHearAnEventOnceInTheirOrderUntilTheyLeave) {
    std::vector<int> heard;
    Listener third([&] { heard.push_back(3); });
    Listener second([&] { heard.push_back(2); });
    Listener first([&] { heard.push_back(1); });
    // first is added twice but heard once, and the order is that of adding, not of declaration.
    for (Listener* listener : {&first, &second, &first, &third}) TouchListener::Add(listener);
    auto& surface = Spawn<TouchListener>();
    surface.OnPointerDown({});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1, 2, 3));

    // first now removes second instead of noting a number. The removal holds within the same
    // event, so only 3 is noted.
    first.onDown = [&] { TouchListener::Remove(&second); };
    surface.OnPointerDown({});
    EXPECT_THAT(heard, ElementsAre(3));
}

TEST_F(TouchListenerTest, FlagsFollowTheGestureAndDebugModeLogsIt) {
    auto& surface = Spawn<TouchListener>();
    surface.OnPointerDown({});
    // Switched on after the first event, which is why OnPointerDown must not be in the log.
    surface.isDebugMode = true;
    surface.OnBeginDrag({});
    surface.OnPointerUp({});
    // Lifting the finger clears the pointer flag but leaves the drag flag set.
    EXPECT_TRUE(TouchListener::isDragging());
    EXPECT_FALSE(TouchListener::isPointerDown());
    EXPECT_TRUE(log.Has("[TouchListener] OnBeginDrag"));
    EXPECT_FALSE(log.Has("OnPointerDown"));
}

}  // namespace
}  // namespace Utilites

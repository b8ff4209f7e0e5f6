/*
 * Drives a ScrollView with simulated touches and wheel turns and reads back how far its content
 * has moved. Touches are given in pixels while the offset counts canvas units of half a pixel, so
 * 100 pixels of finger travel move the content by 200. Offset 0 shows the top of the content, and
 * RANGE is the offset at its bottom end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/UiTest.h"

namespace Engine {
namespace {

class ScrollViewTest : public UiTest {
protected:
    static constexpr float RANGE = 20'000;

    ScrollViewTest() {
        root.AddComponent<HitArea>();
        view.content = AddRect(root, {1080, 1920 + RANGE}).SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1});
        // One button as large as the content, so that every touch begins on it.
        AddButton(view.content->gameObject(), "row").rectTransform().Stretch();
    }

    float offset() const { return view.content->anchoredPosition().y; }

    // Created after root of the base class and before the constructor body, which already needs it
    // to set the content.
    ScrollView& view = root.AddComponent<ScrollView>();
};

TEST_F(ScrollViewTest, DragThatStartsOnAButtonScrollsAndDoesNotClick) {
    Touch(TouchPhase::Began, MIDDLE);
    Touch(TouchPhase::Moved, MIDDLE + Vec2(0, 100));
    Step(1);
    Touch(TouchPhase::Ended, MIDDLE + Vec2(0, 100));
    Step(1);
    EXPECT_NEAR(offset(), 200, 0.1f);  // the finger had stopped, so the content does not coast
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Tap(MIDDLE), "row");
}

TEST_F(ScrollViewTest, FlickCoastsToRestAndATouchCatchesItWithoutClicking) {
    Drag(MIDDLE, MIDDLE + Vec2(0, 200));
    const float released = offset();
    ASSERT_TRUE(StepUntil([&] { return view.velocity() == 0; }, 5));
    EXPECT_GT(offset(), released + 400);

    Drag(MIDDLE, MIDDLE + Vec2(0, 200));
    EXPECT_EQ(Tap(MIDDLE), "");
    const float caught = offset();
    Step(1);
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViewTest, EndsGiveALittleAndSpringBack) {
    for (const float end : {1.f, 0.f}) {
        view.SetVerticalNormalizedPosition(end);
        const float rest = offset();
        Drag(MIDDLE, MIDDLE + Vec2(0, end == 1 ? -400 : 400));
        // The finger travels 800 units past the end, yet the content follows by less than half of
        // that.
        EXPECT_THAT(std::abs(offset() - rest), testing::AllOf(testing::Gt(50), testing::Lt(400)));
        Step(1.5);
        EXPECT_NEAR(offset(), rest, 0.1f);
    }
}

TEST_F(ScrollViewTest, WheelScrollsInPlaceOfPinchingAndALockedViewIgnoresDrags) {
    view.vertical = false;
    Drag(MIDDLE, MIDDLE + Vec2(0, 200));
    EXPECT_NEAR(offset(), 0, 0.1f);

    Input::PushWheel(-1, MIDDLE);
    // vertical is still false here, so the lock stops drags but not the wheel.
    Step(0.1);
    EXPECT_GT(offset(), 10);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace Engine

/*
 * Checks where rectangles end up after anchoring, reparenting, safe area insets and grouping.
 * Sizes are in canvas units and positions in screen pixels; at first 1080 by 1920 units cover 540
 * by 960 pixels, so one unit is half a pixel. Changes to the screen or to a group's children are
 * followed by a stepped frame before they are measured.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;

MATCHER_P2(IsAt, x, y, "") {
    const Vec2 pixel = Canvas::WorldToScreen(arg.transform().position());
    *result_listener << fmt::format("is at {}", pixel);
    return glm::distance(pixel, Vec2(x, y)) < 0.01f;
}

TEST_F(LayoutTest, AnchorsFollowTheScreenWhateverItsShape) {
    RectTransform& corner = AddRect(root, {100, 100}, {-60, -60}).SetAnchors({1, 1}, {1, 1});
    RectTransform& inner = AddRect(root, {}).Stretch({10, 20, 30, 40});
    // 1080 - 60 = 1020 and 1920 - 60 = 1860 units, halved to pixels.
    EXPECT_THAT(corner, IsAt(510, 930));
    EXPECT_EQ(inner.size(), Vec2(1040, 1860));

    Screen::SetSize(1280, 720);
    StepFrames();
    // The height still spans 1920 units, so a unit is now 720 / 1920 = 0.375 pixels and the offset
    // of 60 units is 22.5.
    EXPECT_THAT(corner, IsAt(1257.5f, 697.5f));
    EXPECT_FLOAT_EQ(inner.size().y, 1860);
    EXPECT_GT(inner.size().x, 3000);
}

TEST_F(LayoutTest, TransformAndAnchoredPositionAreOneAndSurviveANewParent) {
    RectTransform& panel = AddRect(root, {400, 400});
    RectTransform& icon = AddRect(root, {10, 10}).SetAnchors({0, 0}, {0, 0});
    icon.transform().SetPosition(Canvas::ScreenToWorld({20, 30}));
    EXPECT_NEAR(glm::distance(icon.anchoredPosition(), Vec2(40, 60)), 0, 0.01f);

    // With false the anchored position is kept, not the place on screen. The panel's lower left
    // corner is at (340, 760); adding (40, 60) and halving gives (190, 410).
    icon.gameObject().SetParent(&panel.gameObject(), false);
    EXPECT_THAT(icon, IsAt(190, 410));
}

TEST_F(LayoutTest, SafeAreaAvoidsNotchesAndStaysNarrowOnAWideScreen) {
    RectTransform& area = AddRect(root, {});
    area.gameObject().AddComponent<SafeArea>();
    SafeArea::SetScreenInsets({.top = 50});
    // 50 pixels are 100 units, taken off the top only, so the centre drops by 25 pixels.
    EXPECT_EQ(area.size(), Vec2(1080, 1820));
    EXPECT_THAT(area, IsAt(270, 455));

    Screen::SetSize(1280, 720);
    StepFrames();
    // The canvas is about 3413 units wide here, but the area stops at 1440.
    EXPECT_NEAR(area.size().x, 1440, 0.01f);
}

TEST_F(LayoutTest, GroupsRearrangeWhenAChildGoesOrGrows) {
    // The return type is spelled out because a lambda would otherwise return the object by value.
    const auto addGroup = [](GameObject& parent, int columns) -> GameObject& {
        auto& group = AddRect(parent, {}).gameObject().AddComponent<LayoutGroup>();
        group.columns = columns;
        group.spacing = {20, 20};
        group.fitsWidth = group.fitsHeight = true;
        return group.gameObject();
    };
    GameObject& column = addGroup(root, 1);
    GameObject& row = addGroup(column, LayoutGroup::ONE_ROW);
    RectTransform& first = AddRect(row, {100, 100});
    RectTransform& second = AddRect(row, {200, 40});
    RectTransform& below = AddRect(column, {60, 60});
    StepFrames();
    // The row is 100 + 20 + 200 wide and 100 high; the column adds 20 + 60 below it.
    EXPECT_EQ(RectTransform::Of(column).size(), Vec2(320, 180));
    EXPECT_THAT(first, IsAt(215, 500));
    EXPECT_THAT(below, IsAt(270, 450));

    first.gameObject().SetActive(false);
    StepFrames();
    EXPECT_THAT(second, IsAt(270, 500));
    // The inactive child takes neither room nor spacing: the row shrinks to 200 by 40 and the
    // column to 120 high.
    EXPECT_THAT(below, IsAt(270, 465));

    auto& label = second.gameObject().AddComponent<Text>();
    label.SetFit(Text::Fit::Grow);
    label.SetMaxWidth(500);
    label.SetText(std::string(80, 'W'));
    StepFrames();
    // The wide text grows only to its limit, and row and column follow it.
    EXPECT_EQ(RectTransform::Of(column).size().x, 500);
    EXPECT_NEAR(label.layout().size().x, 500, 0.1f);
}

}  // namespace
}  // namespace Engine

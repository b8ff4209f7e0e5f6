/*
 * Checks what the drawing scene puts on the screen, first by sampling pixels of captured pictures
 * and then by playing a click in a real window. Colours are compared by distance, so shading does
 * not fail a test.
 */
#include "course/art/WorldPalette.h"
#include "play/testscenes/TestSceneTest.h"
#include "support/RealWindow.h"

namespace Golf {
namespace {

constexpr const char* BUTTON = "CoursePiece.OnPressNextWorld";

// Alpha is left out. For example, (1, 1, 1) against (1, 1, 0.9) gives 0.1, which is within NEAR.
float Difference(Color a, Color b) {
    return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b));
}

using DrawingSceneTest = TestSceneTest;

TEST_F(DrawingSceneTest, ShowsASunlitFloorABallAndAButtonInTheirColours) {
    constexpr Vec3 OPEN_FLOOR{0.05f, 0.1f, -0.75f};
    // The checker's darker cells, and the ball's shading, lie within this.
    constexpr float NEAR = 0.12f;
    Open("drawing");
    EXPECT_LT(Difference(ColorAt(OnScreen(OPEN_FLOOR)), Art::WorldPalette::Of(TrackSkinType::Grass).floor), NEAR);
    EXPECT_LT(
        Difference(ColorAt(OnScreen(FindObject("Ball")->transform().position() + Axis::UP * 0.03f)), Color::White()),
        NEAR);
    const Color face = ColorAt(PlaceOf(BUTTON) + Vec2(125, 0));
    // Green must lead both other channels by a margin, which pins the hue without fixing an exact
    // shade.
    EXPECT_GT(face.g, face.r + 0.2f);
    EXPECT_GT(face.g, face.b + 0.4f);

    Tap(BUTTON);
    EXPECT_LT(Difference(ColorAt(OnScreen(OPEN_FLOOR)), Art::WorldPalette::Of(TrackSkinType::Sand).floor), NEAR);
}

TEST_F(DrawingSceneTest, AnswersARealClickInARealWindow) {
    Open("drawing");
    // The click's place is looked up in the scene opened above, so Open has to come first.
    EXPECT_TRUE(Testing::PlayInRealWindow(folder.path(), "--scene drawing", {{{PlaceOf(BUTTON)}, "World: Sand"}}));
}

}  // namespace
}  // namespace Golf

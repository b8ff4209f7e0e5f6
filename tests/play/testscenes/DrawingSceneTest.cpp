#include <cstdlib>

#include "course/art/WorldPalette.h"
#include "engine/storage/Assets.h"
#include "play/testscenes/TestSceneTest.h"

namespace Golf {
namespace {

constexpr const char* BUTTON = "CoursePiece.OnPressNextWorld";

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
    EXPECT_LT(Difference(ColorAt(OnScreen(FindObject("Ball")->transform().position() + Axis::UP * 0.03f)), Color::White()), NEAR);
    const Color face = ColorAt(PlaceOf(BUTTON) + Vec2(125, 0));
    EXPECT_GT(face.g, face.r + 0.2f);
    EXPECT_GT(face.g, face.b + 0.4f);

    Tap(BUTTON);
    EXPECT_LT(Difference(ColorAt(OnScreen(OPEN_FLOOR)), Art::WorldPalette::Of(TrackSkinType::Sand).floor), NEAR);
}

TEST_F(DrawingSceneTest, AnswersARealClickInARealWindow) {
    Open("drawing");
    const glm::ivec2 button = PlaceOf(BUTTON);
    const std::string command = fmt::format(
        "xvfb-run -a -s '-screen 0 1280x1024x24' sh '{0}' {1} {2} 'World: Sand' '{3}/log' '{4}/../bin/minigolf' "
        "--scene drawing --data-dir '{3}/window'",
        Testing::FixturePath("click-until.sh").string(), button.x, options.runtime.height - button.y, folder.path().string(),
        Assets::ProgramFolder().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace Golf

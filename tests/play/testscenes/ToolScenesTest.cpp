/*
 * Runs through the listed test scenes and then looks closer at three of them: the frame rate
 * counter, the course that turns under a held button, and the octree view. Results come from
 * texts, object transforms and pixel colours.
 */
#include "app/scenes/test/TestScenes.h"
#include "foundation/toolbox/OctreeVisualizer.h"
#include "foundation/toolbox/testScript.h"
#include "play/testscenes/TestSceneTest.h"

namespace Golf {
namespace {

using ToolScenesTest = TestSceneTest;

TEST_F(ToolScenesTest, EveryListedSceneIsInTheHelpAndOpensWithSomethingToTap) {
    // Writable arrays, because a string literal cannot be passed as the char* that argv holds.
    char program[] = "minigolf", help[] = "--help";
    char* arguments[] = {program, help};
    testing::internal::CaptureStdout();
    App::ParseOptions(2, arguments, options, "");
    const std::string text = testing::internal::GetCapturedStdout();

    for (const App::TestScene& scene : App::TestScenes()) {
        EXPECT_THAT(text, testing::HasSubstr(fmt::format("\n  {} ", scene.name)));
        Open(std::string(scene.name));
        EXPECT_TRUE(StepUntil([] { return !UiInspector::Controls().empty(); })) << scene.name;
        Screenshot(scene.name);
    }
}

TEST_F(ToolScenesTest, TheFrameRateShowsAndTheCourseTurnsWhileAButtonIsHeld) {
    Open("frame-rate");
    // Frames of a chosen length are run directly, so the rate is exact: 1/50 of a second shows 50,
    // and 0.25 shows 4.
    driver->game().Frame(1.0 / 50);
    EXPECT_TRUE(Shows("50"));
    driver->game().Frame(0.25);
    EXPECT_THAT(UiInspector::Texts(), testing::Contains("4")) << "a stall counts in full";

    const auto& script = *FindComponent<GolfTesting::testScript>();
    // Presses, holds for the given time, releases and lets a second pass before answering the yaw
    // as a signed angle from 0. The turn carries over from one call to the next.
    const auto yawAfterHolding = [&](const char* button, double seconds) {
        driver->Pointer(TouchPhase::Began, PlaceOf(button));
        Step(seconds);
        driver->Pointer(TouchPhase::Ended, PlaceOf(button));
        Step(1);
        return DeltaAngle(0, script.ToRotate->transform().eulerAngles().y);
    };
    EXPECT_NEAR(yawAfterHolding("testScript.RotateAroundLeft", 1), script.Speed, 2);
    // The course starts at +Speed from the first hold, and two seconds the other way take off 2 *
    // Speed, which leaves -Speed.
    EXPECT_NEAR(yawAfterHolding("testScript.RotateAroundRight", 2), -script.Speed, 2);
}

TEST_F(ToolScenesTest, TheOctreeMarksTheLeafThatHoldsTheBall) {
    Open("octree");
    const auto& visualizer = *FindComponent<HelpUtilities::OctreeVisualizer>();
    Tap("OctreeControls.OnPressFiner");
    EXPECT_TRUE(UntilShows("Depth 3"));
    // Four taps from depth 3 are one more than needed, so this also checks that the depth stops at
    // 0.
    for (int i = 0; i < 4; ++i) Tap("OctreeControls.OnPressCoarser");
    EXPECT_TRUE(UntilShows("Depth 0\nLeaf at"));

    const Vec2 leaf = OnScreen(visualizer.foundNode().position);
    // Takes new pictures on each call, so the same lambda sees the change after the tap.
    const auto isRed = [&] { return ColorAt(leaf).r > 2 * ColorAt(leaf).b; };
    EXPECT_TRUE(isRed());
    Tap("OctreeControls.OnPressFind");
    EXPECT_FALSE(isRed());

    Tap("OctreeControls.OnPressFind");
    EXPECT_TRUE(UntilShows("No leaf holds the ball"));
}

}  // namespace
}  // namespace Golf

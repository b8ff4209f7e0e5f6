/*
 * Runs small scene components frame by frame and checks the position, direction, visibility or
 * render order they leave behind. Their effect is read after StepFrames or Step has let them
 * update.
 */
#include "engine/render/Camera.h"
#include "foundation/components/AfterStartEnableAll.h"
#include "foundation/components/FollowComponent.h"
#include "foundation/components/LabelsOverlapping.h"
#include "foundation/components/LookAtComponent.h"
#include "foundation/components/SimpleAnimation.h"
#include "foundation/components/SortInLayer.h"
#include "support/EngineTest.h"

namespace Golf {
namespace {

using namespace Utilites;
using ComponentsTest = Testing::EngineTest;

TEST_F(ComponentsTest, FollowersTrackTheirTargetAndOutliveIt) {
    GameObject& target = Spawn<Camera>().gameObject();
    target.transform().SetPosition({4, 0, 0}).SetEulerAngles({0, 180, 0});
    auto& follower = Spawn<FollowComponent>();
    follower.target = target;
    follower.offset = {0, 1, 0};
    auto& watcher = Spawn<LookAtComponent>();
    watcher.target = target;
    // The camera stands at x 4 but faces along negative z. A forward of z -1 therefore shows that
    // the billboard copies the camera's direction, where the watcher turns towards its target's
    // position.
    auto& billboard = Spawn<LookAtComponent>();
    billboard.LookAtCamera = true;

    StepFrames();
    DestroyImmediate(target);
    // These frames run with the target gone; the followers must keep their last pose.
    StepFrames();
    EXPECT_EQ(follower.transform().position(), Vec3(4, 1, 0));
    EXPECT_NEAR(watcher.transform().forward().x, 1, 1e-4f);
    EXPECT_NEAR(billboard.transform().forward().z, -1, 1e-4f);
}

TEST_F(ComponentsTest, SecondaryLabelHidesOnlyNearerThanTheLimit) {
    Spawn<LabelsOverlapping>().IsMainLabel = true;
    auto& text = Spawn<TextMesh>();
    text.gameObject().AddComponent<LabelsOverlapping>();
    // The limit itself counts as far enough: 0.24 hides the label and 0.25 shows it again.
    for (const auto& [distance, isShown] : {std::pair{0.24f, false}, {0.25f, true}}) {
        text.transform().SetPosition({distance, 0, 0});
        StepFrames();
        EXPECT_EQ(text.enabled(), isShown) << distance;
    }
}

TEST_F(ComponentsTest, DisabledRendererIsSortedAtOnceAndEnabledAFrameLater) {
    auto& text = Spawn<TextMesh>();
    text.SetEnabled(false);
    text.gameObject().AddComponent<AfterStartEnableAll>();
    text.gameObject().AddComponent<SortInLayer>().orederInLayer = 3;
    StepFrames();
    // Sorting does not wait for the renderer to be enabled.
    EXPECT_EQ(text.material.renderQueue, Material::OPAQUE_QUEUE + 3);
    EXPECT_FALSE(text.enabled());
    StepFrames();
    EXPECT_TRUE(text.enabled());
}

TEST_F(ComponentsTest, PlatformSwingsOutAndBack) {
    auto& platform = Spawn<SimpleAnimation>();
    platform.StartCoroutine(platform.PlatformMove({0, 0, 0}, {2, 0, 0}, 1));
    Step(0.5);
    EXPECT_NEAR(platform.transform().position().x, 2, 0.01f);
    // Adds to the first step, so the platform is checked 1.5 after its start.
    Step(1);
    EXPECT_NEAR(platform.transform().position().x, 0, 0.15f);
}

}  // namespace
}  // namespace Golf

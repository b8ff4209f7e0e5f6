/*
 * Checks how the camera turns world points into pixels and back, and which camera counts as the
 * main one. A point is projected and then sent back by two ways, along a ray and onto level
 * ground, and both must find it again.
 */
#include "engine/render/Camera.h"

#include "support/EngineTest.h"
#include "support/Near.h"

namespace Engine {
namespace {

using Testing::IsNear;
using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ProjectsToPixelsFromTheBottomLeftAndBack) {
    auto& camera = Spawn<Camera>();
    camera.transform().SetPosition({0, 10, 0}).SetEulerAngles({90, 0, 0});
    // Looking straight down from 10, one unit is 192 pixels. The point lies 1 to the right of the
    // middle at 270 and 2.5 above it, where 480 + 480 = 960 is the top edge; the third value is
    // the depth.
    EXPECT_THAT(camera.WorldToScreen({1, 0, 2.5f}), IsNear(Vec3(270 + 192, 960, 10), 0.01f));

    camera.transform().SetEulerAngles({45, 215, 0});
    const Vec3 point{-6, 0.3f, -8};
    const Vec3 onScreen = camera.WorldToScreen(point);
    // The depth from the projection serves as the distance along the ray, so both must be measured
    // the same way.
    EXPECT_THAT(camera.ScreenToRay(onScreen).GetPoint(onScreen.z), IsNear(point));
    EXPECT_THAT(camera.view().ScreenToGround(onScreen, point.y), IsNear(point));
}

TEST_F(CameraTest, TheMainCameraIsTheLastOneThatIsStillEnabled) {
    auto& first = Spawn<Camera>();
    auto& second = Spawn<Camera>();
    EXPECT_EQ(Camera::main().get(), &second);
    DestroyImmediate(second.gameObject());
    EXPECT_EQ(Camera::main().get(), &first);
    first.SetEnabled(false);
    // With the last camera disabled there is no main camera, and the result is empty.
    EXPECT_FALSE(Camera::main());
}

}  // namespace
}  // namespace Engine

/*
 * Pins the conventions of rotations and of parent and child transforms with small cases that can
 * be worked out by hand.
 */
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using namespace Engine;
using Testing::IsNear;
using Transforms = Testing::EngineTest;

TEST_F(Transforms, TheWorldIsLeftHandedAndEulerAnglesGoZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::FORWARD, IsNear(Axis::RIGHT));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::FORWARD, IsNear(Axis::DOWN));
    // Z turns right to up, X turns up to forward, Y turns forward to right. The order Y, X, Z
    // would end at left.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::RIGHT, IsNear(Axis::RIGHT));
    // Angles are read back from 0 to 360, so -35 returns as 325.
    EXPECT_THAT(EulerAngles(Euler(45, -35, 10)), IsNear(Vec3(45, 325, 10), 1e-3f));
    EXPECT_THAT(LookRotation(Axis::DOWN) * Axis::FORWARD, IsNear(Axis::DOWN));
    EXPECT_NEAR(SignedAngle(Axis::FORWARD, {-1, 0, 1}, Axis::UP), -45, 1e-4);
}

TEST_F(Transforms, AChildFollowsItsParentAndKeepsItsPlaceWhenReparented) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.AddChild("Child");
    child.transform().SetLocalPosition(Axis::FORWARD);
    // Read after the child's own move, so only the parent's change can alter it.
    const auto version = child.transform().version();

    parent.transform().SetLocalPosition({0, 5, 0}).SetLocalEulerAngles({0, 90, 0}).SetLocalScale(2);
    EXPECT_NE(child.transform().version(), version);
    // (0,0,1) scaled by 2 is (0,0,2), turned by 90 about Y is (2,0,0), and moved up is (2,5,0).
    EXPECT_THAT(child.transform().position(), IsNear(Vec3(2, 5, 0)));

    child.SetParent(nullptr);
    EXPECT_THAT(child.transform().localPosition(), IsNear(Vec3(2, 5, 0)));
    EXPECT_THAT(child.transform().forward(), IsNear(Axis::RIGHT));
    EXPECT_THAT(child.transform().localScale(), IsNear(Vec3(2)));
}

TEST_F(Transforms, AParentOfScaleZeroDoesNotCorruptItsChild) {
    GameObject& parent = GameObject::Create("Parent");
    Transform& child = parent.AddChild("Child").transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalScale(0);
    child.SetPosition({4, 4, 4});
    // A scale of zero has no inverse, so no local position could give the one asked for; the old
    // one stays.
    EXPECT_EQ(child.localPosition(), Vec3(1, 2, 3));
}

}  // namespace

/*
 * Checks the questions that can be put to the physics world without a step: rays, sweeps and
 * overlaps. Each test places a few colliders at distances worked out by hand and compares the hit
 * with them. Colliders moved, turned or scaled after they were made must be found where they are
 * now.
 */
#include "engine/physics/PhysicsTest.h"

namespace Testing {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, ARayFindsTheNearestSolidOnItsLayersButNotWhatItStartsIn) {
    // The ray starts inside this box, which must not count as a hit, nor may the trigger behind
    // it.
    AddBox({}, Vec3(1));
    AddBox({0, 0, 2}, Vec3(1)).SetIsTrigger(true);
    // Made before the nearer box, so the order of making cannot stand in for the distance.
    const Collider& far = AddBox({0, 0, 8}, Vec3(1));
    const Collider& near = AddBox({0, 0, 4}, Vec3(1));
    far.gameObject().layer = 10;
    near.transform().SetEulerAngles({0, 30, 0});

    const auto hit = Physics::Raycast({}, Axis::FORWARD, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // Turned by 30 degrees, the face is met 0.5 / cos 30 = 0.577 before the centre, at z = 3.423.
    // That is why the ray of 3.4 below falls short.
    EXPECT_NEAR(hit->point.z, 4 - 0.5f / std::cos(30 * DEG_TO_RAD), 1e-4f);
    EXPECT_NEAR(YawOf(hit->normal), -150, 0.01f);
    EXPECT_NEAR(Physics::Raycast({}, Axis::FORWARD, 20, MaskOf(10))->distance, 7.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({}, Axis::FORWARD, 3.4f));
    // The boxes end at a height of 0.5, so this ray passes over them.
    EXPECT_FALSE(Physics::Raycast({0, 0.51f, 0}, Axis::FORWARD, 20));
}

TEST_F(QueriesTest, ASweepMeetsWhatARayPassesAndTheFloorUnderTheBall) {
    const Collider& floor = AddFloor();
    // The post leaves a gap of 0.24 - 0.2 = 0.04 beside the ray, less than the ball's radius of
    // 0.06.
    const Collider& post = Spawn<CylinderCollider>(0.2f, 1, Vec3(0.24f, 0, 2));
    Shoot({}, 0, 0);
    EXPECT_FALSE(Physics::Raycast(ball.position(), Axis::FORWARD, 5));
    const auto ahead = Physics::SweepTest(ball, Axis::FORWARD, 5);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->collider, &post);
    // The centres are 0.2 + 0.06 = 0.26 apart at contact and 0.24 apart sideways, which leaves 0.1
    // along z, so 2 - 0.1 = 1.9.
    EXPECT_NEAR(ahead->distance, 1.9f, 1e-3f);
    EXPECT_EQ(Physics::SweepTest(ball, Axis::DOWN, 5).value().collider, &floor);
}

TEST_F(QueriesTest, OverlapsGoByShapeNotByBounds) {
    // The bar runs through (1, 1) and (-1, -1), while its bounds also take in the corner at (1,
    // -1) where it is not.
    AddBox({}, {0.2f, 1, 4}).transform().SetEulerAngles({0, 45, 0});
    EXPECT_EQ(Physics::OverlapBox({1, 0, 1}, Vec3(0.2f), {}).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({1, 0, -1}, Vec3(0.2f), {}).size(), 0u);
    EXPECT_EQ(Physics::OverlapBox({1, 0, -1}, {0.1f, 0.1f, 2}, Euler(0, -45, 0)).size(), 1u);
    // From (1, -1) it is 1.414 to the middle line of the bar and 0.1 less to its side, so 1.3
    // misses and 1.35 hits.
    EXPECT_EQ(Physics::OverlapSphere({1, 0, -1}, 1.3f).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({1, 0, -1}, 1.35f).size(), 1u);
}

TEST_F(QueriesTest, CollidersFollowAParentThatGrowsFromNothing) {
    GameObject& course = GameObject::Create("Course");
    course.AddChild("Wedge").AddComponent<HullCollider>(
        std::vector<Vec3>{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {-1, 1, 1}, {1, 1, 1}});
    course.transform().SetLocalScale(0);
    // At scale 0 the wedge has no extent and must not be hit.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, Axis::DOWN, 10));
    course.transform().SetLocalScale(2).SetPosition({0, -3, 0});
    // The slope is 0.5 high in its middle; doubled and lowered by 3 that is 1 - 3 = -2.
    EXPECT_NEAR(Physics::Raycast({0, 5, 0}, Axis::DOWN, 10).value().point.y, -2, 1e-4f);
}

}  // namespace
}  // namespace Testing

/*
 * Drives the aiming laser through broadcast events and reads the traced path back from its
 * LineRenderer. The fixture arms the laser once, and the frames run by an aim draw the line, so
 * walls are placed first.
 */
#include "course/powerups/BallLaser.h"

#include "course/data/GameLayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "foundation/events/EventsController.h"
#include "support/EngineTest.h"

namespace Golf::World {
namespace {

class BallLaserTest : public Testing::EngineTest {
protected:
    BallLaserTest() {
        line.gameObject().AddComponent<BallLaser>().mLineRenderer = line;
        StepFrames();
        EventsController::Broadcast(EventsType::ActivateDeactivateLaser, true);
    }

    void AddWall(float face) {
        // Half the box's thickness is added away from the origin, so a face at 2 puts the centre
        // at 2.5.
        Spawn<BoxCollider>(Vec3(1, 1, 20), Vec3(face + std::copysign(0.5f, face), 0, 0)).gameObject().layer =
            GameLayer::BORDER_ID;
    }
    void AimTowards(float yaw) {
        EventsController::Broadcast(EventsType::StartLaser);
        // The event's angle points opposite to the way the line runs.
        EventsController::Broadcast(EventsType::SetLineAngleAndLenght, yaw + 180, 1.f);
        StepFrames();
    }

    LineRenderer& line = Spawn<LineRenderer>();
};

TEST_F(BallLaserTest, BendsAtAWallAndSpendsTheRestOfItsLength) {
    AddWall(2);
    AimTowards(90);
    ASSERT_EQ(line.positions.size(), 3u);
    // From x = 0 the line spends 2 units reaching the wall and 3 coming back, 5 in total.
    EXPECT_NEAR(line.positions[1].x, 2, 1e-3f);
    EXPECT_NEAR(line.positions[2].x, -1, 1e-3f);
}

TEST_F(BallLaserTest, EndsBetweenWallsThatAlmostTouch) {
    // Crossing a gap of 0.0002 until 5 units were spent would take some 25,000 bends.
    AddWall(1e-4f);
    AddWall(-1e-4f);
    AimTowards(90);
    EXPECT_LT(line.positions.size(), 20u);
}

TEST_F(BallLaserTest, OutlastsACancelledAimButNotAShot) {
    AimTowards(0);
    EventsController::Broadcast(EventsType::StopLaser);
    EXPECT_FALSE(line.enabled());
    AimTowards(0);
    EXPECT_TRUE(line.enabled());
    EventsController::Broadcast(EventsType::ActivateDeactivateLaser, false);
    AimTowards(0);
    EXPECT_FALSE(line.enabled());
}

}  // namespace
}  // namespace Golf::World

#include "course/ball/BallPutToSleep.h"

#include "course/data/GameLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Golf::World {
namespace {

constexpr float GROUND_REACH = 2;
constexpr float FLAT_TOLERANCE_SQR = 0.01f;  // about 5.7 degrees
constexpr float BRINK = 0.005f;              // friction holds a ball whose centre is less than this past a level floor

bool IsOffCourse(int layer) {
    using namespace GameLayer;
    return layer == BORDER_ID || layer == OBSTACLE_ID || layer == PICK_UP_ID || layer == DECORATION_ID;
}

bool IsFlat(Vec3 normal) {
    return SqrLength(normal - Axis::UP) < FLAT_TOLERANCE_SQR;
}

// A ball at rest on the very top of a slope is borne by the floor behind it, and would never roll down.
auto GroundUnder(const Rigidbody& ball) {
    auto hit = Physics::Raycast(ball.position(), Axis::DOWN, GROUND_REACH);
    if (!hit || IsFlat(hit->normal) || !ball.IsSleeping()) return hit;
    const Vec3 downhill = glm::normalize(Vec3(hit->normal.x, 0, hit->normal.z));
    return Physics::Raycast(ball.position() - downhill * BRINK, Axis::DOWN, GROUND_REACH);
}

}  // namespace

BallPutToSleep::BallPutToSleep(Rigidbody& rigidbody) : rigidbody(rigidbody) {}

BallPutToSleep::SleepResult BallPutToSleep::CheckForBallSleep() {
    const bool isSlow = rigidbody->IsSleeping() || SqrLength(rigidbody->velocity()) < MIN_VELOCITY_BEFORE_SLEEP_SQR;
    if (!isSlow || rigidbody->isKinematic()) return KeepRolling();

    sleepTimer += Time::deltaTime();
    if (sleepTimer <= MIN_TIME_BEFORE_SLEEP) return SleepResult::roll;

    const auto hit = GroundUnder(*rigidbody);
    if (!hit) return KeepRolling();
    if (IsFlat(hit->normal)) {
        return IsOffCourse(hit->collider->gameObject().layer) ? SleepResult::outofbounds : SleepResult::ground;
    }

    // Wakes a ball that has dozed off on a slope.
    Log::Info("[Ball] On downhill platform! Update gravity... ");
    rigidbody->SetUseGravity(false);
    rigidbody->SetUseGravity(true);
    return KeepRolling();
}

BallPutToSleep::SleepResult BallPutToSleep::KeepRolling() {
    ResetTimer();
    return SleepResult::roll;
}

}  // namespace Golf::World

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

bool IsOffCourse(int layer) {
    using namespace GameLayer;
    return layer == BORDER_ID || layer == OBSTACLE_ID || layer == PICK_UP_ID || layer == DECORATION_ID;
}

}  // namespace

BallPutToSleep::BallPutToSleep(Rigidbody& rigidbody) : rigidbody(rigidbody) {}

BallPutToSleep::SleepResult BallPutToSleep::CheckForBallSleep() {
    const bool isSlow = rigidbody->IsSleeping() || SqrLength(rigidbody->velocity()) < MIN_VELOCITY_BEFORE_SLEEP_SQR;
    if (!isSlow || rigidbody->isKinematic()) return KeepRolling();

    sleepTimer += Time::deltaTime();
    if (sleepTimer <= MIN_TIME_BEFORE_SLEEP) return SleepResult::roll;

    const auto hit = Physics::Raycast(rigidbody->position(), Axis::DOWN, GROUND_REACH);
    if (!hit) return KeepRolling();
    if (SqrLength(hit->normal - Axis::UP) < FLAT_TOLERANCE_SQR) {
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

#include "course/props/PropClock.h"

#include "course/level/LevelController.h"
#include "course/props/MovingProp.h"
#include "course/versus/IBattle.h"
#include "engine/core/Time.h"
#include "engine/physics/KinematicMover.h"

namespace Golf::World {
namespace {

constexpr double STEP = Time::FIXED_DELTA_TIME;
constexpr double MILLISECONDS = 1000;
// Seconds. The shared clock is read once a frame, so following it more closely would make the props stutter.
constexpr double DRIFT_LIMIT = 0.06;

const IBattle* RunningBattle() {
    return LevelController::isExist() ? LevelController::instance().battle() : nullptr;
}

bool HasPlayBegun() {
    if (!LevelController::isExist()) return true;
    const LevelState state = LevelController::instance().state();
    return state != LevelState::None && state != LevelState::Overview;
}

}  // namespace

PropClock& PropClock::Of(GameObject& object) {
    GameObject& root = object.root();
    PropClock* clock = root.GetComponent<PropClock>();
    return clock ? *clock : root.AddComponent<PropClock>();
}

void PropClock::Add(MovingProp& prop) {
    props.emplace_back(prop);
    prop.Pose(time());
}

double PropClock::time() const {
    return static_cast<double>(steps) * STEP;
}

void PropClock::SetTime(double seconds) {
    steps = std::llround(seconds / STEP);
    Pose(time());
    for (const MovingProp* prop : props) {
        if (auto* mover = prop ? prop->GetComponent<KinematicMover>() : nullptr) mover->Jump();
    }
}

std::optional<double> PropClock::SharedClockAt(double seconds) const {
    const IBattle* battle = RunningBattle();
    if (!battle) return std::nullopt;
    return static_cast<double>(startTimestamp.value_or(battle->NowTimestamp())) + seconds * MILLISECONDS;
}

void PropClock::FixedUpdate() {
    isRunning = isRunning || HasPlayBegun();
    if (!isRunning) return;
    ++steps;
    if (const IBattle* battle = RunningBattle()) {
        if (!startTimestamp) startTimestamp = battle->NowTimestamp();
        const double shared = static_cast<double>(battle->NowTimestamp() - *startTimestamp) / MILLISECONDS;
        if (std::abs(shared - time()) > DRIFT_LIMIT) SetTime(shared);
    }
    Pose(time());
}

// A frame shows the props at the same moment as the balls: between the last two steps.
void PropClock::Update() {
    if (isRunning) {
        Pose(time() - (1 - Time::stepFraction()) * STEP);
    } else if (RunningBattle()) {
        Pose(0);
    }
}

void PropClock::Pose(double seconds) {
    for (MovingProp* prop : props) {
        if (prop) prop->Pose(seconds);
    }
}

}  // namespace Golf::World

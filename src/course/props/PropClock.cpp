#include "course/props/PropClock.h"

#include "course/level/LevelController.h"
#include "course/props/MovingProp.h"
#include "course/versus/IBattle.h"
#include "engine/core/Time.h"
#include "engine/physics/KinematicMover.h"

namespace Golf::World {
namespace {

constexpr double STEP = Time::FIXED_DELTA_TIME;
// Seconds. The shared clock is read once a frame, so following it more closely would make the props stutter.
constexpr double DRIFT_LIMIT = 0.06;
// A lead is kept in whole microseconds: a sum of frames then gives it alike however long the game has run.
constexpr double LEAD_GRAIN = 1e-6;

const IBattle* RunningBattle() {
    return LevelController::isExist() ? LevelController::instance().battle() : nullptr;
}

// Behind the play window and through the overview the course only shows itself.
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

double PropClock::Add(MovingProp& prop) {
    if (!startTime) startTime = Time::time();
    props.emplace_back(prop);
    return now().sinceStart;
}

double PropClock::time() const {
    return static_cast<double>(steps) * STEP;
}

void PropClock::SetTime(double seconds) {
    if (!lead) BeginPlay();
    steps = std::llround(seconds / STEP);
    Pose(0);
    for (const MovingProp* prop : props) {
        if (auto* mover = prop ? prop->GetComponent<KinematicMover>() : nullptr) mover->Jump();
    }
}

void PropClock::FixedUpdate() {
    if (!lead && HasPlayBegun()) BeginPlay();
    if (lead) {
        ++steps;
        if (const IBattle* battle = RunningBattle()) {
            if (!startTimestamp) startTimestamp = battle->NowTimestamp();
            const double shared =
                static_cast<double>(battle->NowTimestamp() - *startTimestamp) / PropMoment::MILLISECONDS;
            if (std::abs(shared - time()) > DRIFT_LIMIT) SetTime(shared);
        }
    }
    Pose(0);
}

// A frame shows the props at the same moment as the balls: between the last two steps.
void PropClock::Update() {
    Pose(lead ? 1 - Time::stepFraction() : 0);
}

PropMoment PropClock::MomentAt(double stepsBack) const {
    const IBattle* battle = RunningBattle();
    if (!lead) {
        return {.sinceStart = FrameTimeSinceStart(),
                .shared = battle ? std::optional(static_cast<double>(battle->NowTimestamp())) : std::nullopt};
    }
    const double played = std::max(static_cast<double>(steps) - stepsBack, 0.0) * STEP;
    PropMoment moment{.sinceStart = *lead + played, .played = played};
    if (battle) {
        moment.shared =
            static_cast<double>(startTimestamp.value_or(battle->NowTimestamp())) + played * PropMoment::MILLISECONDS;
    }
    return moment;
}

double PropClock::FrameTimeSinceStart() const {
    return startTime ? Time::time() - *startTime : 0;
}

void PropClock::BeginPlay() {
    lead = std::round(FrameTimeSinceStart() / LEAD_GRAIN) * LEAD_GRAIN;
}

void PropClock::Pose(double stepsBack) {
    const PropMoment moment = MomentAt(stepsBack);
    for (MovingProp* prop : props) {
        if (prop) prop->Pose(moment);
    }
}

}  // namespace Golf::World

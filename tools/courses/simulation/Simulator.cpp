/*
 * Plays shots in the real level's physics without drawing. The constructor enters the level, lists
 * the triggers and doors that matter, and then strips away what is not needed. For a shot, Place
 * sets up ball, doors and clock, Roll steps until something ends it, and CleanUp clears what is
 * left before the next one. Meanwhile the probe on the ball reports touches to OnTouch, which
 * changes the taken things, the end and the pause that Roll and Play read.
 */
#include "courses/simulation/Simulator.h"

#include "course/ball/Ball.h"
#include "course/ball/BallPuff.h"
#include "course/ball/BallTrigger.h"
#include "course/data/TagsConstantList.h"
#include "course/hole/BallCloseToHole.h"
#include "course/hole/BallInHole.h"
#include "course/hole/FinishHole.h"
#include "course/hole/FlagTrigger.h"
#include "course/items/obstacles/Bumper.h"
#include "course/items/obstacles/DoorObstacle.h"
#include "course/items/obstacles/Teleport.h"
#include "course/items/obstacles/TriggerOutOfBounds.h"
#include "course/items/pickups/PickUpGift.h"
#include "course/items/pickups/PickUpHits.h"
#include "course/items/pickups/PickUpKey.h"
#include "course/level/LevelController.h"
#include "course/level/states/LevelStateShooting.h"
#include "course/props/MovingProp.h"
#include "course/props/PropClock.h"
#include "course/track/TrackConstructor.h"
#include "engine/core/Time.h"
#include "engine/motion/Scheduler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneTree.h"

namespace Courses {
namespace {

using Drive::Driver;
using End = Outcome::End;

// 60 / 10 = 6 frames.
constexpr int FRAMES_PER_BEAT = Driver::FRAME_RATE / BEATS_PER_SECOND;
// Beats that the game may need before it takes the next shot; all have time to spare.
constexpr int PAUSE = 15;
constexpr int KEY_PAUSE = 40;
constexpr int GIFT_PAUSE = 120;
// For a prop whose record leaves the period to its template.
constexpr float USUAL_PERIOD = 3;
constexpr float LONGEST_EFFECT = 60;

// Only the named components are disabled. Their colliders stay, so the probe still hears of
// touches.
template <class... Components>
void DisableAll() {
    const auto disable = [](const auto& components) {
        for (Component* component : components) component->SetEnabled(false);
    };
    (disable(FindComponents<Components>()), ...);
}

// A pickup of any other type counts as a coin, which gives no hits.
Thing Describe(const PickUpBase& pickUp) {
    const Vec3 position = pickUp.transform().position();
    switch (pickUp.type) {
        case PickUpType::Gift: return {Thing::Kind::Gift, position};
        case PickUpType::Key: return {Thing::Kind::Key, position};
        case PickUpType::Hits: return {Thing::Kind::Hits, position, pickUp.GetComponent<PickUpHits>()->HitsNumber};
        default: return {Thing::Kind::Coin, position};
    }
}

}  // namespace

// On the ball.
class Simulator::Probe final : public Component {
public:
    // Holds a reference, so the simulator must stay at its address while the ball has this
    // component.
    explicit Probe(Simulator& simulator) : simulator(simulator) {}

    void OnTriggerEnter(Collider& other) override { simulator.OnTouch(other); }

private:
    Simulator& simulator;
};

Simulator::Simulator(const TrackData& data) {
    stage.Enter(data);
    // 15 beats are 1.5 seconds. The first lie starts at beat 15 to match.
    stage.driver().Step(static_cast<double>(PAUSE) / BEATS_PER_SECOND);
    LevelController& level = LevelController::instance();
    course = level.track();
    ball = level.ball();
    firstLie = {ball->position(), PAUSE};

    for (const MovingProp* prop : FindComponents<MovingProp>()) {
        const auto* item = prop->gameObject().GetComponentInParent<ItemOnTrackBase>();
        // The sign of a period does not matter, and anything below 3 seconds counts as 3. A period
        // of 4.5 gives 45 beats, a prop without an item 30.
        const float period = std::max(item ? std::abs(item->data.motion.period) : 0, USUAL_PERIOD);
        propCycle = std::max(propCycle, static_cast<int>(period * BEATS_PER_SECOND));
    }
    clock = PropClock::Of(course->gameObject());

    // Sand only holds back a ball in this state, which the level never leaves again.
    level.SetState(LevelState::Shooting);
    stage.driver().Frame();
    ListThings();
    Strip();
}

void Simulator::ListThings() {
    // The index in allThings is also the thing's bit in Things, so the order must not change after
    // this.
    const auto add = [this](const Collider& trigger, const Thing& thing) {
        thingAt[&trigger] = allThings.size();
        allThings.push_back(thing);
    };
    for (const PickUpBase* pickUp : FindComponents<PickUpBase>()) {
        if (const auto* trigger = pickUp->GetComponent<Collider>()) add(*trigger, Describe(*pickUp));
    }
    // One touch breaks a whole row of crystals.
    for (const ObstacleBase* obstacle : FindComponents<ObstacleBase>()) {
        // With 5 things listed so far, a row of three spikes becomes thing 5, and all three
        // triggers lead to it.
        const size_t index = allThings.size();
        for (const Collider* trigger : obstacle->gameObject().GetComponentsInChildren<Collider>()) {
            if (trigger->gameObject().tag != TagsConstantList::spike) continue;
            if (allThings.size() == index) add(*trigger, {Thing::Kind::Crystal, obstacle->transform().position()});
            thingAt[trigger] = index;
            // Should obstacles be nested, the outer and the inner one both find this collider.
            // Without its tag it is passed over the second time.
            trigger->gameObject().tag.clear();
        }
    }
    // Each thing needs a bit of its own, so this comes before the doors set any.
    if (allThings.size() > taken.size()) throw std::runtime_error("it has too many items to be simulated");

    for (const DoorObstacle* door : FindComponents<DoorObstacle>()) {
        // The door refers to its keys by their bits, so the pickups must be listed first; at()
        // throws for a key that was not.
        Things& keys = allDoors.emplace_back(door->wall).keys;
        for (const PickUpKey* key : door->Keys) keys.set(thingAt.at(key->GetComponent<Collider>()));
    }
    endAt[FindComponent<BallInHole>()->GetComponent<Collider>()] = End::Holed;
    for (const auto* drop : FindComponents<TriggerOutOfBounds>()) endAt[drop->GetComponent<Collider>()] = End::Lost;
}

void Simulator::Strip() {
    DisableAll<PickUpBase, Bumper, BallPuff, BallInHole, BallCloseToHole, FlagTrigger, TriggerOutOfBounds>();
    ball->gameObject().AddComponent<Probe>(*this);
    // Whoever listens to the ball, for its sounds or for achievements, goes to sleep.
    const std::vector<GameObject*> roots = SceneTree::instance().ChildrenOf(nullptr);
    for (GameObject* root : roots) {
        if (!root->GetComponentInChildren<Collider>()) root->SetActive(false);
    }
}

Vec3 Simulator::hole() const {
    return course->finishHole->transform().position();
}

Things Simulator::ThingsOf(Thing::Kind kind) const {
    Things matches;
    for (size_t i = 0; i < allThings.size(); ++i) matches[i] = allThings[i].kind == kind;
    return matches;
}

// Things other than hits pickups add 0, so any set of things may be passed.
int Simulator::HitsGivenBy(const Things& used) const {
    int hits = 0;
    for (size_t i = 0; i < allThings.size(); ++i) hits += used[i] ? allThings[i].hits : 0;
    return hits;
}

// From beat 15 with a wait of 5, the ball is struck at beat 20. If it rolls for 90 frames, which
// are 15 beats, and the pause is 15, the next lie starts at beat 50. After a failure the ball goes
// back, but the time spent and the things taken still count.
Outcome Simulator::Play(const Lie& lie, const Shot& shot) {
    const int beat = lie.beat + shot.wait;
    Place(lie, beat);
    // Shot.yaw is the way that the ball goes, while the force is asked for by the opposite
    // direction.
    ball->rigidbody().AddForce(Ball::GetShootForce(shot.power, shot.yaw + 180), ForceMode::Impulse);

    int frames = 0;
    // Members are initialised in their order, so Roll is over before the position is read.
    Outcome outcome{.end = Roll(frames), .endedAt = ball->position()};
    outcome.lie = {outcome.isFailure() ? lie.ball : outcome.endedAt, beat + frames / FRAMES_PER_BEAT + pause, taken};
    CleanUp();
    return outcome;
}

// Steps through one whole prop cycle and stops at the first change of position, however small. No
// shot is under way here, so touches use up nothing.
bool Simulator::IsSwept(const Lie& lie) {
    if (propCycle == 0) return false;
    Place(lie, lie.beat);
    const float seconds = static_cast<float>(propCycle) / BEATS_PER_SECOND;
    for (float time = 0; time < seconds && ball->position() == lie.ball; time += Time::FIXED_DELTA_TIME) Step();
    CleanUp();
    return ball->position() != lie.ball;
}

// One step there lets the ball learn what it lies in, and gives the props their speed.
void Simulator::Place(const Lie& lie, int beat) {
    taken = lie.taken;
    end.reset();
    pause = PAUSE;
    SetDoors();
    // The clock starts one step early because the step below moves it on to the beat.
    clock->SetTime(static_cast<double>(beat) / BEATS_PER_SECOND - Time::FIXED_DELTA_TIME);
    ball->ToPosition(lie.ball);
    Teleport::IsTeleporting() = true;
    Step();
    Teleport::IsTeleporting() = false;
    // The step may have moved the ball, so it is put back to the exact spot.
    ball->ToPosition(lie.ball);
    ball->ballPutToSleep().ResetTimer();
}

// The clock goes first, so that the physics step meets the props at their new time.
void Simulator::Step() {
    clock->FixedUpdate();
    Physics::Step();
}

// The engine's frame, less everything that the ball does not feel.
End Simulator::Roll(int& frames) {
    using Result = BallPutToSleep::SleepResult;
    Time::AlignFixedSteps();
    isUnderWay = true;
    // The count goes back to Play through the reference, also when the loop is left early.
    for (frames = 0; frames < LevelStateShooting::LONGEST_SHOT * Driver::FRAME_RATE; ++frames) {
        Time::BeginFrame(Driver::FRAME);
        for (; Time::BeginFixedStep(); Time::EndFixedStep()) Step();
        // Drowning and touched ends are checked before rest, so a ball that reaches the hole in
        // this frame is holed even if it also falls asleep.
        if (ball->IsDrown) return End::Lost;
        if (end) return *end;

        // The level hears of the shot at the end of its first frame.
        const Result result = frames > 0 ? ball->ballPutToSleep().CheckForBallSleep() : Result::roll;
        // Sleep on anything but ground counts as stuck.
        if (result != Result::roll) return result == Result::ground ? End::Rest : End::Stuck;
        // A teleport finishes through scheduled calls, so these run only while one is going on.
        if (Teleport::IsTeleporting()) Scheduler::instance().RunDueCalls(Time::deltaTime());
    }
    return End::Stuck;
}

void Simulator::OnTouch(const Collider& trigger) {
    // The steps of Place and IsSwept must not use up anything, and after the first end no later
    // touch counts.
    if (!isUnderWay || end) return;
    if (const auto ending = endAt.find(&trigger); ending != endAt.end()) end = ending->second;

    const auto found = thingAt.find(&trigger);
    // What an earlier shot took has no effect any more, though its collider is still there.
    if (found == thingAt.end() || taken[found->second]) return;
    taken.set(found->second);
    const Thing& thing = allThings[found->second];
    if (thing.kind == Thing::Kind::Crystal) {
        end = End::Lost;
    } else if (thing.kind == Thing::Kind::Key) {
        // A key after a gift keeps the gift's 120 beats; a key alone raises 15 to 40.
        pause = std::max(pause, KEY_PAUSE);
        SetDoors();
    } else if (thing.kind == Thing::Kind::Gift) {
        pause = GIFT_PAUSE;
        ball->ToPosition(thing.position + Axis::UP * PickUpGift::BALL_LIFT);
    }
}

void Simulator::SetDoors() {
    // The wall stands as long as one key is missing. As this depends only on the taken things, it
    // also closes doors again for an earlier lie.
    for (const Door& door : allDoors) door.wall->SetActive((door.keys & ~taken).any());
}

// Anything still pending would otherwise go off during the next shot. Calls run before objects are
// destroyed, and those due within 60 seconds are brought forward.
void Simulator::CleanUp() {
    isUnderWay = false;
    ball->GetComponent<BallTrigger>()->StopAllCoroutines();
    // Runs out the timers of teleports and of open water.
    Scheduler& scheduler = Scheduler::instance();
    Time::BeginFrame(Driver::FRAME);
    scheduler.RunDueCalls(LONGEST_EFFECT);
    scheduler.DropEnded();
    SceneTree::instance().DestroyDue(LONGEST_EFFECT);
    SceneTree::instance().FreeDestroyed();
}

}  // namespace Courses

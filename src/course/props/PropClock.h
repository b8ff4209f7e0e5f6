#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

class MovingProp;

// A moment of a course's props, as each of them reckons it.
struct PropMoment {
    static constexpr double MILLISECONDS = 1000;  // a second of the shared clock

    double sinceStart = 0;         // seconds since the first prop set off
    std::optional<double> played;  // seconds of play; nothing before play begins
    std::optional<double> shared;  // what the battle's shared clock reads, Unix milliseconds; nothing outside one
};

// The time that a course's moving props share. Until play begins it is the game's frame time; from the first step of
// play on it counts physics steps, so that a replay meets every prop where it met it before. A replay taps Play at
// once, so the frames before that step, and with them the props' phase there, are always the same; a proof that asks
// for a time of play meets the props in that phase too. In a battle it keeps to the clock that both phones share.
class PropClock final : public Component {
public:
    // The clock of the object's tree, made on first use.
    static PropClock& Of(GameObject& object);

    // Answers the clock's seconds as the prop sets off.
    double Add(MovingProp& prop);

    // Seconds of play at the last physics step; 0 until play begins.
    double time() const;
    // Puts every prop where it is after that many seconds of play, without pushing a ball on the way. Play begins
    // here if it had not yet.
    void SetTime(double seconds);
    bool hasPlayBegun() const { return lead.has_value(); }
    // At the last physics step.
    PropMoment now() const { return MomentAt(0); }

    void FixedUpdate() override;
    void Update() override;

private:
    // That share of a step before the last one.
    PropMoment MomentAt(double stepsBack) const;
    double FrameTimeSinceStart() const;
    void BeginPlay();
    void Pose(double stepsBack);

    std::vector<Handle<MovingProp>> props;
    std::optional<double> startTime;  // game seconds as the first prop set off
    std::optional<double> lead;       // seconds from then to the step before the first of play
    std::int64_t steps = 0;           // of play
    std::optional<std::int64_t> startTimestamp;
};

}  // namespace Golf::World

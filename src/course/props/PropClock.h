#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

class MovingProp;

// The time that a course's moving props share. It counts physics steps from the beginning of play, so that a replay
// meets every prop where it met it before; in a battle it also keeps to the clock that both phones share.
class PropClock final : public Component {
public:
    // The clock of the object's tree, made on first use.
    static PropClock& Of(GameObject& object);

    void Add(MovingProp& prop);

    // Seconds of play at the last physics step.
    double time() const;
    // Puts every prop where it is after that many seconds of play, without pushing a ball on the way.
    void SetTime(double seconds);
    // What the battle's shared clock, in Unix milliseconds, reads at a time of play; nothing outside a battle.
    std::optional<double> SharedClockAt(double seconds) const;

    void FixedUpdate() override;
    void Update() override;

private:
    void Pose(double seconds);

    std::vector<Handle<MovingProp>> props;
    std::int64_t steps = 0;
    std::optional<std::int64_t> startTimestamp;
    bool isRunning = false;
};

}  // namespace Golf::World

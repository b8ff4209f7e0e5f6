#pragma once

namespace Golf::World {

// The local player's record of the course that the battle is on. Times are in seconds.
class IBattleRound {
public:
    virtual bool IsLastLevel() const = 0;
    // The full limit until the course's timer has started.
    virtual float TimeLeft() const = 0;
    // The opponent's finish has cut the limit short.
    virtual bool IsTimeDecreased() const = 0;
    // The arena's allowance for whoever finishes second.
    virtual float LevelTimeDecreaseLimit() const = 0;

    virtual bool IsTimeUp() const = 0;
    virtual void MarkTimeUp() = 0;
    virtual void PauseTimer() = 0;
    // Ends the timer that long after its start, and raises the limit to it when that is lower.
    virtual void FixTimePlayed(float seconds) = 0;
    virtual void ClearHitsUsed() = 0;

protected:
    ~IBattleRound() = default;
};

}  // namespace Golf::World

#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Golf::World {

// One side of the running battle, as the course sees it. The ball commands do nothing before the ball exists.
class IBattlePlayer {
public:
    virtual std::string Nickname() const = 0;
    virtual bool IsFinished() const = 0;
    // Seconds on the present course.
    virtual float TimePlayed() const = 0;
    // The random id of this player's course proposal. Both phones know both ids, so they can break ties alike.
    virtual int ProposalRandomId() const = 0;

    // State changes, stamped with the shared clock's present time.
    virtual void MarkPlaying() = 0;
    virtual void MarkLeftGame() = 0;

    virtual void BallVisible(bool visible) = 0;
    virtual void BallSetPhysic(bool enable) = 0;
    virtual void BallToPosition(Engine::Vec3 position) = 0;
    virtual void BallToLastPosition(float delay) = 0;
    // An empty name stands for the player's nickname.
    virtual void BallSetName(const std::string& name) = 0;

protected:
    ~IBattlePlayer() = default;
};

}  // namespace Golf::World

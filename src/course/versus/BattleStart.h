#pragma once

#include "engine/motion/Routine.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

class IBattle;
class IMessageLine;

// Starts both players of a battle at the same moment of their shared clock. It must outlive its routines.
class BattleStart {
public:
    BattleStart(IBattle& battle, IMessageLine& message) : battle(battle), message(message) {}

    // Waits until that many seconds after the later player became ready, or until the opponent is gone.
    Routine SyncStart(float animationSec);
    // 3, 2, 1, go.
    Routine StartCount();

private:
    Routine WaitOneFrame();

    IBattle& battle;
    IMessageLine& message;
    float waitTime = 0;
};

}  // namespace Golf::World

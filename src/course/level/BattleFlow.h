#pragma once

#include "engine/motion/Routine.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

class IBattle;
class IBattleRound;
class LevelController;

// How a battle's course begins and ends: the shared coins, the finish, the time limit, the result. Its routines run
// on the controller, which uses it only while there is a battle.
class BattleFlow {
public:
    explicit BattleFlow(LevelController& level) : level(level) {}

    Routine StartBattleMode();
    void OnLocalPlayerFinished();
    // Call it once a frame.
    void CheckTimeLimit();
    // Both bring up the result window, which goes on to the next course or ends the match.
    Routine BattleNextLevel();
    Routine BattleEndGame();

private:
    IBattle& battle() const;
    void SpawnCoinPacks();
    void AddGhostCoins();
    void OnBattleTimesUp(IBattleRound& round);
    void CapTimePlayed(IBattleRound& round);

    LevelController& level;
};

}  // namespace Golf::World

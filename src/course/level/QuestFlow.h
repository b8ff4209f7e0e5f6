#pragma once

#include "engine/motion/Routine.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

class LevelController;

// How a quest level begins and ends: the play window, the win, running out of hits. Its routines run on the
// controller.
class QuestFlow {
public:
    explicit QuestFlow(LevelController& level) : level(level) {}

    Routine StartQuestMode();
    void StartPlay();

    Routine WinHitsBonus();

    Routine BeforeLoseDelay();
    Routine PlayOnDelay(int hits);
    Routine LoseGameDelay();

private:
    void HideTakenGift();
    void AnnounceWin();
    void StoreWin();

    LevelController& level;
};

}  // namespace Golf::World

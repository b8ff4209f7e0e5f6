/*
 * Gives battle tests a signed-up player, short ways to the managers and records they read, and a
 * direct route into a battle with the bot. The constructor boots and signs up, so a test begins at
 * the list of arenas.
 */
#pragma once

#include "battle/match/BattleManager.h"
#include "course/level/LevelController.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "play/battle/Golfer.h"
#include "support/play/PlayTest.h"

namespace Golf::Battle {

// A new player before the list of arenas.
class BattlePlayTest : public Testing::PlayTest {
protected:
    BattlePlayTest() {
        Boot();
        player.SignUp("Ann");
    }

    static BattleManager& battle() { return BattleManager::instance(); }
    static World::LevelController& level() { return World::LevelController::instance(); }
    static const ArenaData& arena() { return ArenaData::All().front(); }
    static int coins() { return ProgressManager::playerData().Currencies.Coins; }
    // This and the next one follow pointers unchecked, so they may be called only once both
    // players have a current course.
    static BattleLevelData& mine() { return *battle().LocalPlayer->CurrentLevel(); }
    static BattleLevelData& theirs() { return *battle().OpponentPlayer->CurrentLevel(); }

    bool ComesUp(std::string_view text, double limitSeconds = 30) {
        return StepUntil([&] { return Shows(text); }, limitSeconds);
    }

    // Straight into a battle on that course alone, against the bot.
    void MeetBotOn(const World::TrackData& course) {
        auto& catalogue = World::TracksContainer::instance();
        // Any pack of that name goes first, so that the given course is the only one in it.
        std::erase_if(catalogue.packs, [](const World::TrackPack& pack) { return pack.id == "Battle"; });
        catalogue.Put("Battle", course);

        // The order matters: both players must be connected before the courses are sent, and the
        // session must exist before the battle is started.
        battle().FindMatch(arena());
        battle().ConnectBot();
        ASSERT_TRUE(StepUntil([] { return battle().IsAllPlayersConnected(); }));
        battle().SendLevelSyncMessage();
        ASSERT_TRUE(StepUntil([] { return battle().Session != nullptr; }));
        Core::GameFlow::instance().StartBattleArena(arena().num, course.num, false);
        player.UntilPlayBegins();
    }

    // Built before the constructor's body runs, so it is ready for the sign-up there. It acts
    // through this test's own Do.
    Testing::Golfer player{[this](const Json& command) { return Do(command); }};
};

}  // namespace Golf::Battle

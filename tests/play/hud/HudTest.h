/*
 * Base fixture for the tests that play a level through its windows. It sets up a small course and
 * a known purse, and adds steps for opening a level, spending its hits, pausing and sitting
 * through an ad. OpenLevel hands over lane.data as it then stands, so a test changes the course
 * before opening it. The purse and the level record live in shared managers, not in the fixture.
 */
#pragma once

#include "foundation/economy/CurrenciesManager.h"
#include "foundation/progress/ProgressManager.h"
#include "support/play/LaneTest.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {

// A level with two hits that costs one energy, and a player with 100 coins and 10 energy.
class HudTest : public Testing::LaneTest {
protected:
    using Lane = Testing::Lane;

    HudTest() {
        lane.data.trackName = "Level 2";
        lane.data.startHits = 2;
        lane.data.playPrice = {CurrencyID::Energy, 1};
        lane.data.quest = {Quest::Type::Hits, 2, {CurrencyID::Coin, 25}};
        SetPurse(100, 10);
    }

    static void SetPurse(int coinCount, int energyCount) {
        CurrenciesManager::instance().Coins().SetValue(coinCount);
        CurrenciesManager::instance().Energy().SetValue(energyCount);
    }
    static int coins() { return CurrenciesManager::instance().Coins().Value(); }
    static int energy() { return CurrenciesManager::instance().Energy().Value(); }
    static bool isAnyWindowOpen() { return !WindowsManager::instance().windowsOpened.empty(); }

    // The record of a player who has won that many levels.
    static void SetLevelsWon(int count) {
        // Level ids start at 1, so a count of 3 saves levels 1, 2 and 3, and a count of 0 saves
        // nothing.
        for (int id = 1; id <= count; ++id) {
            LevelSave save;
            save.ID = id;
            ProgressManager::SaveLevel(save);
        }
    }

    void OpenLevel() {
        // The course has to be in the container before the level command asks for its number.
        World::TracksContainer::instance().Put("Quest", lane.data);
        Do(Json::Object{{"do", "level"}, {"number", lane.data.num}});
        UntilControl("WindowPlayLevel.OnPressPlay");
    }

    void WasteHits() {
        // Shoots nothing if no hits are left. Waiting for aiming on each pass lets the level get
        // ready for the next shot.
        while (level().data().hits > 0) {
            UntilState("Aiming");
            ShootAndWait(90, Lane::TAP_POWER);
        }
    }

    void Pause() { Tap("WindowPause.Open"); }
    void WatchAd() {
        UntilControl("PlaceholderAdView.OnClickClose");
        // Long enough to earn the reward without touching the close control; closing after 4
        // seconds earns nothing.
        Step(5.2);
    }
};

}  // namespace Golf::UI

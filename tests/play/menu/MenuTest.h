/*
 * Base fixture of the menu tests: it boots the game, enters as a guest, waits for the home scene
 * and offers short helpers for input, sounds and the state of the screen. StartAtHome comes first
 * in a test, while Restart boots again and goes home without the guest button. The accessors
 * return references, so a write through them changes the running game's own data.
 */
#pragma once

#include "engine/ui/UiInspector.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "support/play/PlayTest.h"

namespace Golf {

// A guest who is past the tutorial, on the home scene.
class MenuTest : public Testing::PlayTest {
protected:
    static constexpr const char* CLOSE_AD = "PlaceholderAdView.OnClickClose";
    static constexpr double FLIGHT_SECONDS = 2;

    static PlayerData& record() { return ProgressManager::playerData(); }
    static Currency& coins() { return CurrenciesManager::instance().Coins(); }
    static CurrencyEnergy& energy() { return CurrenciesManager::instance().Energy(); }
    // value() throws when no such control is found, so the control must be on the screen.
    static Vec2 PlaceOf(std::string_view id) { return UiInspector::FindControl(id).value().centre; }

    void StartAtHome(int levelsWon = 0) {
        Boot();
        UntilControl("PanelLoading.OnClickGuest");
        // The record is filled before the guest button is tapped, so that home opens with it. A
        // score of 60 out of 100 earns two stars.
        record().Tutorial.StartStage = 99;
        for (int level = 1; level <= levelsWon; ++level) record().SetLevel({.ID = level, .Score = 60, .ScoreMax = 100});
        Tap("PanelLoading.OnClickGuest");
        SettleAtHome();
    }

    void Restart(std::int64_t secondsLater = 0) {
        Boot(secondsLater);
        SettleAtHome();
    }

    void SettleAtHome() {
        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        Step(1);
    }

    // Taps, and lets whatever that sets moving come to rest.
    void Press(std::string_view id) {
        Tap(id);
        Step(0.8);
    }

    void WatchVideo() {
        UntilControl(CLOSE_AD);
        Step(5.2);
        // If the button cannot be tapped after the wait, the tap is skipped and the test goes on.
        if (CanTap(CLOSE_AD)) Tap(CLOSE_AD);
    }

    // Takes the sounds away from the driver, so a second call hears only what was played since the
    // first.
    bool Heard(const char* sound) { return testing::Value(driver->TakeSounds(), testing::Contains(sound)); }
    Json Screen() { return Look()["screen"]; }
    Json::Array Windows() { return Look()["windows"].AsArray(); }
};

}  // namespace Golf

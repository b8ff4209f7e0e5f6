/*
 * Keeps the bar in step with the battle. A routine started by Init looks up the current level on
 * each frame and hands its remaining time to UpdateTimer, which refreshes the clock, its fill and
 * both players' strips. Join and leave events touch only the opponent's strip, so the clock runs
 * on through them.
 */
#include "ui/battle/overlay/PanelTopBattle.h"

#include <cmath>

#include "foundation/sound/SoundsAndMusicHolder.h"
#include "ui/battle/BattleListener.h"
#include "ui/battle/Countdown.h"

namespace Golf::UI {
namespace {

using Battle::BattleManager;

constexpr float CLOCK_TEXT_SIZE = 72;
constexpr float LAST_SECONDS_TEXT_SIZE = 96;

}  // namespace

void PanelTopBattle::OnEnable() {
    if (!BattleManager::isExist()) return;
    BattleManager::instance().OnPlayerJoin.Add(this, [this](const auto&) { OnOpponentJoin(); });
    BattleManager::instance().OnOpponentLeave.Add(this, [this](std::int64_t) { OnOpponentLeave(); });
    Init();
}

void PanelTopBattle::OnDisable() {
    StopListeningToBattle(*this);
}

void PanelTopBattle::Init() {
    const BattleManager& battle = BattleManager::instance();
    panelLocalPlayer->SetPlayer(battle.LocalPlayer);
    OnOpponentJoin();
    // The opponent may have gone while the bar was hidden.
    if (battle.OpponentPlayer && battle.OpponentPlayer->IsLeft()) OnOpponentLeave();
    // Init can be called again while the clock runs, and two routines would then update the bar
    // side by side.
    timer.Stop();
    timer = StartCoroutine(RunTimer());
}

void PanelTopBattle::OnOpponentJoin() {
    panelOpponentPlayer->SetPlayer(BattleManager::instance().OpponentPlayer);
}

Routine PanelTopBattle::RunTimer() {
    while (BattleManager::isExist()) {
        const auto& session = BattleManager::instance().Session;
        // Between levels or before a session there may be nothing to read; the bar then keeps its
        // last values and the routine tries again on the next frame.
        if (session && session->CurrentLevel()) UpdateTimer(session->CurrentLevel()->TimeLeft());
        co_await NextFrame();
    }
}

void PanelTopBattle::UpdateTimer(float secondsLeft) {
    const BattleManager& battle = BattleManager::instance();
    if (!battle.Arena) return;

    const float whole = std::ceil(secondsLeft);
    // With a limit of 10, 10.4 seconds round up to 11 and keep the clock style, while 9.7 round up
    // to 10 and take the large one.
    const bool isLastSeconds = whole <= battle.Arena->LevelTimeDecreaseLimit;
    const std::string text = isLastSeconds ? std::to_string(static_cast<int>(whole)) : MinutesAndSeconds(whole);
    // Called on every frame, yet the rounded text changes about once a second; without this test
    // the tick and the animation would start anew each frame.
    if (text != labelTime->text()) {
        labelTime->SetStyle({.size = isLastSeconds ? LAST_SECONDS_TEXT_SIZE : CLOCK_TEXT_SIZE});
        labelTime->SetText(text);
        if (isLastSeconds) {
            labelTimeAnimator->SetTrigger("ScaleRed");
            SoundsAndMusicHolder::instance().PlaySound(SoundIds::TimerTick);
        }
    }
    // Uses the unrounded time for a smooth movement: 15 seconds left of 60 give 0.25.
    imageTime->fillAmount = secondsLeft / battle.Arena->LevelTimeLimit;

    for (PanelBattlePlayer* strip : {panelLocalPlayer, panelOpponentPlayer}) {
        strip->UpdateTime();
        strip->UpdateCoins();
    }
    // Copied after UpdateCoins, so that both labels show the same count.
    labelCoins->SetText(panelLocalPlayer->labelCoins->text());
}

}  // namespace Golf::UI

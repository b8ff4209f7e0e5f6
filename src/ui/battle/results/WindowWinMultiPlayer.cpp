/*
 * Settles a match by score, shows winner and loser, and offers a paid replay. Open fixes the
 * outcome that UpdateUI and CheckReward then rely on. CheckReward is driven by the animation's cue
 * through PanelBattleResult, while RewardWinner merely times how long the buttons stay locked.
 */
#include "ui/battle/results/WindowWinMultiPlayer.h"

#include "battle/match/BattleManager.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "ui/battle/results/WindowStartMultiPlayer.h"
#include "ui/currency/NoCoinsAlert.h"

namespace Golf::UI {
namespace {

constexpr float REWARD_TIME = 1;

Battle::BattleManager& battle() {
    return Battle::BattleManager::instance();
}

}  // namespace

void WindowWinMultiPlayer::Open(const World::LevelData& level) {
    data = level;
    // The check for an opponent comes first, since the score is read through that pointer. Scores
    // of 3 and 3 give false.
    isLocalWin = !battle().OpponentPlayer || battle().LocalPlayer->Score > battle().OpponentPlayer->Score;
    // Locks the buttons again each time the window is opened for a level.
    isAnimated = true;
    OpenNext();
}

// The winner goes into the first strip, so the players swap places when the local one loses.
void WindowWinMultiPlayer::UpdateUI() {
    textTitle->SetText(ArenaTitle());
    textPrize->SetText(std::to_string(battle().Arena->GetRewardValue()));
    textReplayPrice->SetText(std::to_string(battle().Arena->EnterPrice.Value));
    textSubSubTitle->SetText(Localization::Text(isLocalWin ? "battle_result_win" : "battle_result_lose"));
    (isLocalWin ? panelFirstPlayer : panelSecondPlayer)->SetPlayer(battle().LocalPlayer);
    (isLocalWin ? panelSecondPlayer : panelFirstPlayer)->SetPlayer(battle().OpponentPlayer);
}

Routine WindowWinMultiPlayer::RewardWinner() {
    co_await Seconds(REWARD_TIME);
    isAnimated = false;
}

void WindowWinMultiPlayer::CheckReward() {
    if (isLocalWin) {
        // The coins rise from the first strip's nickname, which is the local player's on a win.
        CurrenciesManager::instance().AddCurrencyAnimated({CurrencyID::Coin, battle().Arena->GetRewardValue()},
                                                          panelFirstPlayer->Nickname()->transform().position());
    }
    SoundsAndMusicHolder::instance().PlaySound(isLocalWin ? SoundIds::commentInHoleGood : SoundIds::commentOhh);
}

void WindowWinMultiPlayer::OnClickNext() {
    if (!isAnimated) Core::GameFlow::instance().LoadMainMenu(ScreenID::battle, false);
}

void WindowWinMultiPlayer::OnClickReplay() {
    if (isAnimated) return;
    if (!CurrenciesManager::instance().TryBuyAnimated(fmt::format("replay_arena_{}", data.levelNum),
                                                      battle().Arena->EnterPrice,
                                                      textReplayPrice->transform().position())) {
        // The lock is still off here, so the player can go on or try again.
        return ShowNoCoinsAlert();
    }
    // Locks before the listeners run, so that another tap cannot pay for a second replay.
    isAnimated = true;
    OnReplayPaid();
}

void PanelBattleResult::OnPlayerPanelApear() {
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::tabClick);
}

void PanelBattleResult::OnWinner() {
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::levelCompleted);
}

}  // namespace Golf::UI

/*
 * Shows one arena as locked, open to enter or open to reconnect, and handles the taps. UpdateUI
 * derives the buttons from the player's level and the saved battle session, and while that session
 * is active a coroutine waits for it to lapse and refreshes the card. An accepted tap blocks
 * further ones until UpdateUI runs again, so whoever ends a search has to refresh the cards, as
 * ScreenBattle::CancelBattle does.
 */
#include "ui/battle/lobby/PanelBattleArena.h"

#include "battle/match/BattleManager.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "services/analytics/Analytics.h"
#include "ui/battle/lobby/ScreenBattle.h"
#include "ui/currency/Generator.h"
#include "ui/currency/NoCoinsAlert.h"

namespace Golf::UI {
namespace {

constexpr float RECHECK_PERIOD = 0.5f;

}  // namespace

void PanelBattleArena::UpdateUI() {
    isLoading = false;
    // Stopped before a new one may start, so refreshing repeatedly leaves one watcher at most.
    repeater.Stop();
    if (!data) return;

    const bool isUnlocked = ProgressManager::playerData().CurrentLevel() >= data->UnlockLevel;
    const bool isResumable = IsResumable();
    // The coroutine runs on this component, so it is started only while the card is active.
    if (isResumable && isActiveAndEnabled()) repeater = StartCoroutine(UpdateRepeater());

    textTitle->SetText(data->Title);
    textPrice->SetText(std::to_string(data->EnterPrice.Value));
    textReward->SetText(std::to_string(data->GetRewardValue()));
    textUnlockLevel->SetText(Localization::Text("power_up_unlock", data->UnlockLevel));
    buttonLocked->SetActive(!isUnlocked);
    buttonEnterBattle->SetActive(isUnlocked && !isResumable);
    buttonReconnect->SetActive(isUnlocked && isResumable);
}

bool PanelBattleArena::IsResumable() const {
    return Battle::BattleSession(ProgressManager::playerData().BattleSession).CheckActive(data->id);
}

Routine PanelBattleArena::UpdateRepeater() {
    while (IsResumable()) co_await Seconds(RECHECK_PERIOD);
    // The session has lapsed, so this refresh swaps the reconnect button for the enter button and
    // starts no new watcher.
    UpdateUI();
}

void PanelBattleArena::OnClickBattle() {
    if (isLoading) return;
    const std::string product = fmt::format("play_arena_{}", data->num);
    // Paying comes before the block is set, so a refused payment leaves the card ready for another
    // tap.
    if (!CurrenciesManager::instance().TryBuyAnimated(product, data->EnterPrice, PaymentPoint())) {
        return ShowNoCoinsAlert();
    }
    isLoading = true;
    ScreenBattle::Find().SearchBattle(*data);
    Services::Analytics::SendEvent("battle_search_start", "arena", data->id);
}

// The search window covers the card at once, so the price is seen leaving the top bar's counter instead.
Vec3 PanelBattleArena::PaymentPoint() const {
    const CurrencyID currency = data->EnterPrice.id;
    if (Generator::HasCounter(currency) && Generator::isExist()) return Generator::instance().GetTarget(currency);
    return textPrice->transform().position();
}

void PanelBattleArena::OnClickReconnect() {
    // A reference into the player data: clearing it below clears the saved session itself.
    BattleSave& stored = ProgressManager::playerData().BattleSession;
    if (isLoading || stored.ArenaID != data->id) return;

    Battle::BattleManager& battle = Battle::BattleManager::instance();
    const auto& session = battle.Session;
    // Reconnecting needs the same match still held in memory, with its current level known.
    if (session && session->MatchID == stored.MatchID && session->CurrentLevel()) {
        isLoading = true;
        return Core::GameFlow::instance().StartBattleArena(data->num, session->CurrentLevel()->LevelNum, false);
    }
    // A record from an earlier run does not tell which course was being played.
    battle.ResetMatch();
    stored = {};
    // Saved at once, so the dropped session does not come back on the next run.
    ProgressManager::SaveBattleSession();
    UpdateUI();
}

}  // namespace Golf::UI

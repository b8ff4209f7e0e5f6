/*
 * Presents the room before a match and follows who joins or leaves it. UpdateUI fills both strips
 * from the battle manager, while the join and leave handlers change just the strip of the player
 * concerned. Cancelling refunds the entry price and returns to the main menu.
 */
#include "ui/battle/results/WindowStartMultiPlayer.h"

#include "battle/match/BattleManager.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::UI {

using Battle::BattleManager;

// Reads the arena unchecked, so one must be set.
std::string ArenaTitle() {
    return fmt::format("{} {}", Localization::Text("battle_arena_title"), BattleManager::instance().Arena->num);
}

void WindowStartMultiPlayer::Open(const World::LevelData& level) {
    data = level;
    OpenNext();
}

void WindowStartMultiPlayer::UpdateUI() {
    textTitle->SetText(ArenaTitle());
    textConnectStatus->SetText(GetStatusServer());
    panelLocalPlayer->SetPlayer(BattleManager::instance().LocalPlayer);
    panelMultiPlayer->SetPlayer(BattleManager::instance().OpponentPlayer);
}

// Joining and leaving both choose the strip here, so a player is removed from the place where they
// were shown.
PanelBattlePlayer& WindowStartMultiPlayer::StripOf(const Battle::BattlePlayer& player) const {
    return player.IsLocal() ? *panelLocalPlayer : *panelMultiPlayer;
}

void WindowStartMultiPlayer::OnPlayerJoinRoom(const std::shared_ptr<const Battle::BattlePlayer>& player) {
    StripOf(*player).SetPlayer(player);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::tabClick);
}

void WindowStartMultiPlayer::OnClickCancel() {
    BattleManager& battle = BattleManager::instance();
    if (!battle.Arena) return;
    // The price belongs to the arena, so it is paid back before EndMatch.
    CurrenciesManager::instance().AddCurrency(battle.Arena->EnterPrice);
    // Gives the arena up, so that a second tap refunds nothing.
    battle.EndMatch();
    Core::GameFlow::instance().LoadMainMenu(ScreenID::battle, false);
}

}  // namespace Golf::UI

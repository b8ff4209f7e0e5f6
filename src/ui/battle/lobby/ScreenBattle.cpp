/*
 * Runs the battle lobby: connecting, choosing a nickname, and starting or cancelling a search. The
 * connection status decides which panel is shown, and ShowOnline asks for a nickname before the
 * arenas if the account is new or has no avatar. Saving a profile passes through the loading panel
 * and ends at the arenas, or back at the form with the error. An arena's card takes the price
 * before it calls SearchBattle, and CancelBattle gives it back.
 */
#include "ui/battle/lobby/ScreenBattle.h"

#include "foundation/economy/CurrenciesManager.h"
#include "foundation/progress/ProgressManager.h"
#include "platform/net/Callbacks.h"
#include "ui/battle/BattleListener.h"
#include "ui/battle/lobby/WindowBattleSearch.h"
#include "ui/menu/ScreenManager.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {

using Battle::BattleManager;
using MultiPlayer::ConnectionStatus;
using MultiPlayer::MatchStatus;

ScreenBattle& ScreenBattle::Find() {
    // Casting to a reference throws std::bad_cast if the screen under this id has another type.
    return dynamic_cast<ScreenBattle&>(*ScreenManager::instance().GetScreen(ScreenID::battle));
}

void ScreenBattle::OnEnable() {
    // Without a manager nothing is subscribed, and OnDisable copes with that as well.
    if (!BattleManager::isExist()) return;
    BattleManager::instance().OnConnected.Add(this, &ScreenBattle::OnServerConnected);
    BattleManager::instance().OnConnectedFail.Add(this, &ScreenBattle::OnServerConnectedFail);
    BattleManager::instance().OnPlayerJoin.Add(this, &ScreenBattle::OnPlayerJoin);
    BattleManager::instance().OnPlayerLeave.Add(this, &ScreenBattle::OnPlayerLeave);
}

void ScreenBattle::OnDisable() {
    StopListeningToBattle(*this);
}

Routine ScreenBattle::UpdateScreenDelay() {
    co_await NextFrame();
    if (!BattleManager::isExist()) co_return;
    const BattleManager& battle = BattleManager::instance();
    // Separate checks rather than a chain: ConnectToServer may change the status, and the lines
    // below then show the new one.
    if (battle.ConnectionStatus() == ConnectionStatus::Disconnected) ConnectToServer();
    if (battle.ConnectionStatus() == ConnectionStatus::Connecting) ShowLoading();
    if (battle.ConnectionStatus() == ConnectionStatus::Connected) ShowOnline(false);
}

void ScreenBattle::ConnectToServer() {
    ShowLoading();
    BattleManager::instance().Connect(ProgressManager::playerData().BattleSession);
}

void ScreenBattle::ShowOnly(const GameObject* panel) {
    // A null panel matches none of the three, so all of them are hidden.
    for (GameObject* each : {panelLoading, panelFail, panelArenas}) each->SetActive(each == panel);
    panelSetNickname->Hide();
}

void ScreenBattle::ShowOnline(bool isNewAccount) {
    const PlayerData& player = ProgressManager::playerData();
    if (isNewAccount || player.UserAvatar.empty()) {
        ShowSetNickname(player.UserAvatar, player.UserName, "");
    } else {
        ShowArenas();
    }
}

void ScreenBattle::ShowArenas() {
    ShowOnly(panelArenas);
    UpdateArenas();
}

void ScreenBattle::ShowSetNickname(const std::string& avatar, const std::string& nickname, const std::string& error) {
    // Has to come before Show, since ShowOnly hides the nickname panel as well.
    ShowOnly(nullptr);
    panelSetNickname->Show({.avatarUrl = avatar, .defaultText = nickname, .subtitle = error});
}

void ScreenBattle::UpdateArenas() {
    for (PanelBattleArena* card : arenas) card->UpdateUI();
}

void ScreenBattle::OnClickSaveNickname(const std::string& avatarID, const std::string& nickname) {
    // The strings are captured by copy: the arguments may refer to the form's own fields, which
    // can change before the answer comes.
    const auto onSaved = [this, avatarID, nickname](const MultiPlayer::PlayerInfo&) {
        ShowArenas();
        PlayerData& player = ProgressManager::playerData();
        // An empty nickname or avatar leaves the stored one as it was.
        if (!nickname.empty()) player.UserName = nickname;
        if (!avatarID.empty()) player.UserAvatar = avatarID;
        ProgressManager::SaveAll(true);
    };
    const auto onError = [this, avatarID, nickname](const std::string& error) {
        // Puts the rejected entries back in the form, so the player can correct them.
        ShowSetNickname(avatarID, nickname, error);
    };
    // Shown before the request, so that an immediate answer is not covered by the loading panel.
    ShowLoading();
    BattleManager::instance().SetProfile(nickname, avatarID, "", Platform::WhileAlive(this, onSaved),
                                         Platform::WhileAlive(this, onError));
}

void ScreenBattle::SearchBattle(const Battle::ArenaData& arena) {
    BattleManager::instance().FindMatch(arena);
    WindowsManager::instance().windowBattleSearch->Open(arena);
}

void ScreenBattle::CancelBattle(const Battle::ArenaData& arena) {
    BattleManager& battle = BattleManager::instance();
    // Pays back only if the manager's current arena is the one being cancelled. This is checked
    // before the match or search is ended below.
    if (battle.Arena && battle.Arena->id == arena.id) CurrenciesManager::instance().AddCurrency(arena.EnterPrice);
    // Whatever the search has come to must end here, or a refunded player would still be matched.
    if (battle.MatchStatus() == MatchStatus::InMatch) {
        battle.EndMatch();
    } else {
        battle.CancelSearchMatch();
    }
    // Refreshing also lifts the block that the accepted tap left on the card.
    UpdateArenas();
}

}  // namespace Golf::UI

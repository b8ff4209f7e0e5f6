#pragma once

#include <vector>

#include "battle/online/IOnlineClient.h"
#include "ui/battle/lobby/PanelBattleArena.h"
#include "ui/battle/lobby/PanelInputField.h"
#include "ui/menu/ScreenBase.h"

namespace Golf::UI {

// The door into battles: it goes online, asks a new player for a profile, and lists the arenas.
class ScreenBattle final : public ScreenBase {
public:
    ScreenBattle() : ScreenBase(ScreenID::battle) {}

    // The home scene's.
    static ScreenBattle& Find();

    void UpdateScreen() override { StartCoroutine(UpdateScreenDelay()); }
    void ConnectToServer();

    void ShowLoading() { ShowOnly(panelLoading); }
    void ShowFail() { ShowOnly(panelFail); }
    void ShowArenas();
    void ShowSetNickname(const std::string& avatar, const std::string& nickname, const std::string& error);
    void UpdateArenas();

    // The entry price has been paid.
    void SearchBattle(const Battle::ArenaData& arena);
    // Returns the entry price while the battle manager still holds the arena.
    void CancelBattle(const Battle::ArenaData& arena);

    void OnClickRetry() { ConnectToServer(); }
    void OnClickSaveNickname(const std::string& avatarID, const std::string& nickname);

    void OnEnable() override;
    void OnDisable() override;

    Handle<GameObject> panelLoading;
    Handle<GameObject> panelFail;
    Handle<GameObject> panelArenas;
    Handle<PanelInputField> panelSetNickname;
    std::vector<Handle<PanelBattleArena>> arenas;

private:
    Routine UpdateScreenDelay();
    void ShowOnly(const GameObject* panel);
    void ShowOnline(bool isNewAccount);
    void OnServerConnected(const MultiPlayer::OnlineSession& session) { ShowOnline(session && session->IsCreated()); }
    void OnServerConnectedFail(const std::string& /*error*/) { ShowFail(); }
    // The arena list has nothing to show of an opponent: the search window and the overlay do.
    void OnPlayerJoin(const MultiPlayer::PlayerInfo& /*info*/) {}
    void OnPlayerLeave(const std::string& /*userId*/) {}
};

}  // namespace Golf::UI

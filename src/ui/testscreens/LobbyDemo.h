#pragma once

#include "battle/rooms/MultiplayerAutoLobby.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Services::GolfMultiplayer {

// Stands in for a game beside the automatic lobby: it answers the lobby's questions, shows how far that has got, and
// says for the local player and the bots that they are ready.
class LobbyDemo final : public SerializedSystemFunc::CallbackTarget {
public:
    Handle<Text> textStatus;
    Handle<Text> textPlayers;
    Handle<Text> textLastEvent;
    Handle<Button> buttonAddBot;
    Handle<Button> buttonReady;

    LobbyDemo();

    // Points the callbacks of both at this component. Call it before they wake.
    void Serve(Manager::MultiplayerAutoLobby& servedLobby, MultiplayerSystem& system);

    void OnPressListRooms() { lobby->_core()->D_JoinDefaultLobby(); }
    void OnPressAddBot() { lobby->EmulatePlayer(); }
    void OnPressReady();

    void Update() override;

private:
    Manager::SessionPtr GetSession() const { return session; }
    Manager::SessionPtr CreateSession();
    bool IsValidSession(const Manager::Session& remembered) const { return remembered.IsINsideValidSession(); }
    std::string Nickname() const { return "Tester"; }
    std::string UniqueId() const;
    Properties StartParams() const;
    std::unique_ptr<IOnlinePlayer> CreateCompanion(OnlinePlayer& player);

    Handle<Manager::MultiplayerAutoLobby> lobby;
    Manager::SessionPtr session;
};

}  // namespace Services::GolfMultiplayer

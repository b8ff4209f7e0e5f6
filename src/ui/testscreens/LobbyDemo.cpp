/*
 * Answers the automatic lobby's callbacks and mirrors its progress on screen. The constructor
 * exposes methods by name, Serve binds the callbacks of the lobby and the core system to those
 * names, and events then write the last event while Update rewrites the other texts each frame.
 * The session made on the lobby's request is held here and handed back by GetSession.
 */
#include "ui/testscreens/LobbyDemo.h"

#include "battle/rooms/UtilsForMultiplayer.h"
#include "engine/core/EnumName.h"
#include "platform/identity/LocalIdentity.h"

namespace Services::GolfMultiplayer {
namespace {

using Lobby = Manager::MultiplayerAutoLobby;
using Property = MultiplayerSettings::Property;

// The least that CreateCompanion can hand to the system: it only refers back to its player. It
// holds a reference, so that player has to outlive it.
class Companion final : public IOnlinePlayer {
public:
    explicit Companion(OnlinePlayer& player) : player(player) {}

    OnlinePlayer& BaseObject() const override { return player; }

private:
    OnlinePlayer& player;
};

std::string ListPlayers(const std::vector<PlayerPtr>& players) {
    std::vector<std::string> lines;
    for (const PlayerPtr& player : players) {
        lines.push_back(fmt::format("{}: {}", player->Nickname, player->isPlayerReady ? "ready" : "waiting"));
    }
    return lines.empty() ? "Nobody is in a room" : fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

LobbyDemo::LobbyDemo() {
    // These strings are the keys that Serve passes to SetMethod, so a name changed here has to
    // change there too.
    Expose("GetSession", &LobbyDemo::GetSession);
    Expose("CreateSession", &LobbyDemo::CreateSession);
    Expose("IsValidSession", &LobbyDemo::IsValidSession);
    Expose("Nickname", &LobbyDemo::Nickname);
    Expose("UniqueId", &LobbyDemo::UniqueId);
    Expose("StartParams", &LobbyDemo::StartParams);
    Expose("CreateCompanion", &LobbyDemo::CreateCompanion);
}

void LobbyDemo::Serve(Lobby& servedLobby, MultiplayerSystem& system) {
    lobby = servedLobby;
    lobby->GetSession.SetMethod(this, "GetSession");
    lobby->CreateSession.SetMethod(this, "CreateSession");
    lobby->IsValidSession.SetMethod(this, "IsValidSession");
    lobby->GetLocalPlayerNickname.SetMethod(this, "Nickname");
    lobby->GetLocalPlayerUniqueId.SetMethod(this, "UniqueId");
    // This one is a list of callbacks, so a second Serve on the same lobby would append another
    // entry.
    lobby->OnMasterSendStartParamsEvent.emplace_back().SetMethod(this, "StartParams");
    system.onPlayerCreation.SetMethod(this, "CreateCompanion");

    lobby->OnPlayerJoinRoomEvent.Add(
        this, [this](PlayerPtr player) { textLastEvent->SetText(player->Nickname + " joined"); });
    lobby->OnPlayerLeftRoomEvent.Add(this,
                                     [this](PlayerPtr player) { textLastEvent->SetText(player->Nickname + " left"); });
    lobby->OnPlayerSynchedEvent.Add(this, [this](bool) { textLastEvent->SetText("Synchronised"); });
    system.OnRoomListUpdate.Add(this, [this](bool) {
        textLastEvent->SetText(fmt::format("Rooms listed: {}", lobby->_core()->GetNumberOfRooms()));
    });
}

void LobbyDemo::OnPressReady() {
    const Properties ready{{Lobby::GethashFrom(Property::Ready), true}, {Lobby::GethashFrom(Property::Updated), true}};
    MultiplayerSystem& system = *lobby->_core();
    system.D_SetMyPlayerChangedProperties(ready);
    // Bots have nobody to press for them, so the same properties are emulated for each; other
    // human players are left to answer for themselves.
    for (const PlayerPtr& player : system.D_GetAllPlayers()) {
        if (player->IsBot) system.D_EmulateSetPlayerChangedProperties(player, ready);
    }
}

void LobbyDemo::Update() {
    const MultiplayerSystem* system = lobby->_core();
    // The core can still be null here, but lobby is used unchecked: Serve has to run before the
    // first Update.
    if (!system) return;
    textStatus->SetText(
        fmt::format("Connection: {}\nRoom: {}", EnumName(lobby->connectionStatus()), EnumName(lobby->roomStatus())));
    textPlayers->SetText(ListPlayers(system->D_GetAllPlayers()));
    buttonAddBot->SetInteractable(lobby->roomStatus() == Lobby::Status::Connected && !lobby->IsRoomFull());
    buttonReady->SetInteractable(lobby->IsRoomFull() && !lobby->ArePlayersReady());
}

Manager::SessionPtr LobbyDemo::CreateSession() {
    return session = std::make_shared<Manager::Session>();
}

std::string LobbyDemo::UniqueId() const {
    return Platform::DeviceUniqueIdentifier();
}

Properties LobbyDemo::StartParams() const {
    // An absolute end rather than a duration: at second 1000 with PlaySeconds 120, the value sent
    // is 1120.
    const std::int64_t end = UtilsForMultiplayer::GetNowTimestampSeconds() + lobby->_roomSetting()->PlaySeconds;
    return {{Lobby::GethashFrom(Property::GameEndTime), end}};
}

std::unique_ptr<IOnlinePlayer> LobbyDemo::CreateCompanion(OnlinePlayer& player) {
    return std::make_unique<Companion>(player);
}

}  // namespace Services::GolfMultiplayer

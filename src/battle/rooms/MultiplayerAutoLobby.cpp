// MultiplayerAutoLobby: connecting, and the way into a room.
#include "battle/rooms/MultiplayerAutoLobby.h"

#include "engine/core/Log.h"

namespace Services::GolfMultiplayer::Manager {
namespace {

// TryJoinRoom is repeated after this long without a room, for as long as
// timeToWaitOnInitialConnection lasts.
constexpr float JOIN_RETRY_SECONDS = 1.5f;
constexpr float RECOVERY_SECONDS = 0.5f;
constexpr const char* RECOVERY = "Recovery";

void LogStep(std::string_view message) {
    Log::Info("[Multiplayer] <Color=Blue> {} </Color>", message);
}

MultiplayerAutoLobby::Status StatusOf(bool hasSucceeded) {
    return hasSucceeded ? MultiplayerAutoLobby::Status::Connected : MultiplayerAutoLobby::Status::Fail;
}

}  // namespace

void MultiplayerAutoLobby::Awake() {
    MultiplayerSystem::AddToGetters(this, &MultiplayerAutoLobby::receiveMultiplayerSystem);
    // The system may be offered only later, so the setup is a routine that waits for it.
    StartCoroutine(InitManagerSetupEvents());
}

void MultiplayerAutoLobby::OnDestroy() {
    MultiplayerSystem::RemoveFromGetters(this, &MultiplayerAutoLobby::receiveMultiplayerSystem);
    if (system) system->Dispose();
    system = nullptr;
}

void MultiplayerAutoLobby::receiveMultiplayerSystem(MultiplayerSystem* offered) {
    if (offered) system = offered;
    MultiplayerSystem::RemoveFromGetters(this, &MultiplayerAutoLobby::receiveMultiplayerSystem);
}

Routine MultiplayerAutoLobby::InitManagerSetupEvents() {
    while (!system) co_await NextFrame();
    // The handlers go on before the connection is requested, so that none of its outcomes goes
    // unheard.
    system->DEventAnotherJoinedRoom.Add(this, &MultiplayerAutoLobby::OnAnotherPlayerJoinRoomEvent);
    system->DEventAnotherLeftRoom.Add(this, &MultiplayerAutoLobby::OnAnotherPlayerLeftRoomEvent);
    system->DCallbackOnConnectedToServer.Add(this, &MultiplayerAutoLobby::ServerConnectCallback);
    system->DOnJoinedRoom.Add(this, &MultiplayerAutoLobby::OnLocalPlayerJoinedRoom);
    system->DOnFailingConnectRoom.Add(this, &MultiplayerAutoLobby::OnJoinRoomFail);
    system->DCallbackOnCreatedCustomRoom.Add(this, &MultiplayerAutoLobby::OnCreateRoomResult);
    OnSetup();
    ConnectServer(SessionRegion());
}

// The choice is kept in session and not checked again here, which is why TryJoinRoom asks once
// more whether it is still valid.
SessionPtr MultiplayerAutoLobby::sessionSave() {
    if (session) return session;
    // There is no break, so the last accepted session wins.
    for (const SessionPtr& remembered : GetSessions()) {
        if (IsValidSession.Invoke(*remembered)) session = remembered;
    }
    if (!session && CreateSession.IsSet()) session = allSessions.emplace_back(CreateSession.Invoke());
    return session;
}

const std::vector<SessionPtr>& MultiplayerAutoLobby::GetSessions() {
    // Each call adds the current answer of GetSession, then drops null and invalid entries,
    // including older ones that have become invalid since.
    allSessions.push_back(GetSession.Invoke());
    std::erase_if(allSessions, [](const SessionPtr& known) { return !known || !known->IsINsideValidSession(); });
    return allSessions;
}

std::string MultiplayerAutoLobby::SessionRegion() {
    return sessionSave() ? session->Region : std::string();
}

std::string MultiplayerAutoLobby::GethashFrom(Property property) {
    return MultiplayerSettings::HashNameOf(property).value_or("");
}

void MultiplayerAutoLobby::Put(Properties& properties, Property property, Json value) {
    if (const auto hashName = MultiplayerSettings::HashNameOf(property)) properties[*hashName] = std::move(value);
}

void MultiplayerAutoLobby::SetConnectionStatus(Status status) {
    // The new status is stored before the event is raised, so a listener that asks
    // connectionStatus sees the new value. Setting the same status again raises nothing.
    if (std::exchange(connection, status) != status) OnConnectionStatusChange(status);
}

void MultiplayerAutoLobby::SetRoomStatus(Status status) {
    if (std::exchange(room, status) != status) OnRoomStatusChange(status);
}

void MultiplayerAutoLobby::ConnectServer(const std::string& region) {
    if (system->D_IsConnectedToServerAndReadyToJoin()) return SetConnectionStatus(Status::Connected);
    RequestConnection(region);
}

void MultiplayerAutoLobby::RequestConnection(const std::string& region) {
    SetConnectionStatus(Status::WaitToConnect);
    const std::string nickname = GetLocalPlayerNickname.Invoke();
    system->D_ChangeNickname(nickname);
    // The region is empty without a session or when the session has none; the best server is then
    // asked for.
    if (region.empty()) {
        system->D_ConnectToBestCloudServer(nickname);
    } else {
        system->D_ConnectToCloudServerRegion(region, nickname);
    }
}

// Handles connections until RejoinToServer puts JoinRoomFailedCreateAttempt in its place. This one
// searches for a room, the other goes on to create one.
void MultiplayerAutoLobby::ServerConnectCallback(bool isConnected) {
    SetConnectionStatus(StatusOf(isConnected));
    if (!isConnected) return Log::Error("OnServerConnect: Is not connected. Try Again");
    SetRoomStatus(Status::WaitToConnect);
    LogStep("OnServerConnect: Is connected. Try TryJoinRoom");
    TryJoinRoom();
}

// From now on a new connection leads to a room of our own, not to another search.
void MultiplayerAutoLobby::RejoinToServer() {
    // RemoveAll also takes off the handler added by an earlier rejoin, so that repeated rejoins do
    // not make it run several times per connection.
    system->DCallbackOnConnectedToServer.RemoveAll(this);
    system->DCallbackOnConnectedToServer.Add(this, &MultiplayerAutoLobby::JoinRoomFailedCreateAttempt);
    RequestConnection(SessionRegion());
}

void MultiplayerAutoLobby::JoinRoomFailedCreateAttempt(bool isConnected) {
    SetConnectionStatus(StatusOf(isConnected));
    if (!isConnected) return;
    LogStep("OnServerConnect: Connected! region = " + system->D_GetCurrentRegion());
    SetRoomStatus(Status::WaitToConnect);
    // Nothing has failed at this point; the failure path is used because it is what schedules
    // CreateNewRoom.
    OnJoinRoomFail();
}

void MultiplayerAutoLobby::TryJoinRoom() {
    SetRoomStatus(Status::WaitToConnect);
    Properties filter;
    // A valid session takes precedence over the scene's room, so that a player with a battle under
    // way looks for that battle's room first.
    if (sessionSave() && session->IsINsideValidSession()) {
        Put(filter, Property::ArenaNameFilter, session->ArenaFilterID);
    } else if (_roomSetting()) {
        Put(filter, Property::ArenaNameFilter, _roomSetting()->id);
    }
    if (system->D_JoinRandomWithFilters(filter)) StartCoroutine(waitForJoinRoom());
}

// Each join gets about 1.5 seconds, and all of them draw on the same budget. With the default of 5
// seconds, joins go out at about 0, 1.5, 3 and 4.5 seconds, and the last has only half a second
// left. Once the budget is spent, the loop is skipped and a single check decides.
Routine MultiplayerAutoLobby::waitForJoinRoom() {
    for (float waited = 0; timeToWaitOnInitialConnection > 0;) {
        co_await Seconds(POLL_SECONDS);
        timeToWaitOnInitialConnection -= POLL_SECONDS;
        waited += POLL_SECONDS;
        // Checked before the retry, so that a join that has just succeeded is not followed by
        // another request.
        if (HasJoined()) co_return;
        if (waited >= JOIN_RETRY_SECONDS) co_return TryJoinRoom();
    }
    if (HasJoined()) co_return;

    SetRoomStatus(Status::Fail);
    system->D_OnLeaveGame();
    if (isInSideRoomSessionActive && session) session->Reset();
    // Leaving may or may not have closed the connection. If it is still there, no connection
    // callback will come, so the handler is called directly; otherwise a new connection leads to
    // it.
    if (system->D_IsConnectedToServer()) {
        JoinRoomFailedCreateAttempt(true);
    } else {
        RejoinToServer();
    }
}

bool MultiplayerAutoLobby::HasJoined() const {
    return system->D_IsInsideRoom() && system->D_IsConnectedToServerAndReadyToJoin();
}

void MultiplayerAutoLobby::OnLocalPlayerJoinedRoom() {
    SetRoomStatus(Status::Connected);
    // Those already in the room are announced here; later arrivals come through
    // OnAnotherPlayerJoinRoomEvent.
    for (const PlayerPtr& player : system->D_GetAllPlayers()) OnPlayerJoinRoomEvent(player);
    StartWaitForAll();
}

void MultiplayerAutoLobby::StartWaitForAll() {
    // fillWait stays set until one of the waits clears it near its end, which keeps a second join
    // event from starting a parallel wait.
    if (!fillWait) fillWait = StartCoroutine(WaitForAllPlayers());
}

void MultiplayerAutoLobby::OnJoinRoomFail() {
    SetRoomStatus(Status::Fail);
    // Once a room has been synchronised, a failed join only shows in the status: creating a new
    // room would split the player from the battle.
    if (!isInSideRoomSessionActive) RecoverLater([this] { CreateNewRoom(_roomSetting()->id); });
}

void MultiplayerAutoLobby::OnCreateRoomResult(bool isCreated) {
    SetRoomStatus(StatusOf(isCreated));
}

void MultiplayerAutoLobby::CreateNewRoom(const std::string& name) {
    SetRoomStatus(Status::WaitToConnect);
    // The extra property goes on a temporary copy, so the scene's own settings stay as they are.
    // The copy must live until D_CreateCustomRoom returns and is destroyed whether or not the
    // request was accepted.
    MultiplayerRoom& copy = MultiplayerRoom::CreateVolotileRoom(*_roomSetting());
    if (const auto hashName = MultiplayerSettings::HashNameOf(Property::ArenaNameFilter)) {
        // This is the key that TryJoinRoom filters by, so other players' searches can match the
        // room.
        copy.preloadedRoomStringProperties.push_back({*hashName, copy.id});
    }
    copy.IsVisible = true;
    const bool isAccepted = system->D_CreateCustomRoom(name, copy);
    copy.DestroyRoom();
    if (isAccepted) return LogStep(" Creation of Room - was initialized");

    system->D_OnLeaveGame();
    // A refusal leads round a loop: reconnect, JoinRoomFailedCreateAttempt, OnJoinRoomFail, then
    // CreateNewRoom again, with a pause of RECOVERY_SECONDS before the reconnection and before the
    // creation.
    RecoverLater([this] { RejoinToServer(); });
}

// Replaces a step that is still waiting. A refused creation also counts as a failed join, and with two steps under way
// the second would throw the player out of the room that the first has made.
void MultiplayerAutoLobby::RecoverLater(std::function<void()> step) {
    CancelInvoke(RECOVERY);
    Invoke(RECOVERY, RECOVERY_SECONDS, [this, step = std::move(step)] {
        // Checked when the step runs, not when it is queued, because the room settings can go away
        // in between and CreateNewRoom dereferences them.
        if (_roomSetting()) step();
    });
}

}  // namespace Services::GolfMultiplayer::Manager

#pragma once

#include "battle/rooms/MultiplayerSystem.h"
#include "battle/rooms/Session.h"

namespace Services::GolfMultiplayer::Manager {

// Takes the first MultiplayerSystem on offer and, with no input from the player, connects, joins a room of the scene's
// kind or creates one, fills it (with bots when nobody comes) and waits until everyone is ready and has published
// their state. What it needs to know of the game, it asks through its callbacks.
//
// The way into a room is in MultiplayerAutoLobby.cpp; the waits inside it are in MultiplayerAutoLobbyWaits.cpp.
class MultiplayerAutoLobby final : public Component {
public:
    enum class Status { NotConected, WaitToConnect, Connected, Fail, Disconnected };

    using SystemFuncSession = SerializedSystemFunc::SerializableCallback<SessionPtr()>;
    using SystemFuncCreateSession = SystemFuncSession;
    using SystemFuncCoreSessionBool = SerializedSystemFunc::SerializableCallback<bool(const Session&)>;
    using SystemFuncString = SerializedSystemFunc::SerializableCallback<std::string()>;
    using SystemFuncStringDictrionary = SerializedSystemFunc::SerializableCallback<Properties()>;
    using VantaActionStatus = Event<Status>;
    using VantaActionOnlinePlayer = Event<PlayerPtr>;
    using VantaActionBool = Event<bool>;

    // Seconds that all joins together may take; never restored.
    float timeToWaitOnInitialConnection = 5;
    int SecondsToWaitForBotToInit = 10;

    // These four must be set. The remembered session may be null.
    SystemFuncSession GetSession;
    SystemFuncCreateSession CreateSession;
    SystemFuncCoreSessionBool IsValidSession;
    SystemFuncString GetLocalPlayerNickname;
    SystemFuncString GetLocalPlayerUniqueId;
    // The start parameters that the master publishes; a later value replaces an earlier one.
    std::vector<SystemFuncStringDictrionary> OnMasterSendStartParamsEvent;

    Event<> OnSetup;
    VantaActionStatus OnConnectionStatusChange;
    VantaActionStatus OnRoomStatusChange;
    VantaActionOnlinePlayer OnPlayerJoinRoomEvent;
    VantaActionOnlinePlayer OnPlayerLeftRoomEvent;
    Event<> OnAllPlayersReadyEvent;
    VantaActionBool OnPlayerSynchedEvent;

    // Each may be null.
    MultiplayerSystem* _core() const { return system; }
    const MultiplayerRoom* _roomSetting() const { return system ? system->CurrentSceneRoomSettings() : nullptr; }
    PlayerPtr localPlayer();
    // The last remembered session that the game accepts, else a new one. It is chosen once.
    SessionPtr sessionSave();
    // Asks for the remembered session, and answers all that are valid.
    const std::vector<SessionPtr>& GetSessions();

    Status connectionStatus() const { return connection; }
    Status roomStatus() const { return room; }
    bool ArePlayersReady() const { return system->D_CheckIfAllPlayersAreReady(); }
    bool IsLocalMaster();
    bool IsRoomFull() const;

    // Empty, and logged, for a property that the settings give no key.
    static std::string GethashFrom(MultiplayerSettings::Property property);

    void EmulatePlayer() { system->D_EmulatePlayer(1); }
    void JoinRoomFailedCreateAttempt(bool isConnected);

    void Awake() override;
    void OnDestroy() override;

private:
    using Property = MultiplayerSettings::Property;

    // Every wait looks again after this many seconds.
    static constexpr float POLL_SECONDS = 0.1f;

    // Leaves out a property that has no key.
    static void Put(Properties& properties, Property property, Json value);

    void receiveMultiplayerSystem(MultiplayerSystem* offered);
    Routine InitManagerSetupEvents();
    void SetConnectionStatus(Status status);
    void SetRoomStatus(Status status);
    void ConnectServer(const std::string& region);
    void RequestConnection(const std::string& region);
    void ServerConnectCallback(bool isConnected);
    void RejoinToServer();
    std::string SessionRegion();
    void TryJoinRoom();
    Routine waitForJoinRoom();
    bool HasJoined() const;
    void OnLocalPlayerJoinedRoom();
    void OnJoinRoomFail();
    void CreateNewRoom(const std::string& name);
    void OnCreateRoomResult(bool isCreated);
    void RecoverLater(std::function<void()> step);
    void OnAnotherPlayerJoinRoomEvent(PlayerPtr player) { OnPlayerJoinRoomEvent(player); }
    void OnAnotherPlayerLeftRoomEvent(PlayerPtr player) { OnPlayerLeftRoomEvent(player); }

    // Unless it is already running.
    void StartWaitForAll();
    Routine WaitForAllPlayers();
    Routine WaitUntilFull();
    Routine WaitUntilUpdated();
    Routine RejoinWaitOtherPlayers();
    PlayerPtr MasterPlayer() const;
    Json LocalUniqueId(std::string_view errorWhenUnset);
    void SendStartArenaParams(PlayerPtr newcomer);
    Properties MasterParams();

    Handle<MultiplayerSystem> system;
    PlayerPtr local;
    std::vector<SessionPtr> allSessions;
    SessionPtr session;
    Status connection = Status::NotConected;
    Status room = Status::NotConected;
    bool isInSideRoomSessionActive = false;  // a room has been synchronised; never cleared
    RoutineHandle fillWait;
    RoutineHandle rejoinWait;
};

}  // namespace Services::GolfMultiplayer::Manager

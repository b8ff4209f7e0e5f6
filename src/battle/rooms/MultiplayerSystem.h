#pragma once

#include "battle/rooms/IMultiplayerImplementation.h"
#include "engine/core/Event.h"
#include "foundation/toolbox/SerializableCallback.h"

namespace Services::GolfMultiplayer {

// The core of the room layer, which stands apart from the battles' online client. It keeps the joined room's players
// and the listed rooms, and hands everything that needs a network to its back end. Unless a comment says otherwise,
// an operation that needs the back end throws before InitMultiplayerSystem and after Dispose.
//
// Rooms and players each have a source file beside MultiplayerSystem.cpp.
class MultiplayerSystem final : public Tracked {
public:
    using Property = MultiplayerSettings::Property;
    using CreationCustomPlayer =
        SerializedSystemFunc::SerializableCallback<std::unique_ptr<IOnlinePlayer>(OnlinePlayer&)>;

    // Bots count up from here in a room that has no smaller id.
    static constexpr int BOT_BASE_ID = 64000;

    CreationCustomPlayer onPlayerCreation;
    // By name; the back end fills it.
    std::map<std::string, Handle<MultiplayerRoom>> ListOfRoomsFromLobby;

    // The system's own handlers come first, so a listener finds the table up to date.
    Event<bool> DCallbackOnConnectedToServer;
    Event<const std::string&> DCallbackOnDisconectedFromServer;
    Event<bool> DCallbackOnCreatedCustomRoom;
    Event<> DOnJoinedRoom;
    Event<> DOnFailingConnectRoom;
    Event<bool> OnRoomListUpdate;
    Event<PlayerPtr> DEventAnotherJoinedRoom;
    Event<PlayerPtr> DEventAnotherLeftRoom;
    Event<PlayerPtr, Property, const Json&> DEventOnChangedProperties;
    Event<PlayerPtr, const Properties&> EmulateReceiveUpdate;

    // How the back end reports.
    void DCallbackOnConnectedToServerInvoker(bool isConnected) { DCallbackOnConnectedToServer(isConnected); }
    void DCallbackOnDisconectedFromServerInvoker(const std::string& cause) { DCallbackOnDisconectedFromServer(cause); }
    void DCallbackOnCreatedCustomRoomInvoker(bool isCreated) { DCallbackOnCreatedCustomRoom(isCreated); }
    void DOnJoinedRoomInvoker() { DOnJoinedRoom(); }
    void DOnFailingConnectRoomInvoker() { DOnFailingConnectRoom(); }
    void OnRoomListUpdateInvoker(bool hasRooms) { OnRoomListUpdate(hasRooms); }
    void DEventAnotherJoinedRoomInvoker(PlayerPtr player) { DEventAnotherJoinedRoom(player); }
    // Disposes the player after the callbacks.
    void DEventAnotherLeftRoomInvoker(PlayerPtr player);
    void DEventOnChangedPropertiesInvoker(PlayerPtr player, Property property, const Json& value);
    void EmulateReceiveUpdateInvoker(PlayerPtr player, const Properties& changed);
    void D_OnJoinedFailedWith(int type, const std::string& message);

    // Every getter is offered the system that was initialised last: now, and whenever there is a newer one.
    template <class T>
    static void AddToGetters(T* getter, void (T::*receive)(MultiplayerSystem*)) {
        getAllMultiplayerSystems().Add(getter, receive);
        OfferToGetters();
    }
    template <class T>
    static void RemoveFromGetters(T* getter, void (T::*receive)(MultiplayerSystem*)) {
        getAllMultiplayerSystems().Remove(getter, receive);
    }

    void InitMultiplayerSystem(IMultiplayerImplementation& backEnd, int sendRatePerSecond);
    void Dispose();

    // The connection. Without a network a request switches the back end to its offline mode, and counts as accepted.
    void D_ConnectToSettingsServer(const std::string& nickname);
    bool D_ConnectToCloudServerRegion(const std::string& region, const std::string& nickname);
    bool D_ConnectToBestCloudServer(const std::string& nickname);
    void D_OnLeaveGame();
    bool D_IsConnectedToServer() const { return backEnd().D_IsConnectedToServer(); }
    bool D_IsConnectedToServerAndReadyToJoin() const { return backEnd().D_IsConnectedToServerAndReadyToJoin(); }
    std::string D_GetCurrentRegion() const { return backEnd().D_GetCurrentRegion(); }
    int D_PingServer() const { return backEnd().D_PingServer(); }
    void D_ChangeNickname(const std::string& nickname) { backEnd().D_ChangeNickname(nickname); }
    void D_ChangeSendRate(int packagesPerSecond) { backEnd().D_ChangeSendRate(packagesPerSecond); }
    int D_GetSendRate() const { return backEnd().D_GetSendRate(); }
    void D_ChangePrecisionAmmount(float precision) { backEnd().D_ChangePrecisionAmmount(precision); }

    // Rooms. What the system itself refuses, it also reports by the event of a failure.
    bool D_CreateCustomRoom(const std::string& name, const MultiplayerRoom& room);
    bool D_JoinNamedRoom(const std::string& name);
    bool D_JoinRandomWithFilters(const Properties& filters);
    // The first listed room with a free seat whose arena name begins the filter's. No other key ever matches.
    bool D_JoinRandomRoomWithFiltersFromLobbyRooms(const std::map<std::string, std::string>& filters);
    bool D_JoinDefaultLobby() { return backEnd().D_JoinDefaultLobby(); }
    void D_LeaveRoomDiscardJoining() { backEnd().D_LeaveRoomDiscardJoining(); }
    bool D_IsInsideRoom() const { return backEnd().D_IsInsideRoom(); }
    int GetNumberOfRooms() const { return backEnd().D_GetNumberOfRooms(); }
    std::optional<Properties> D_GetJoinedRoomInfo() const;
    // Only the master of a room may do these two.
    void D_SetPublicRoomFilters(const std::vector<std::string>& hashNames);
    void D_ChangeRoomHashtable(const Properties& changed);

    // These five answer null or false without a back end.
    const MultiplayerRoom* CurrentSceneRoomSettings() const;
    bool IsLocalPlayerAlreadyOnScene() const;
    PlayerPtr D_GetMyPlayer() const;
    PlayerPtr D_GetMasterPlayer() const;
    bool D_CheckLocalPlayerIsMaster() const;

    // Players, in the order of their ids.
    std::vector<PlayerPtr> D_GetAllPlayers() const;
    std::vector<int> D_GetAllCurrentPlayersIds() const;
    bool HasPlayer(int id) const { return playerListEntries.contains(id); }
    bool D_CheckIfAllPlayersAreReady() const;
    std::optional<Properties> D_GetPlayerInfo(int id) const;
    void D_SetMyPlayerChangedProperties(const Properties& changed);
    std::unique_ptr<IOnlinePlayer> GetCustomPlayer(OnlinePlayer& player);
    PlayerPtr ReturnOrCreateOnlinePlayer(int id, const std::string& nickname);
    // Empties the table. The local player, if there is one, is the only one not to be disposed.
    PlayerPtr GetLocalPlayerAndClearRest();
    GameObject& D_Instantiate(int templateIndex) const;

    // Bots exist only in this table. As many are added as the joined room has seats for.
    void D_EmulatePlayer(int numberOfBots);
    void D_RemoveEmulatedPlayer(PlayerPtr bot);
    void D_EmulateSetPlayerChangedProperties(PlayerPtr bot, const Properties& changed);

private:
    static Event<MultiplayerSystem*>& getAllMultiplayerSystems();
    static void OfferToGetters();

    IMultiplayerImplementation& backEnd() const;
    bool IsConnectedInRoom() const { return D_IsConnectedToServer() && D_IsInsideRoom(); }
    bool Connect(const std::string& nickname, const std::function<bool()>& request);
    bool FailJoin();
    void DestroyListedRooms();

    PlayerPtr AddPlayer(int id, const std::string& nickname, bool isBot);
    void UpdatePropertiesOnPlayerInternal(const PlayerPtr& player);
    void DisposePlayers();
    void ReportPlayerCount();
    void OnPlayerJoined(PlayerPtr player);
    void OnPlayerLeft(PlayerPtr player);
    void OnRoomJoined();
    void OnEmulatedUpdate(PlayerPtr player, const Properties& changed);
    void OnPropertyChanged(PlayerPtr player, Property property, const Json& value);

    IMultiplayerImplementation* IMultiplayerInstance = nullptr;
    std::map<int, PlayerPtr> playerListEntries;
    bool isDisposed = false;
};

}  // namespace Services::GolfMultiplayer

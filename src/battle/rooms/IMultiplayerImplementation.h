#pragma once

#include "battle/rooms/MultiplayerRoom.h"
#include "battle/rooms/MultiplayerSettings.h"
#include "battle/rooms/OnlinePlayer.h"

namespace Services::GolfMultiplayer {

// The network behind a MultiplayerSystem, which it owns. A request answers whether it was accepted; its outcome comes
// later, on the main thread, through the system's Invoker operations.
class IMultiplayerImplementation {
public:
    virtual ~IMultiplayerImplementation() = default;

    virtual MultiplayerSystem& MultiplayerSystemInstance() = 0;
    virtual bool IsLocalPlayerAlreadyOnScene() const = 0;
    // Each of these three may be null.
    virtual const MultiplayerSettings* PVPSettings() const = 0;
    virtual const MultiplayerRoom* CurrentSceneRoomSettings() const = 0;
    virtual const MultiplayerRoom* currentlyJoinedRoom() const = 0;

    // The connection.
    virtual bool D_IsConnectedToServer() const = 0;
    virtual bool D_IsConnectedToServerAndReadyToJoin() const = 0;
    virtual std::string D_GetCurrentRegion() const = 0;
    virtual int D_PingServer() const = 0;
    virtual void D_ChangeNickname(const std::string& nickname) = 0;
    virtual bool D_ConnectToSettingsServer(const std::string& nickname) = 0;
    virtual bool D_ConnectToCloudServerRegion(const std::string& region, const std::string& nickname) = 0;
    virtual bool D_ConnectToBestCloudServer(const std::string& nickname) = 0;
    virtual void D_OfflineModeSwitch(bool offline) = 0;
    virtual void D_OnLeaveGame() = 0;
    virtual void D_ChangePrecisionAmmount(float precision) = 0;
    virtual void D_ChangeSendRate(int packagesPerSecond) = 0;
    virtual int D_GetSendRate() const = 0;

    // Rooms. The lobby is the server's list of them.
    virtual bool D_JoinDefaultLobby() = 0;
    virtual int D_GetNumberOfRooms() const = 0;
    virtual bool D_IsInsideRoom() const = 0;
    // `room` lasts only for the call.
    virtual bool D_CreateCustomRoom(const std::string& uniqueName, const MultiplayerRoom& room) = 0;
    virtual bool D_JoinNamedRoom(const std::string& name) = 0;
    virtual bool D_JoinRandomWithFilters(const Properties& filters) = 0;
    virtual void D_LeaveRoomDiscardJoining() = 0;
    // Told the number of players after every join, leave, creation and failure.
    virtual bool D_CheckRoomIsOpen(int currentPlayers) = 0;
    virtual Properties D_GetJoinedRoomInfo() const = 0;
    virtual void D_ChangeRoomHashtable(const Properties& changed) = 0;
    // The room properties that show in the lobby.
    virtual void D_SetPublicRoomFilters(const std::vector<std::string>& hashNames) = 0;

    // Players. Answers the given one, or a new one, as the local player.
    virtual PlayerPtr InitializeLocalPlayer(PlayerPtr possibleNull) = 0;
    // As the network knows them: only their ids and nicknames are read.
    virtual std::vector<PlayerPtr> D_GetAllImplementationPlayers() = 0;
    // Refills the player's properties, which have just been emptied.
    virtual void UpdateCustomProperiesFull(OnlinePlayer& player) = 0;
    // Either may be null.
    virtual PlayerPtr D_GetMyPlayer() = 0;
    virtual PlayerPtr D_GetMasterPlayer() = 0;
    virtual bool D_CheckLocalPlayerIsMaster() const = 0;
    virtual Properties D_GetPlayerInfo(int id) const = 0;
    virtual void D_SetMyPlayerChangedProperties(const Properties& changed) = 0;
};

}  // namespace Services::GolfMultiplayer

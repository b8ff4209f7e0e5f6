/*
 * Ties a scene component to the room system that it owns. Awake gives the system this object as
 * its back end, and OnDestroy disposes it. The settings getters hand out pointers into the
 * component's own optionals, or null while those are empty. Players pass through the system: the
 * component itself keeps no list of them.
 */
#pragma once

#include <array>

#include "battle/rooms/MultiplayerSystem.h"

namespace Services::GolfMultiplayer::Hidden {

// Holds the place of a client for a hosted room service. It talks to no network: apart from handing out the local
// player, every member answers a constant or does nothing.
class PhotonV2Implementation : public Component, public IMultiplayerImplementation {
public:
    static constexpr std::array All_Server_Regions_Photon{"asia", "au", "cae", "jp", "ru",  "rue",
                                                          "sa",   "kr", "in",  "us", "usw", "eu"};

    // Awake passes this to the system. D_GetSendRate does not read it: that answers SEND_RATE, 60,
    // even while this holds 15.
    int SendRatePerSecondToSend = 15;
    bool isLocalPlayerAlreadyOnScene = false;
    bool PutIntoDontDestroy = false;
    // Awake throws std::logic_error while this is empty.
    std::optional<MultiplayerSettings> AllPVPSettings;  // required
    std::optional<MultiplayerRoom> sceneRoom;

    void Awake() override;
    void OnDestroy() override { system.Dispose(); }

    MultiplayerSystem& MultiplayerSystemInstance() override { return system; }
    bool IsLocalPlayerAlreadyOnScene() const override { return isLocalPlayerAlreadyOnScene; }
    // The pointer leads into the optional, so it is good only while this component lives and the
    // optional keeps its value.
    const MultiplayerSettings* PVPSettings() const override { return AllPVPSettings ? &*AllPVPSettings : nullptr; }
    const MultiplayerRoom* CurrentSceneRoomSettings() const override { return sceneRoom ? &*sceneRoom : nullptr; }
    const MultiplayerRoom* currentlyJoinedRoom() const override { return nullptr; }

    bool D_IsConnectedToServer() const override { return true; }
    bool D_IsConnectedToServerAndReadyToJoin() const override { return true; }
    std::string D_GetCurrentRegion() const override { return {}; }
    int D_PingServer() const override { return NO_PING; }
    void D_ChangeNickname(const std::string&) override {}
    bool D_ConnectToSettingsServer(const std::string&) override { return false; }
    bool D_ConnectToCloudServerRegion(const std::string&, const std::string&) override { return false; }
    bool D_ConnectToBestCloudServer(const std::string&) override { return false; }
    void D_OfflineModeSwitch(bool) override {}
    void D_OnLeaveGame() override {}
    void D_ChangePrecisionAmmount(float) override {}
    void D_ChangeSendRate(int) override {}
    int D_GetSendRate() const override { return SEND_RATE; }

    bool D_JoinDefaultLobby() override;
    int D_GetNumberOfRooms() const override { return 0; }
    // True although currentlyJoinedRoom is null and D_GetJoinedRoomInfo is empty, so a caller must
    // not infer a room object from it.
    bool D_IsInsideRoom() const override { return true; }
    bool D_CreateCustomRoom(const std::string&, const MultiplayerRoom&) override { return false; }
    bool D_JoinNamedRoom(const std::string&) override { return true; }
    bool D_JoinRandomWithFilters(const Properties&) override { return false; }
    void D_LeaveRoomDiscardJoining() override {}
    bool D_CheckRoomIsOpen(int) override { return false; }
    Properties D_GetJoinedRoomInfo() const override { return {}; }
    void D_ChangeRoomHashtable(const Properties&) override {}
    void D_SetPublicRoomFilters(const std::vector<std::string>&) override {}

    // Returns the given player unchanged; only null makes a new one, which is local and no bot.
    PlayerPtr InitializeLocalPlayer(PlayerPtr possibleNull) override;
    std::vector<PlayerPtr> D_GetAllImplementationPlayers() override { return {}; }
    void UpdateCustomProperiesFull(OnlinePlayer&) override {}
    // Null until the system holds a player under LOCAL_ID. A player found there is marked local
    // before it is returned.
    PlayerPtr D_GetMyPlayer() override;
    PlayerPtr D_GetMasterPlayer() override { return nullptr; }
    bool D_CheckLocalPlayerIsMaster() const override { return false; }
    Properties D_GetPlayerInfo(int) const override { return {}; }
    void D_SetMyPlayerChangedProperties(const Properties&) override {}

private:
    static constexpr int NO_PING = 99999;
    static constexpr int SEND_RATE = 60;
    // Differs from OnlinePlayer::NO_ID, -1, so a player without an id does not match it.
    static constexpr int LOCAL_ID = 0;

    // Held by value: a reference from MultiplayerSystemInstance ends with this component.
    MultiplayerSystem system;
};

}  // namespace Services::GolfMultiplayer::Hidden

/*
 * Starts the room system with this object as its back end, and hands out the local player kept
 * there under a fixed id.
 */
#include "battle/rooms/PhotonV2Implementation.h"

namespace Services::GolfMultiplayer::Hidden {

void PhotonV2Implementation::Awake() {
    // Tested first, because Init below goes through the optional.
    if (!AllPVPSettings) throw std::logic_error(" There is no Settings! ");
    if (!MultiplayerSettings::InitializedMultiplayerSettings()) AllPVPSettings->Init();
    if (PutIntoDontDestroy) DontDestroyOnLoad(gameObject());
    system.InitMultiplayerSystem(*this, SendRatePerSecondToSend);
}

bool PhotonV2Implementation::D_JoinDefaultLobby() {
    system.OnRoomListUpdateInvoker(false);
    return false;
}

PlayerPtr PhotonV2Implementation::InitializeLocalPlayer(PlayerPtr possibleNull) {
    return possibleNull ? possibleNull : std::make_shared<OnlinePlayer>(system, false, true);
}

PlayerPtr PhotonV2Implementation::D_GetMyPlayer() {
    // ReturnOrCreateOnlinePlayer would make a missing player; this test keeps a mere query from
    // adding one.
    if (!system.HasPlayer(LOCAL_ID)) return nullptr;
    PlayerPtr player = system.ReturnOrCreateOnlinePlayer(LOCAL_ID, {});
    player->isLocalClient = true;
    return player;
}

}  // namespace Services::GolfMultiplayer::Hidden

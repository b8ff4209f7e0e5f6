// MultiplayerSystem: its life and its connection.
#include "battle/rooms/MultiplayerSystem.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "platform/net/Reachability.h"

namespace Services::GolfMultiplayer {
namespace {

struct Registry {
    Event<MultiplayerSystem*> getters;
    Handle<MultiplayerSystem> newest;
};

}  // namespace

Event<MultiplayerSystem*>& MultiplayerSystem::getAllMultiplayerSystems() {
    return PerRun<Registry>().getters;
}

void MultiplayerSystem::OfferToGetters() {
    // Raising the event reaches every getter, not just the one added last, so a getter may be
    // handed the same system more than once.
    MultiplayerSystem* system = PerRun<Registry>().newest;
    if (system && !system->isDisposed) getAllMultiplayerSystems()(system);
}

void MultiplayerSystem::InitMultiplayerSystem(IMultiplayerImplementation& backEnd, int sendRatePerSecond) {
    // Has to be set before the send rate, which goes through backEnd() and would throw on null.
    IMultiplayerInstance = &backEnd;
    D_ChangeSendRate(sendRatePerSecond);
    backEnd.D_OfflineModeSwitch(false);

    DEventAnotherJoinedRoom.Add(this, &MultiplayerSystem::OnPlayerJoined);
    DEventAnotherLeftRoom.Add(this, &MultiplayerSystem::OnPlayerLeft);
    DOnJoinedRoom.Add(this, &MultiplayerSystem::OnRoomJoined);
    EmulateReceiveUpdate.Add(this, &MultiplayerSystem::OnEmulatedUpdate);
    DEventOnChangedProperties.Add(this, &MultiplayerSystem::OnPropertyChanged);
    // A lost connection is treated as leaving: the listed rooms and the players are cleared as
    // well.
    DCallbackOnDisconectedFromServer.Add(this, [this](const std::string&) { D_OnLeaveGame(); });
    // This handler and the next hold the back end by reference and bypass backEnd(), so the back
    // end must outlive them.
    DCallbackOnCreatedCustomRoom.Add(this, [&backEnd](bool) { backEnd.D_CheckRoomIsOpen(1); });
    DOnFailingConnectRoom.Add(this, [&backEnd] { backEnd.D_CheckRoomIsOpen(0); });

    // Only now is the system offered, because getters are called at once and may use the back end
    // and raise events straight away.
    PerRun<Registry>().newest = this;
    OfferToGetters();
}

void MultiplayerSystem::Dispose() {
    if (std::exchange(isDisposed, true)) return;
    // A back end may still report, if only that it has left; the handlers would no longer find it.
    DEventAnotherJoinedRoom.RemoveAll(this);
    DEventAnotherLeftRoom.RemoveAll(this);
    DOnJoinedRoom.RemoveAll(this);
    DCallbackOnDisconectedFromServer.RemoveAll(this);

    // The pointer may be null, as a system that was never initialised can be disposed too. The
    // back end is told to leave before the pointer is cleared, since nothing can reach it
    // afterwards.
    if (IMultiplayerInstance) IMultiplayerInstance->D_OnLeaveGame();
    IMultiplayerInstance = nullptr;
    DisposePlayers();
    DestroyListedRooms();
}

IMultiplayerImplementation& MultiplayerSystem::backEnd() const {
    if (!IMultiplayerInstance) throw std::logic_error("The multiplayer system has no back end");
    return *IMultiplayerInstance;
}

void MultiplayerSystem::D_ConnectToSettingsServer(const std::string& nickname) {
    // An existing connection stays as it is: no event is raised and the new nickname is not passed
    // on.
    if (D_IsConnectedToServer()) return;
    Log::Info("Connecting...");
    Connect(nickname, [&] { return backEnd().D_ConnectToSettingsServer(nickname); });
}

bool MultiplayerSystem::D_ConnectToCloudServerRegion(const std::string& region, const std::string& nickname) {
    if (D_IsConnectedToServer()) return false;
    Log::Info("Connecting...");
    const bool isAccepted = Connect(nickname, [&] { return backEnd().D_ConnectToCloudServerRegion(region, nickname); });
    Log::Info("ConnectToRegion({}) : {}", region, Log::Bool(isAccepted));
    return isAccepted;
}

bool MultiplayerSystem::D_ConnectToBestCloudServer(const std::string& nickname) {
    // Asks for readiness, not just a connection, so a system that is connected but not ready still
    // sends the request. False means either that it was ready already, without an event, or that
    // Connect was refused, with two events.
    if (D_IsConnectedToServerAndReadyToJoin()) return false;
    return Connect(nickname, [&] { return backEnd().D_ConnectToBestCloudServer(nickname); });
}

bool MultiplayerSystem::Connect(const std::string& nickname, const std::function<bool()>& request) {
    D_ChangeNickname(nickname);
    const bool isOffline = !Platform::Reachability::IsReachable();
    // Set on each attempt and in both directions, so a back end that went offline earlier returns
    // to online mode once the network is reachable. Offline, the request itself is not sent.
    backEnd().D_OfflineModeSwitch(isOffline);
    if (isOffline || request()) return true;

    DCallbackOnConnectedToServer(false);
    // The system's own handler for this event runs D_OnLeaveGame, so a refused request also clears
    // players and listed rooms.
    DCallbackOnDisconectedFromServer("DisconnectCause.DisconnectByClientLogic");
    return false;
}

void MultiplayerSystem::D_OnLeaveGame() {
    backEnd().D_CheckRoomIsOpen(0);
    DestroyListedRooms();
    DisposePlayers();
    // The local clean-up above happens regardless; only a back end that is still connected is
    // asked to leave. After a disconnect there is nothing left to ask.
    if (D_IsConnectedToServer()) backEnd().D_OnLeaveGame();
}

}  // namespace Services::GolfMultiplayer

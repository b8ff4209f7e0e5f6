// MultiplayerAutoLobby: from a joined room to synchronised players.
#include <algorithm>

#include "battle/rooms/MultiplayerAutoLobby.h"
#include "engine/core/Log.h"

namespace Services::GolfMultiplayer::Manager {
namespace {

// Newer values win and other keys stay: {a: 1, b: 2} overlaid with {b: 3} gives {a: 1, b: 3}.
void Overlay(Properties& properties, const Properties& newer) {
    for (const auto& [hashName, value] : newer) properties[hashName] = value;
}

}  // namespace

PlayerPtr MultiplayerAutoLobby::localPlayer() {
    // A lost connection disposes the player, and the next room brings a new one.
    if (!local || local->IsDisposed()) local = system ? system->D_GetMyPlayer() : nullptr;
    return local;
}

PlayerPtr MultiplayerAutoLobby::MasterPlayer() const {
    PlayerPtr master = system->D_GetMasterPlayer();
    if (!master) Log::Warning("[Multiplayer] The room has no master");
    return master;
}

bool MultiplayerAutoLobby::IsLocalMaster() {
    const PlayerPtr master = MasterPlayer();
    // localPlayer() must come before local->ID, since it is what refreshes local and rules out
    // null.
    return master && localPlayer() && master->ID == local->ID;
}

bool MultiplayerAutoLobby::IsRoomFull() const {
    // Without room settings the answer is false, so WaitUntilFull keeps waiting.
    return _roomSetting() && std::ssize(system->D_GetAllCurrentPlayersIds()) == _roomSetting()->MaxPlayers;
}

Routine MultiplayerAutoLobby::WaitForAllPlayers() {
    const PlayerPtr master = MasterPlayer();
    // Somebody may leave while the others get ready, and the room must then fill again.
    for (bool isReady = master && master->isInGame; !isReady; isReady = IsRoomFull()) {
        Log::Warning(" Started on Waiting!");
        for (const PlayerPtr& player : system->D_GetAllPlayers()) player->Reset();
        co_await WaitUntilFull();

        Log::Warning(" Max number of players is here!");
        SendStartArenaParams(nullptr);
        while (!ArePlayersReady()) {
            Log::Warning(" ArePlayersReady = false!");
            co_await Seconds(POLL_SECONDS);
        }
        Log::Warning(" ArePlayersReady = true!");
    }

    if (IsLocalMaster()) {
        // Under the master's own id, only those who remember the session find the room.
        Properties renamed;
        Put(renamed, Property::ArenaNameFilter, LocalUniqueId(" GetLocalPlayerUniqueId  is null!"));
        system->D_ChangeRoomHashtable(renamed);
    }
    // Removed first so that a second pass through this routine does not leave the handler on
    // twice, which would send the state twice per newcomer.
    system->DEventAnotherJoinedRoom.Remove(this, &MultiplayerAutoLobby::SendStartArenaParams);
    system->DEventAnotherJoinedRoom.Add(this, &MultiplayerAutoLobby::SendStartArenaParams);
    OnAllPlayersReadyEvent();
    co_await WaitUntilUpdated();

    // Cleared before the final event, so that a later join can start a new wait.
    fillWait = {};
    isInSideRoomSessionActive = true;
    if (sessionSave()) {
        // SessionRegion reads this on the next connection, which brings the player back to the
        // region where the room is.
        session->Region = system->D_GetCurrentRegion();
        session->Save();
    }
    co_await Seconds(POLL_SECONDS);
    OnPlayerSynchedEvent(true);
}

Routine MultiplayerAutoLobby::WaitUntilFull() {
    for (float waited = 0; !IsRoomFull();) {
        co_await Seconds(POLL_SECONDS);
        waited += POLL_SECONDS;
        if (waited >= static_cast<float>(SecondsToWaitForBotToInit)) {
            // Counting starts afresh after each bot, so every further empty seat gets the full
            // wait too. With the default 10 seconds, a lone player in a room for three gets bots
            // after about 10 and 20 seconds.
            waited = 0;
            EmulatePlayer();
        }
    }
}

Routine MultiplayerAutoLobby::WaitUntilUpdated() {
    for (bool areUpdated = false; !areUpdated;) {
        areUpdated = std::ranges::all_of(system->D_GetAllPlayers(), &OnlinePlayer::isUpdated);
        co_await Seconds(POLL_SECONDS);
    }
}

Routine MultiplayerAutoLobby::RejoinWaitOtherPlayers() {
    // The frame's delay lets SendStartArenaParams, which starts this routine, send its state
    // before the players are checked.
    co_await NextFrame();
    co_await WaitUntilUpdated();
    fillWait = rejoinWait = {};
    OnPlayerSynchedEvent(true);
}

Json MultiplayerAutoLobby::LocalUniqueId(std::string_view errorWhenUnset) {
    if (GetLocalPlayerUniqueId.IsSet()) return GetLocalPlayerUniqueId.Invoke();
    Log::Error("{}", errorWhenUnset);
    // Put still stores this null under its key, so the property is published without a value.
    return nullptr;
}

// A player in the game sends their full state, a master who is not yet in it sends only the start
// parameters, and anyone else sends nothing.
void MultiplayerAutoLobby::SendStartArenaParams(PlayerPtr /*newcomer*/) {
    Properties state;
    if (const PlayerPtr self = localPlayer(); self && self->isInGame) {
        Put(state, Property::Ready, self->isPlayerReady);
        Put(state, Property::InGame, true);
        Put(state, Property::Updated, true);
        if (IsLocalMaster()) Overlay(state, MasterParams());
        // Laid on last, so what the network already holds for this player wins over the flags and
        // master parameters above. A stored Ready of false, for example, replaces a true set here.
        Overlay(state, system->D_GetPlayerInfo(self->ID).value_or(Properties()));
        if (!rejoinWait) rejoinWait = StartCoroutine(RejoinWaitOtherPlayers());
    } else if (IsLocalMaster()) {
        state = MasterParams();
    }
    if (!state.empty()) system->D_SetMyPlayerChangedProperties(state);
}

Properties MultiplayerAutoLobby::MasterParams() {
    Properties params;
    Put(params, Property::MastedId, LocalUniqueId(" GetLocalPlayerUniqueId is null!"));
    if (OnMasterSendStartParamsEvent.empty()) Log::Error(" OnMasterSendStartParams is empty!");
    // The master's id is already in place, so a source that uses the same key replaces it.
    for (SystemFuncStringDictrionary& source : OnMasterSendStartParamsEvent) Overlay(params, source.Invoke());
    return params;
}

}  // namespace Services::GolfMultiplayer::Manager

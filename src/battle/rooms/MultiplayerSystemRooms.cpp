// MultiplayerSystem: creating, finding and joining rooms.
#include <algorithm>

#include "battle/rooms/MultiplayerSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Services::GolfMultiplayer {
namespace {

std::string MakeUnique(const std::string& name) {
    constexpr float LARGEST_NUMBER = 1e10f;
    // Drawn in its own statement because the order in which arguments are evaluated is not fixed.
    // Seven significant digits are printed, so 1234567890 appears as 1.234568E+09.
    const float first = Random::Range(0.0f, LARGEST_NUMBER);
    return fmt::format("{}{:.7G}_{:.7G}", name, first, Random::Range(0.0f, LARGEST_NUMBER));
}

bool HasFreeSeat(const MultiplayerRoom& room) {
    // A room with one of two seats taken passes, one with two of two does not, and a closed room
    // never does.
    return room.IsOpen && room.PlayerCount < room.MaxPlayers;
}

bool Passes(const MultiplayerRoom& room, const std::string& key, const std::string& wanted) {
    const auto held = room.CustomProperties.find(key);
    // The wanted text must begin with the room's value, not the reverse: a room holding "Desert"
    // passes for "Desert_2", but one holding "Desert_2" fails for "Desert". A missing or
    // non-string value fails.
    return held != room.CustomProperties.end() && held->second.IsString() &&
           wanted.starts_with(held->second.AsString());
}

}  // namespace

bool MultiplayerSystem::D_CreateCustomRoom(const std::string& name, const MultiplayerRoom& room) {
    if (D_IsConnectedToServer() && !D_IsInsideRoom()) {
        if (backEnd().D_CreateCustomRoom(MakeUnique(name), room)) return true;
        // Only a refusal by the back end clears the players and reports a failed join before the
        // failed creation. When the system is unconnected or already in a room, the table is left
        // alone, as its players may still be in use.
        D_OnJoinedFailedWith(0, {});
    }
    DCallbackOnCreatedCustomRoom(false);
    return false;
}

bool MultiplayerSystem::D_JoinNamedRoom(const std::string& name) {
    if (IsConnectedInRoom()) {
        Log::Warning(" Already in Room ");
        return FailJoin();
    }
    return D_IsConnectedToServerAndReadyToJoin() ? backEnd().D_JoinNamedRoom(name) : FailJoin();
}

bool MultiplayerSystem::D_JoinRandomWithFilters(const Properties& filters) {
    // With no rooms to choose from, the back end is not asked at all.
    if (IsConnectedInRoom() || GetNumberOfRooms() == 0) {
        Log::Warning(" Already in Room  or There is no Rooms!");
        return FailJoin();
    }
    return backEnd().D_JoinRandomWithFilters(filters);
}

bool MultiplayerSystem::D_JoinRandomRoomWithFiltersFromLobbyRooms(const std::map<std::string, std::string>& filters) {
    if (IsConnectedInRoom()) {
        Log::Warning("Already in Room ");
        return FailJoin();
    }
    const auto isArenaName = [](const auto& filter) {
        // An unknown key gives an empty optional, which equals no property, so it is refused too.
        return MultiplayerSettings::PropertyOf(filter.first) == Property::ArenaNameFilter;
    };
    // The empty case needs its own test, because all_of holds for an empty range and the first
    // room with a free seat would be joined. Accepted keys are used below exactly as written, so
    // they must be spelt as the rooms hold them.
    if (filters.empty() || !std::ranges::all_of(filters, isArenaName)) return FailJoin();

    for (const auto& listed : ListOfRoomsFromLobby) {
        const MultiplayerRoom* room = listed.second;
        // Dereferences the room, which may be null if it has been destroyed. The condition below
        // tests the pointer before this can run.
        const auto passes = [room](const auto& filter) { return Passes(*room, filter.first, filter.second); };
        // A copy of the name: the back end may drop its list as it joins.
        if (room && HasFreeSeat(*room) && std::ranges::all_of(filters, passes))
            return D_JoinNamedRoom(std::string(listed.first));
    }
    return FailJoin();
}

void MultiplayerSystem::D_OnJoinedFailedWith(int /*type*/, const std::string& /*message*/) {
    // Done before the event, so listeners find an empty table.
    DisposePlayers();
    DOnFailingConnectRoom();
}

bool MultiplayerSystem::FailJoin() {
    // Unlike D_OnJoinedFailedWith this keeps the players, since a join is also refused while the
    // system is inside a room.
    DOnFailingConnectRoom();
    return false;
}

std::optional<Properties> MultiplayerSystem::D_GetJoinedRoomInfo() const {
    if (!IsConnectedInRoom() || !backEnd().currentlyJoinedRoom()) return std::nullopt;
    return backEnd().D_GetJoinedRoomInfo();
}

void MultiplayerSystem::D_SetPublicRoomFilters(const std::vector<std::string>& hashNames) {
    // The master check comes first and is false without a back end, so this call and the next do
    // nothing then, where D_IsInsideRoom alone would throw.
    if (D_CheckLocalPlayerIsMaster() && D_IsInsideRoom()) backEnd().D_SetPublicRoomFilters(hashNames);
}

void MultiplayerSystem::D_ChangeRoomHashtable(const Properties& changed) {
    if (D_CheckLocalPlayerIsMaster() && D_IsInsideRoom()) backEnd().D_ChangeRoomHashtable(changed);
}

const MultiplayerRoom* MultiplayerSystem::CurrentSceneRoomSettings() const {
    return IMultiplayerInstance ? IMultiplayerInstance->CurrentSceneRoomSettings() : nullptr;
}

void MultiplayerSystem::DestroyListedRooms() {
    // The list is emptied before any room is destroyed. Handles that have become null are skipped,
    // and authored rooms survive DestroyRoom.
    for (const auto& [name, room] : std::exchange(ListOfRoomsFromLobby, {})) {
        if (room) room->DestroyRoom();
    }
}

}  // namespace Services::GolfMultiplayer

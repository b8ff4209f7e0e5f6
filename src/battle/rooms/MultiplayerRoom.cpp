/*
 * Keeps the volatile rooms of a run in one list and fills a room with another's settings. Creating
 * a room appends it to that list and returns a reference into it; destroying finds it there again
 * by its address. A copy takes the kind's settings but not what the server reports, so the hash
 * and the text, which rest on the server's fields, are not carried over.
 */
#include "battle/rooms/MultiplayerRoom.h"

#include <list>

#include "engine/core/PerRun.h"

namespace Services::GolfMultiplayer {
namespace {

// A list never moves its elements, so the references that CreateVolotileRoom returns stay valid
// while other rooms come and go. A vector would break them as it grows.
std::list<MultiplayerRoom>& volatileRooms() {
    return PerRun<std::list<MultiplayerRoom>>();
}

// By value, so that a room may copy itself.
template <class Entry>
void Append(std::vector<Entry>& list, std::vector<Entry> more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

MultiplayerRoom& MultiplayerRoom::CreateVolotileRoom() {
    return volatileRooms().emplace_back();
}

MultiplayerRoom& MultiplayerRoom::CreateVolotileRoom(const MultiplayerRoom& copyFrom) {
    MultiplayerRoom& room = CreateVolotileRoom();
    room.CopyRoomSettings(copyFrom);
    return room;
}

void MultiplayerRoom::DestroyRoom() {
    // Compares addresses, since two rooms may hold equal settings. For a volatile room the object
    // is gone when this returns, so a caller must not touch it again.
    volatileRooms().remove_if([this](const MultiplayerRoom& room) { return &room == this; });
}

void MultiplayerRoom::CopyRoomSettings(const MultiplayerRoom& source) {
    // The lists are appended to, not replaced: two entries of its own and three from the source
    // make five, and copying the same source twice doubles its share.
    Append(preloadedRoomIntProperties, source.preloadedRoomIntProperties);
    Append(preloadedRoomV3Properties, source.preloadedRoomV3Properties);
    Append(preloadedRoomQuatProperties, source.preloadedRoomQuatProperties);
    Append(preloadedRoomStringProperties, source.preloadedRoomStringProperties);
    Append(preloadedRoomBoolProperties, source.preloadedRoomBoolProperties);
    Append(preloadedRoomListintProperties, source.preloadedRoomListintProperties);
    id = source.id;
    PrettyFullNameUIOnly = source.PrettyFullNameUIOnly;
    MaxPlayers = source.MaxPlayers;
    IsVisible = source.IsVisible;
    PlaySeconds = source.PlaySeconds;
}

std::size_t MultiplayerRoom::GetHashCode() const {
    // Rooms that have no server name yet share the hash 0.
    return MultiplayerName.empty() ? 0 : std::hash<std::string>()(MultiplayerName);
}

std::string MultiplayerRoom::ToString() const {
    std::string properties;
    for (const auto& [key, value] : CustomProperties) {
        properties += fmt::format(" {} {}", key, value.IsString() ? value.AsString() : value.Dump());
    }
    return fmt::format(" Room : {} , {} , {} , {}", MultiplayerName, MasterClientId, PlayerCount, properties);
}

}  // namespace Services::GolfMultiplayer

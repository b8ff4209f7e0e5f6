#pragma once

#include "battle/rooms/RoomProperties.h"
#include "engine/core/Handle.h"

namespace Services::GolfMultiplayer {

// Describes a kind of room, or one room that the server lists. An authored description belongs to its scene; a
// volatile one belongs to the run until DestroyRoom. Hold either by a Handle.
class MultiplayerRoom : public Tracked, public PreloadedProperties {
public:
    std::string id;  // the kind of room: what a join filters by
    std::string PrettyFullNameUIOnly;
    bool IsVisible = true;
    int MaxPlayers = 2;
    int PlaySeconds = 99;

    // What the server says of one room.
    std::string MultiplayerName;
    std::string MasterClientId;
    Properties CustomProperties;
    int PlayerCount = 0;
    bool IsOpen = false;
    bool IsRemoved = false;

    static MultiplayerRoom& CreateVolotileRoom();
    static MultiplayerRoom& CreateVolotileRoom(const MultiplayerRoom& copyFrom);
    // At once. An authored description stays.
    void DestroyRoom();

    // Takes the kind's settings, and its preloaded properties after this room's own.
    virtual void CopyRoomSettings(const MultiplayerRoom& source);
    virtual std::size_t GetHashCode() const;
    virtual std::string ToString() const;
};

}  // namespace Services::GolfMultiplayer

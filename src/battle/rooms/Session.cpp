/*
 * Describes a session as text, notes the lobby's region and clears both strings.
 */
#include "battle/rooms/Session.h"

#include "battle/rooms/MultiplayerAutoLobby.h"
#include "engine/core/Log.h"

namespace Services::GolfMultiplayer::Manager {

std::string Session::ToString() const {
    return fmt::format("region {} ArenaFilterID {} IsValidSession {}", Region, ArenaFilterID,
                       Log::Bool(IsINsideValidSession()));
}

void Session::Save() {
    // Without a lobby, or while it has no core, the region noted earlier stays.
    const auto* lobby = FindComponent<MultiplayerAutoLobby>();
    if (lobby && lobby->_core()) Region = lobby->_core()->D_GetCurrentRegion();
}

void Session::Reset() {
    Region.clear();
    ArenaFilterID.clear();
}

}  // namespace Services::GolfMultiplayer::Manager

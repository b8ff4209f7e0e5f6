/*
 * Carries one player from construction through Initialize to a single, final Dispose, with a
 * custom part supplied by the owning system.
 */
#include "battle/rooms/OnlinePlayer.h"

#include "battle/rooms/MultiplayerSystem.h"
#include "engine/core/Log.h"

namespace Services::GolfMultiplayer {

OnlinePlayer::OnlinePlayer(MultiplayerSystem& system, bool isBot, bool isLocal)
    : IsBot(isBot), isLocalClient(isLocal), owner(system) {
    // Runs last in construction, but still before Initialize sets the id and nickname.
    customPlayer = system.GetCustomPlayer(*this);
}

void OnlinePlayer::Initialize(int id, std::string nick) {
    ID = id;
    Nickname = std::move(nick);
    Reset();
}

void OnlinePlayer::Dispose() {
    if (std::exchange(isDisposed, true)) return;
    // Reset runs while the custom part and the owner are still in place; both are released after
    // it.
    Reset();
    customProperties.clear();
    customPlayer.reset();
    owner = nullptr;
}

std::string OnlinePlayer::ToString() const {
    // Hashes the address, which tells apart two objects with the same id.
    const std::size_t hashCode = std::hash<const OnlinePlayer*>()(this);
    return fmt::format(" Player : {} {} {} {}", ID, Nickname, Log::Bool(isLocalClient), hashCode);
}

}  // namespace Services::GolfMultiplayer

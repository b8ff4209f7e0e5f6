#pragma once

#include <memory>

#include "battle/rooms/RoomProperties.h"
#include "engine/core/Handle.h"

namespace Services::GolfMultiplayer {

class MultiplayerSystem;
class OnlinePlayer;

// The game's own companion of a player. It ends when its player is disposed.
class IOnlinePlayer {
public:
    virtual ~IOnlinePlayer() = default;

    virtual OnlinePlayer& BaseObject() const = 0;
};

// A member of a room. The system disposes a player whom it drops; whoever still holds that player sees IsDisposed.
class OnlinePlayer final {
public:
    static constexpr int NO_ID = -1;

    int ID = NO_ID;
    std::string Nickname;
    bool IsBot;
    bool isLocalClient;
    Properties customProperties;
    std::unique_ptr<IOnlinePlayer> customPlayer;

    // Only a back end sets these three.
    bool isPlayerReady = false;
    bool isUpdated = false;
    bool isInGame = false;

    OnlinePlayer(MultiplayerSystem& system, bool isBot, bool isLocal);
    OnlinePlayer(const OnlinePlayer&) = delete;

    // Null once disposed.
    MultiplayerSystem* multiplayerSystem() const { return owner; }
    bool IsDisposed() const { return isDisposed; }

    void Initialize(int id, std::string nick);
    // Clears the three flags.
    void Reset() { isPlayerReady = isUpdated = isInGame = false; }
    void Dispose();
    std::string ToString() const;

private:
    Handle<MultiplayerSystem> owner;
    bool isDisposed = false;
};

using PlayerPtr = std::shared_ptr<OnlinePlayer>;

}  // namespace Services::GolfMultiplayer

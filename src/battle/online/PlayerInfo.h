#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Platform::GameServer {
struct User;
}

namespace Golf::MultiPlayer {

// A player's profile on the game server. Another player's is their own word: show its texts as plain text only.
struct PlayerInfo {
    // How a rank is kept in a user's metadata.
    struct PlayerDataJson {
        int Rank = 0;
        JSON_FIELDS(Rank)
    };

    std::string UserId;
    std::string Username;
    std::string Nickname;
    std::string AvatarUrl;  // the id of a built-in avatar, or a picture's address
    std::string Region;     // the address of a flag's picture
    std::string MatchKey;   // what the player searches under: the arena's id
    int Rank = 0;           // 0: none
    JSON_FIELDS(UserId, Username, Nickname, AvatarUrl, Region, MatchKey, Rank)

    PlayerInfo() = default;
    explicit PlayerInfo(const Platform::GameServer::User& user);

    std::string ToString() const;
};

}  // namespace Golf::MultiPlayer

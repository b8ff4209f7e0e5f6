#pragma once

#include "server/ServerOptions.h"
#include "server/common/Database.h"
#include "server/common/IdSource.h"

namespace Server {

struct PlayerAccount {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string location;
    std::string createTime;  // Like 2026-01-31T12:00:00Z.
    std::string updateTime;
};

// The game server's accounts in the database. Each is entered by one login: a kind and an id within that kind.
class PlayerAccounts {
public:
    PlayerAccounts(Database& database, IdSource& ids, Clock clock);

    // An empty username has one made up.
    PlayerAccount Create(std::string_view loginKind, std::string_view loginId, std::string username);
    void Update(const PlayerAccount& account);

    std::optional<PlayerAccount> FindById(std::string_view id);
    std::optional<PlayerAccount> FindByLogin(std::string_view kind, std::string_view id);
    bool IsUsernameTaken(std::string_view username);

    std::int64_t Count();

private:
    Database& database;
    IdSource& ids;
    Clock clock;
};

}  // namespace Server

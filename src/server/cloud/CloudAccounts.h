#pragma once

#include "server/common/Database.h"
#include "server/common/IdSource.h"

namespace Server {

// Who somebody is to a sign-in provider.
struct Identity {
    std::string provider;
    std::string subject;
};

struct CloudAccount {
    std::string id;
    std::string email;
    std::string passwordHash;
    std::string displayName;
    std::int64_t createdAtMs = 0;
    std::int64_t lastLoginAtMs = 0;
    std::int64_t validSince = 0;  // Unix seconds; id tokens issued earlier are refused.
    std::vector<Identity> identities;
};

// The cloud accounts in the database.
class CloudAccounts {
public:
    CloudAccounts(Database& database, IdSource& ids);

    // An account with an unused id. It exists once it is saved.
    CloudAccount Make(std::int64_t nowMs);
    void Save(const CloudAccount& account);
    // Of an account that is saved already: writes its last sign-in time alone.
    void SaveLoginTime(const CloudAccount& account);

    std::optional<CloudAccount> FindById(std::string_view id);
    std::optional<CloudAccount> FindByEmail(std::string_view email);
    std::optional<CloudAccount> FindByIdentity(const Identity& identity);

    std::int64_t Count();

private:
    std::optional<CloudAccount> FindByIdIn(const std::optional<Database::Row>& row);

    Database& database;
    IdSource& ids;
};

}  // namespace Server

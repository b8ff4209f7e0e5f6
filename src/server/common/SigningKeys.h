#pragma once

#include <string>
#include <string_view>

#include "server/common/Database.h"

namespace Server {

// The keys that sign tokens. All derive from one secret, which is made at the first start and kept in the database.
class SigningKeys {
public:
    explicit SigningKeys(Database& database);

    std::string For(std::string_view purpose) const;

private:
    std::string secret;
};

}  // namespace Server

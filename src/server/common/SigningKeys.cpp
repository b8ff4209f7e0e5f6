#include "server/common/SigningKeys.h"

#include "server/common/Base64.h"
#include "server/common/Crypto.h"

namespace Server {

constexpr std::size_t SECRET_BYTES = 32;

SigningKeys::SigningKeys(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    database.Run("INSERT OR IGNORE INTO secrets VALUES ('signing', ?)",
                 {Base64::Encode(Crypto::RandomBytes(SECRET_BYTES))});
    secret = database.FindRow("SELECT value FROM secrets WHERE name = 'signing'").value().at(0);
}

std::string SigningKeys::For(std::string_view purpose) const {
    return Crypto::HmacSha256(secret, purpose);
}

}  // namespace Server

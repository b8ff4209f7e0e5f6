/*
 * Keeps one random secret in the database and derives a separate key from it for each purpose, so
 * that keys stay the same across restarts.
 */
#include "server/common/SigningKeys.h"

#include <stdexcept>

#include "server/common/Base64.h"
#include "server/common/Crypto.h"

namespace Server {

constexpr std::size_t SECRET_BYTES = 32;

SigningKeys::SigningKeys(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // A new secret is drawn at each start, but the primary key makes SQLite ignore it when one is
    // stored.
    database.Run("INSERT OR IGNORE INTO secrets VALUES ('signing', ?)",
                 {Base64::Encode(Crypto::RandomBytes(SECRET_BYTES))});
    // Read back, since the stored secret may be older than the one just drawn.
    const auto found = database.FindRow("SELECT value FROM secrets WHERE name = 'signing'");
    if (!found || found->at(0).empty()) {
        throw std::runtime_error(database.path().string() +
                                 " is damaged (its signing secret cannot be found); move it aside to start anew");
    }
    secret = found->at(0);
}

std::string SigningKeys::For(std::string_view purpose) const {
    return Crypto::HmacSha256(secret, purpose);
}

}  // namespace Server

/*
 * Keeps accounts in two SQL tables: one row for an account, and one for a provider identity that
 * leads to it. A new account is made in memory with an unused id and reaches the tables only
 * through a save. The lookups by e-mail and by identity find just an id and then load through the
 * lookup by id, so a stored account is checked and built in one place. A record that contradicts
 * itself raises DamagedRecord instead of passing for an absent one.
 */
#include "server/cloud/CloudAccounts.h"

#include "server/common/Crypto.h"

namespace Server {

namespace {

constexpr std::size_t USER_ID_LENGTH = 28;

std::string Named(std::string_view id) {
    return "the cloud account '" + std::string(id) + '\'';
}

}  // namespace

CloudAccounts::CloudAccounts(Database& database, IdSource& ids) : database(database), ids(ids) {
    database.Run(R"(CREATE TABLE IF NOT EXISTS cloud_accounts (
        id TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash TEXT, display_name TEXT,
        created_at INTEGER, last_login_at INTEGER, valid_since INTEGER))");
    database.Run(R"(CREATE TABLE IF NOT EXISTS cloud_identities (
        provider TEXT, subject TEXT, account TEXT NOT NULL, PRIMARY KEY (provider, subject)))");
    database.Run("CREATE INDEX IF NOT EXISTS cloud_identities_by_account ON cloud_identities (account)");
}

CloudAccount CloudAccounts::Make(std::int64_t nowMs) {
    CloudAccount account;
    account.createdAtMs = nowMs;
    do {
        // Draws again while the id belongs to a stored account. A damaged account under that id
        // ends the loop with its exception.
        account.id = ids.LettersAndDigits(USER_ID_LENGTH);
    } while (FindById(account.id));
    return account;
}

void CloudAccounts::Save(const CloudAccount& account) {
    database.Transaction([&] {
        // An account without an e-mail is stored with NULL, because a UNIQUE column takes many
        // NULLs but only one empty string. The update leaves out created_at, so the time of the
        // first save stays. Only a clash of ids turns into an update; an e-mail that another
        // account holds still breaks the UNIQUE rule.
        database.Run(R"(INSERT INTO cloud_accounts VALUES (?1, NULLIF(?2, ''), ?3, ?4, ?5, ?6, ?7)
                        ON CONFLICT (id) DO UPDATE SET email = NULLIF(?2, ''), password_hash = ?3, display_name = ?4,
                                                       last_login_at = ?6, valid_since = ?7)",
                     {account.id, account.email, account.passwordHash, account.displayName, account.createdAtMs,
                      account.lastLoginAtMs, account.validSince});
        for (const Identity& identity : account.identities) {
            // Saving again meets the links that are there already, and these stay as they are,
            // even one that leads to another account. Links are only added here: one that is gone
            // from the list keeps its row.
            database.Run("INSERT OR IGNORE INTO cloud_identities VALUES (?, ?, ?)",
                         {identity.provider, identity.subject, account.id});
        }
    });
}

void CloudAccounts::SaveLoginTime(const CloudAccount& account) {
    // An id without a row changes nothing, so this cannot create an account.
    database.Run("UPDATE cloud_accounts SET last_login_at = ? WHERE id = ?", {account.lastLoginAtMs, account.id});
}

std::optional<CloudAccount> CloudAccounts::FindById(std::string_view id) {
    const auto found = database.FindRow(R"(SELECT email, password_hash, display_name, created_at, last_login_at,
                                                  valid_since FROM cloud_accounts WHERE id = ?)",
                                        {id});
    if (!found) return std::nullopt;

    const Database::Row& row = *found;
    const std::string record = Named(id);
    // An empty hash is valid and means that the account has no password.
    if (!row[1].empty() && !Crypto::IsPasswordHash(row[1]))
        throw DamagedRecord(record, "its password hash is unreadable");
    CloudAccount account{std::string(id),
                         row[0],
                         row[1],
                         row[2],
                         Database::Number(row, 3, record),
                         Database::Number(row, 4, record),
                         Database::Number(row, 5, record),
                         {}};
    for (const auto& link : database.Run("SELECT provider, subject FROM cloud_identities WHERE account = ?", {id})) {
        account.identities.push_back({link[0], link[1]});
    }
    return account;
}

std::optional<CloudAccount> CloudAccounts::FindByEmail(std::string_view email) {
    return FindByIdIn(database.FindRow("SELECT id FROM cloud_accounts WHERE email = ?", {email}));
}

std::optional<CloudAccount> CloudAccounts::FindByIdentity(const Identity& identity) {
    return FindByIdIn(database.FindRow("SELECT account FROM cloud_identities WHERE provider = ? AND subject = ?",
                                       {identity.provider, identity.subject}));
}

std::int64_t CloudAccounts::Count() {
    return Database::Number(database.Run("SELECT count(*) FROM cloud_accounts").at(0), 0, "cloud_accounts");
}

std::optional<CloudAccount> CloudAccounts::FindByIdIn(const std::optional<Database::Row>& row) {
    // No row is the ordinary "not found", unlike a row whose account is gone.
    if (!row) return std::nullopt;
    auto account = FindById(row->front());
    // An index that leads to no account: the e-mail or identity must not be given to another.
    if (!account) throw DamagedRecord(Named(row->front()), "an index names it, but it cannot be found");
    return account;
}

}  // namespace Server

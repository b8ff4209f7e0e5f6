#include "server/game/PlayerAccounts.h"

namespace Server {

namespace {

constexpr std::size_t MADE_UP_USERNAME_LENGTH = 10;

std::string Named(std::string_view id) {
    return "the game-server account '" + std::string(id) + '\'';
}

}  // namespace

PlayerAccounts::PlayerAccounts(Database& database, IdSource& ids, Clock clock)
    : database(database), ids(ids), clock(std::move(clock)) {
    database.Run(R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, login_kind TEXT NOT NULL, login_id TEXT NOT NULL, username TEXT NOT NULL UNIQUE,
        display_name TEXT, avatar_url TEXT, location TEXT, created_at INTEGER, updated_at INTEGER,
        UNIQUE (login_kind, login_id)))");
}

PlayerAccount PlayerAccounts::Create(std::string_view loginKind, std::string_view loginId, std::string username) {
    std::string id = ids.Uuid();
    while (FindById(id)) id = ids.Uuid();
    while (username.empty() || IsUsernameTaken(username)) username = ids.Letters(MADE_UP_USERNAME_LENGTH);

    database.Run("INSERT INTO players VALUES (?1, ?2, ?3, ?4, '', '', '', ?5, ?5)",
                 {id, loginKind, loginId, username, clock().count()});
    auto account = FindById(id);
    if (!account) throw DamagedRecord(Named(id), "its index cannot find it");
    return std::move(*account);
}

void PlayerAccounts::Update(const PlayerAccount& account) {
    database.Run(
        "UPDATE players SET username = ?, display_name = ?, avatar_url = ?, location = ?, updated_at = ? WHERE id = ?",
        {account.username, account.displayName, account.avatarUrl, account.location, clock().count(), account.id});
}

std::optional<PlayerAccount> PlayerAccounts::FindById(std::string_view id) {
    const auto found = database.FindRow(R"(SELECT id, username, display_name, avatar_url, location,
                                                  strftime('%Y-%m-%dT%H:%M:%SZ', created_at / 1000, 'unixepoch'),
                                                  strftime('%Y-%m-%dT%H:%M:%SZ', updated_at / 1000, 'unixepoch')
                                           FROM players WHERE id = ?)",
                                        {id});
    if (!found) return std::nullopt;
    const Database::Row& row = *found;
    return PlayerAccount{row[0], row[1], row[2], row[3], row[4], row[5], row[6]};
}

std::optional<PlayerAccount> PlayerAccounts::FindByLogin(std::string_view kind, std::string_view id) {
    const auto row = database.FindRow("SELECT id FROM players WHERE login_kind = ? AND login_id = ?", {kind, id});
    if (!row) return std::nullopt;
    auto account = FindById(row->front());
    // The login is taken, so a new account cannot have it either.
    if (!account) throw DamagedRecord(Named(row->front()), "its login leads to an id that cannot be found");
    return account;
}

bool PlayerAccounts::IsUsernameTaken(std::string_view username) {
    return database.FindRow("SELECT 1 FROM players WHERE username = ?", {username}).has_value();
}

std::int64_t PlayerAccounts::Count() {
    return Database::Number(database.Run("SELECT count(*) FROM players").at(0), 0, "players");
}

}  // namespace Server

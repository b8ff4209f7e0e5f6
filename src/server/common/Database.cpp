#include "server/common/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;  // A second copy of the game may share the data folder.

int Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file, bool waitsForDisk) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);

    // It holds the signing secret and the password hashes.
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);

    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    Run(waitsForDisk ? Sql("PRAGMA synchronous = NORMAL") : Sql("PRAGMA synchronous = OFF"));
    Run("PRAGMA journal_mode = WAL");
}

std::vector<Database::Row> Database::Run(Sql sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const auto& value : values)
        Check(std::visit([&](auto held) { return Bind(statement, ++index, held); }, value));

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

std::optional<Database::Row> Database::FindRow(Sql sql, Values values) {
    auto rows = Run(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace Server

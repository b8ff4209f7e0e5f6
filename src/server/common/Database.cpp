#include "server/common/Database.h"

#include <sqlite3.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <system_error>
#include <thread>

#include "server/common/RegularFile.h"

namespace Server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;  // A second copy of the game may share the data folder.
// How often the start's check asks whether to stop: well within the two seconds that a stop may take.
constexpr int STEPS_BETWEEN_STOP_QUESTIONS = 10'000;  // of SQLite's program, a millisecond or less
constexpr auto STOP_QUESTION_INTERVAL = std::chrono::milliseconds(50);

// The files that SQLite keeps beside the database, and opens as it needs them.
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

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

// SQLite waits on a pipe, and cannot use a folder: neither is opened.
void RequireRegularFiles(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> files{file};
    for (const char* suffix : COMPANION_SUFFIXES) files.emplace_back(file.string() + suffix);
    for (const auto& each : files) {
        if (const std::error_code error = RegularFile::Check(each))
            throw std::runtime_error(RegularFile::WhyUnread(each.string(), error));
    }
}

// The owner alone may read it: it holds the signing secret and the password hashes.
void KeepPrivate(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
}

// SQLite's messages quote what they found, which may be any bytes.
std::string Printable(std::string text) {
    for (char& c : text) {
        if (c < ' ' || c > '~') c = '?';
    }
    return text;
}

}  // namespace

Database::Database(const std::filesystem::path& file, bool waitsForDisk, const std::function<bool()>& isStopping)
    : file(file), connection(nullptr, sqlite3_close) {
    RequireRegularFiles(file);
    wasMade = !std::filesystem::exists(file);
    try {
        // Before the open too, or SQLite would open a file left read-only for reading alone.
        if (!wasMade) KeepPrivate(file);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection.reset(opened);
        Check(result);
        KeepPrivate(file);

        sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
        Run(waitsForDisk ? Sql("PRAGMA synchronous = NORMAL") : Sql("PRAGMA synchronous = OFF"));
        Run("PRAGMA journal_mode = WAL");
        CheckWhole(isStopping);
        // Once read: a header that asks for a newer SQLite to write it leaves every write refused.
        if (sqlite3_db_readonly(opened, "main") == 1) {
            if (access(file.c_str(), W_OK) != 0) throw std::system_error(errno, std::generic_category(), "SQLite");
            throw DamagedRecord(file.string(), "its header lets SQLite read it but not write it");
        }
    } catch (const Stopped&) {
        throw;
    } catch (const DamagedRecord& damage) {
        throw Unusable(file, damage);
    } catch (const std::exception& failure) {
        throw std::runtime_error("Can't open " + file.string() + ": " + failure.what());
    }
}

std::vector<Database::Row> Database::Run(Sql sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    // Every statement is a literal that the tests have run, so one that does not fit the tables means that they
    // are damaged: a column renamed, say, which the integrity check does not look for.
    const int prepared = sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr);
    if ((prepared & 0xff) == SQLITE_ERROR)
        throw DamagedRecord("the schema of " + file.filename().string(), Printable(sqlite3_errmsg(connection.get())));
    Check(prepared);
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

std::runtime_error Database::Unusable(const std::filesystem::path& file, const DamagedRecord& damage) {
    const std::string name = file.string();
    return std::runtime_error(name + " is damaged (" + damage.reason() +
                              "). To recover what it holds, stop the server, keep a copy of its folder, run sqlite3 '" +
                              name + "' .recover | sqlite3 '" + name + ".recovered' and put " +
                              file.filename().string() +
                              ".recovered in its place; or move it aside to start with no accounts");
}

std::int64_t Database::Number(const Row& row, std::size_t column, const std::string& record) {
    std::int64_t number = 0;
    const std::string& text = row.at(column);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw DamagedRecord(record, "a number is missing");
    return number;
}

// Reads every page of every table and index, and matches each index against its table: what cannot be read is
// found at the start rather than by a player, and so is an index that no longer finds a row, which would have a
// player's account made anew.
void Database::CheckWhole(const std::function<bool()>& isStopping) {
    // SQLite asks between the steps of its program, and a watch interrupts the walk over the pages, which is a single
    // step of seconds on a large file. Both are gone on every path out.
    struct Asker {
        const std::function<bool()>& isStopping;
        sqlite3* connection;
        std::atomic<bool> hasStopped = false;
        bool Asks() {
            if (!hasStopped && isStopping()) hasStopped = true;
            return hasStopped;
        }
        static int Stops(void* asker) { return static_cast<Asker*>(asker)->Asks() ? 1 : 0; }
        ~Asker() { sqlite3_progress_handler(connection, 0, nullptr, nullptr); }
    } asker{isStopping, connection.get()};
    std::jthread watch;
    if (isStopping) {
        sqlite3_progress_handler(connection.get(), STEPS_BETWEEN_STOP_QUESTIONS, Asker::Stops, &asker);
        watch = std::jthread([&asker](const std::stop_token& checked) {
            while (!checked.stop_requested() && !asker.Asks()) std::this_thread::sleep_for(STOP_QUESTION_INTERVAL);
            if (asker.hasStopped) sqlite3_interrupt(asker.connection);
        });
    }

    std::optional<Row> found;
    try {
        found = FindRow("PRAGMA integrity_check(1)");
    } catch (const std::runtime_error&) {
        if (asker.hasStopped) throw Stopped("stopped while checking " + file.string());
        throw;
    }
    const std::string verdict = found ? Printable(found->at(0)) : "no verdict";
    if (verdict != "ok") throw DamagedRecord(file.string(), verdict);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const int kind = result & 0xff;
    if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB)
        throw DamagedRecord("a page of " + file.filename().string(), Printable(sqlite3_errmsg(connection.get())));
    throw DatabaseFailure(std::string("SQLite: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace Server

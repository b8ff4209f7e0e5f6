#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Server {

// A record of the database that is not as it was written, or a page that cannot be read. The request that meets it
// is refused with its protocol's error for a server fault, and the log names the record, which only the operator can
// mend.
class DamagedRecord : public std::runtime_error {
public:
    // `record` as in "the cloud account 'AbC…'"; what() then reads "the cloud account 'AbC…' is damaged (reason)".
    DamagedRecord(const std::string& record, const std::string& reason)
        : std::runtime_error(record + " is damaged (" + reason + ')'), why(reason) {}

    const std::string& reason() const { return why; }

private:
    std::string why;
};

// A failure of SQLite other than damage: the disk full, the file locked by another program, a read that failed.
class DatabaseFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's SQLite file. A statement is a literal and its values are bound, so no input ever becomes SQL.
// Failures throw DatabaseFailure, and a damaged page DamagedRecord. For one thread at a time.
class Database {
public:
    // Only a literal converts to this.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Values = std::initializer_list<std::variant<std::string_view, std::int64_t>>;
    using Row = std::vector<std::string>;

    // Thrown by the constructor when `isStopping` said so during its check.
    struct Stopped : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // `waitsForDisk` false trades safety in a power cut for speed. Throws std::runtime_error, in one line that names
    // the file and says how to recover it, when the file is damaged, cut short, no regular file or cannot be written.
    // The check of every page and index is stopped when `isStopping`, asked now and then, answers true.
    Database(const std::filesystem::path& file, bool waitsForDisk, const std::function<bool()>& isStopping = {});

    const std::filesystem::path& path() const { return file; }
    // Whether the file was made by this start, rather than found.
    bool isNew() const { return wasMade; }

    std::vector<Row> Run(Sql sql, Values values = {});
    std::optional<Row> FindRow(Sql sql, Values values = {});

    // Keeps all of the changes that `work` makes or, if it throws, none.
    void Transaction(const std::function<void()>& work);

    // The line that refuses to start on a damaged file: it names the file, and how to recover what it holds.
    static std::runtime_error Unusable(const std::filesystem::path& file, const DamagedRecord& damage);

    // A whole number from a row, or DamagedRecord for `record` when the column holds none.
    static std::int64_t Number(const Row& row, std::size_t column, const std::string& record);

private:
    void Check(int result) const;
    void CheckWhole(const std::function<bool()>& isStopping);

    std::filesystem::path file;
    bool wasMade = false;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Server

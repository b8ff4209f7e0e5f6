#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Server {

// The server's SQLite file. A statement is a literal and its values are bound, so no input ever becomes SQL.
// Failures throw std::runtime_error. For one thread at a time.
class Database {
public:
    // Only a literal converts to this.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Values = std::initializer_list<std::variant<std::string_view, std::int64_t>>;
    using Row = std::vector<std::string>;

    // `waitsForDisk` false trades safety in a power cut for speed.
    Database(const std::filesystem::path& file, bool waitsForDisk);

    std::vector<Row> Run(Sql sql, Values values = {});
    std::optional<Row> FindRow(Sql sql, Values values = {});

    // Keeps all of the changes that `work` makes or, if it throws, none.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Server

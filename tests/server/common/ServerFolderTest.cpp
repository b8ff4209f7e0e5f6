// The server's folder as the operator may find it: held by another server, or with its database damaged, cut,
// emptied or replaced by something that is no file.
#include <sys/stat.h>

#include <gmock/gmock.h>

#include <fstream>

#include "server/LocalServer.h"
#include "server/common/Database.h"
#include "support/TempFolder.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Server::ServerOptions On(const std::filesystem::path& folder) {
    return {.dataDir = folder, .gameServerKey = "k", .isDisposable = true};
}

TEST(ServerFolderTest, SecondServerOnAFolderIsRefusedUntilTheFirstHasGone) {
    const TempFolder folder;
    {
        const Server::LocalServer first(On(folder / "data"));
        EXPECT_THAT([&] { Server::LocalServer second(On(folder / "data")); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr("Another minigolf-server is running on " + (folder / "data").string())));
        EXPECT_NO_THROW(Server::LocalServer(On(folder / "other")));
    }
    EXPECT_NO_THROW(Server::LocalServer(On(folder / "data")));
}

constexpr int ACCOUNTS = 40;  // Enough for the index of their ids to fill a page of its own.

// Writes the accounts as the server would, and closes the file, so that all of it is in the file itself.
void Fill(const fs::path& file) {
    Server::Database database(file, false);
    for (int i = 0; i < ACCOUNTS; ++i) {
        const std::string id = fmt::format("account{:021}", i);
        database.Run("INSERT INTO cloud_accounts VALUES (?, NULL, '', '', 1, 1, 0)", {id});
    }
}

std::int64_t FirstByteOfPage(const fs::path& file, const char* table) {
    Server::Database database(file, false);
    const auto page = database.FindRow("SELECT rootpage FROM sqlite_master WHERE name = ?", {table}).value();
    return (std::stoll(page.at(0)) - 1) * std::stoll(database.Run("PRAGMA page_size").at(0).at(0));
}

void Overwrite(const fs::path& file, std::int64_t at, std::string_view bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(at);
    stream.write(bytes.data(), std::ssize(bytes));
}

TEST(ServerFolderTest, DamagedFileIsRefusedInALineThatNamesItAndHowToRecoverIt) {
    const TempFolder folder;
    const fs::path good = folder / "good";
    { const Server::LocalServer made(On(good)); }
    Fill(good / "server.sqlite");
    const std::uintmax_t size = fs::file_size(good / "server.sqlite");

    using Damage = std::function<void(const fs::path& file)>;
    const std::pair<const char*, Damage> damages[] = {
        {"cut short", [&](const fs::path& file) { fs::resize_file(file, size / 2); }},
        {"header", [](const fs::path& file) { Overwrite(file, 0, "not a database!"); }},
        // The cells' places in the page of the ids' index: nothing that the start reads touches it.
        {"index page",
         [](const fs::path& file) {
             Overwrite(file, FirstByteOfPage(file, "sqlite_autoindex_cloud_accounts_1") + 8, std::string(64, 'x'));
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const fs::path copy = folder / name;
        fs::copy(good, copy);
        damage(copy / "server.sqlite");
        const std::string file = (copy / "server.sqlite").string();
        EXPECT_THAT([&] { Server::LocalServer(On(copy)); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(testing::StartsWith(file + " is damaged ("),
                                                                     HasSubstr("sqlite3 '" + file + "' .recover"),
                                                                     testing::Not(HasSubstr("\n")))));
    }
}

TEST(ServerFolderTest, OnlyRegularFilesAreOpenedAsTheDatabaseOrItsLog) {
    const TempFolder folder;
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const auto directory = [](const fs::path& file) { fs::create_directory(file); };
    const std::tuple<const char*, std::function<void(const fs::path&)>> cases[] = {{"server.sqlite", pipe},
                                                                                   {"server.sqlite", directory},
                                                                                   {"server.sqlite-wal", pipe},
                                                                                   {"server.sqlite-shm", pipe}};
    int index = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const fs::path data = folder / std::to_string(++index);
        fs::create_directory(data);
        make(data / name);
        EXPECT_THAT([&] { Server::LocalServer(On(data)); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                                (data / name).string() + " is not a regular file")));
    }
}

TEST(ServerFolderTest, StartTellsHowManyAccountsTheFileHolds) {
    const TempFolder folder;
    const fs::path file = folder / "server.sqlite";
    EXPECT_EQ(Server::LocalServer(On(folder.path())).holdings(),
              "0 cloud accounts and 0 game-server accounts in the new " + file.string());
    Fill(file);
    EXPECT_EQ(Server::LocalServer(On(folder.path())).holdings(),
              fmt::format("{} cloud accounts and 0 game-server accounts in {}", ACCOUNTS, file.string()));
    // Emptied, as by a copy that failed: a start like the first, but not said to be new.
    fs::resize_file(file, 0);
    EXPECT_EQ(Server::LocalServer(On(folder.path())).holdings(),
              "0 cloud accounts and 0 game-server accounts in " + file.string());
}

}  // namespace
}  // namespace Testing

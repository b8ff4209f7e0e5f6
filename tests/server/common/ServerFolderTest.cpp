// The server's folder as the operator may find it: held by another server, or with its database damaged, cut,
// emptied or replaced by something that is no file.
#include <sys/stat.h>

#include <gmock/gmock.h>

#include <atomic>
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
void Fill(const fs::path& file, int accounts = ACCOUNTS) {
    Server::Database database(file, false);
    database.Transaction([&] {
        for (int i = 0; i < accounts; ++i) {
            const std::string id = fmt::format("account{:021}", i);
            database.Run("INSERT INTO cloud_accounts VALUES (?, NULL, '', '', 1, 1, 0)", {id});
        }
    });
}

std::int64_t FirstByteOfPage(const fs::path& file, const char* table) {
    Server::Database database(file, false);
    const auto page = database.FindRow("SELECT rootpage FROM sqlite_master WHERE name = ?", {table}).value();
    return (std::stoll(page.at(0)) - 1) * std::stoll(database.Run("PRAGMA page_size").at(0).at(0));
}

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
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
        // One id in the index made the same as the one before it: the keys stay in order and every page reads well,
        // but the account is no longer found by its id, and a sign-in would make it anew.
        {"index entry",
         [](const fs::path& file) {
             const std::string id = fmt::format("account{:021}", ACCOUNTS / 2);
             const std::int64_t page = FirstByteOfPage(file, "sqlite_autoindex_cloud_accounts_1");
             const std::size_t at = ReadAll(file).find(id, static_cast<std::size_t>(page));
             ASSERT_NE(at, std::string::npos);
             Overwrite(file, static_cast<std::int64_t>(at + id.size() - 1), std::string(1, id.back() - 1));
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

// Every byte of the header changed: the server either starts and serves what the file holds, or refuses it in a line
// that names it and says how to recover it, never in SQLite's words alone.
TEST(ServerFolderTest, EveryByteOfTheHeaderDamagedIsServedWholeOrRefusedByName) {
    constexpr int HEADER_BYTES = 100;
    const TempFolder folder;
    const fs::path good = folder / "good";
    { const Server::LocalServer made(On(good)); }
    Fill(good / "server.sqlite");
    const std::string header = ReadAll(good / "server.sqlite").substr(0, HEADER_BYTES);
    int refused = 0;
    for (int at = 0; at < HEADER_BYTES; ++at) {
        // All bits flipped, and a value past any that a field of the header takes.
        for (const char value : {static_cast<char>(~header[at]), static_cast<char>(0xA7)}) {
            if (value == header[at]) continue;
            SCOPED_TRACE(fmt::format("byte {} as {:#04x}", at, static_cast<unsigned char>(value)));
            const fs::path copy = folder / fmt::format("{}-{}", at, static_cast<unsigned char>(value));
            fs::copy(good, copy);
            Overwrite(copy / "server.sqlite", at, std::string(1, value));
            const std::string file = (copy / "server.sqlite").string();
            try {
                EXPECT_EQ(Server::LocalServer(On(copy)).holdings(),
                          fmt::format("{} cloud accounts and 0 game-server accounts in {}", ACCOUNTS, file));
            } catch (const std::runtime_error& refusal) {
                ++refused;
                EXPECT_THAT(refusal.what(),
                            AllOf(testing::StartsWith(file + " is damaged ("),
                                  HasSubstr("sqlite3 '" + file + "' .recover"), testing::Not(HasSubstr("\n"))));
            }
            fs::remove_all(copy);
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(ServerFolderTest, OnlyRegularFilesAreOpenedAsTheDatabaseOrItsLog) {
    const TempFolder folder;
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const auto directory = [](const fs::path& file) { fs::create_directory(file); };
    // As to a disk that is not mounted: the file would be made empty at the link's end, and served.
    const auto linkToNowhere = [](const fs::path& file) {
        fs::create_directory(file.parent_path() / "unmounted");
        fs::create_symlink(file.parent_path() / "unmounted" / file.filename(), file);
    };
    const std::tuple<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"server.sqlite", pipe},
        {"server.sqlite", directory},
        {"server.sqlite", linkToNowhere},
        {"server.sqlite-wal", pipe},
        {"server.sqlite-wal", linkToNowhere},
        {"server.sqlite-shm", pipe},
        {"server.sqlite-shm", linkToNowhere}};
    int index = 0;
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const fs::path data = folder / std::to_string(++index);
        fs::create_directory(data);
        make(data / name);
        EXPECT_THAT([&] { Server::LocalServer(On(data)); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                                (data / name).string() + " is not a regular file")));
        EXPECT_FALSE(fs::exists(data / "unmounted" / name));
    }

    // A link to a regular file, as to a database kept on another disk, is followed.
    const fs::path data = folder / "linked";
    fs::create_directory(data);
    { const Server::LocalServer made(On(folder / "elsewhere")); }
    fs::create_symlink(folder / "elsewhere/server.sqlite", data / "server.sqlite");
    EXPECT_EQ(Server::LocalServer(On(data)).holdings(),
              "0 cloud accounts and 0 game-server accounts in " + (data / "server.sqlite").string());
}

// Another program writing to it past the wait for its lock: not damage, but the line still names the file.
TEST(ServerFolderTest, DatabaseThatAnotherProgramHoldsIsNamed) {
    const TempFolder folder;
    { const Server::LocalServer made(On(folder.path())); }
    Server::Database holder(folder / "server.sqlite", false);
    holder.Run("BEGIN EXCLUSIVE");
    EXPECT_THAT([&] { Server::LocalServer(On(folder.path())); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                    "Can't open " + (folder / "server.sqlite").string() + ": SQLite: database is locked")));
}

// The check reads all of the file, which takes seconds for a large one: a stop asked for meanwhile ends it.
TEST(ServerFolderTest, StopAskedForDuringTheCheckEndsTheStart) {
    const TempFolder folder;
    { const Server::LocalServer made(On(folder.path())); }
    Fill(folder / "server.sqlite", 20'000);  // Enough for the check to take some questions.
    std::atomic<int> questions = 0;
    Server::ServerOptions options = On(folder.path());
    options.isStopping = [&] { return ++questions >= 2; };
    EXPECT_THAT([&] { Server::LocalServer{options}; },
                testing::ThrowsMessage<Server::Database::Stopped>(
                    testing::StrEq("stopped while checking " + (folder / "server.sqlite").string())));
    EXPECT_GE(questions, 2);
    // Asked and never told to stop, the start goes on.
    options = On(folder.path());
    options.isStopping = [&] { return false; };
    EXPECT_NO_THROW(Server::LocalServer(std::move(options)));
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

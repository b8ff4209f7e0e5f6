/*
 * Covers the path from typed records through JSON to files on disk, and what is left when a step
 * fails. Records turn into JSON by their listed fields; preferences keep keys and values, write
 * them to one file with a checksum and keep a last good copy beside it. The storage tests spoil
 * those files by hand and call Restart, which starts again from what is on disk. Every test that
 * looks for a message does so in the fixture's log.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "engine/storage/AppSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Storage = Testing::EngineTest;

// Enums are written as their number, so Special appears as 7 in the text.
enum class Kind { Plain, Special = 7 };

struct Entry {
    int Score = 0;
    Kind kind = Kind::Plain;
    JSON_FIELDS(Score, kind)
};

struct Record {
    std::string Name = "guest";
    std::int64_t Ticks = 0;
    float Share = 0.8f;
    Vec2 Point;
    std::vector<Entry> Entries;
    // The listed names are the JSON keys, and their order is the order of writing.
    JSON_FIELDS(Name, Ticks, Share, Point, Entries)
};

TEST(JsonRecord, WritesFieldsInOrderWithExactNumbers) {
    // The ticks are odd and above 2 to the power of 53, so a double on the way would round them to
    // an even neighbour.
    const Record record{.Ticks = 17'987'654'321'012'345, .Point = {1, 0.1f}, .Entries = {{3, Kind::Special}}};
    const std::string text = ToJson(record).Dump();
    // Share must appear as 0.8, not as the longer decimal that the float becomes when widened to a
    // double.
    EXPECT_EQ(text, R"({"Name":"guest","Ticks":17987654321012345,"Share":0.8,"Point":{"x":1.0,"y":0.1},)"
                    R"("Entries":[{"Score":3,"kind":7}]})");
    EXPECT_EQ(FromJson<Record>(Json::Parse(text)).Ticks, record.Ticks);
}

TEST(JsonRecord, ReadingOverwritesOnlyWhatIsPresent) {
    Record record{.Name = "kept", .Point = {1, 2}, .Entries = {{1}, {2}, {3}}};
    // Point keeps its x, as only y is given. The list is replaced, not merged: three entries
    // become two, and null gives an entry with default values.
    FromJson(Json::Parse(R"({"Share":2,"Point":{"y":5},"Entries":[null,{"Score":9}],"Unknown":1})"), record);
    // Compared as JSON because the records have no equality operator.
    EXPECT_EQ(ToJson(record), ToJson(Record{.Name = "kept", .Share = 2, .Point = {1, 5}, .Entries = {{0}, {9}}}));
}

TEST(JsonRecord, BadInputIsRefusedWithThePlace) {
    // The place is a path with list indexes from 0, so Entries.1 is the second entry. 4294967296
    // is 2 to the power of 32, too big for the field; 1e300 fits a double but no float. The deep
    // nesting must be refused before it can use up the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Entries":[{},{"Score":"x"}]})", "Entries.1.Score: expected an integer"},
        {R"({"Entries":[{"Score":4294967296}]})", "32-bit"},
        {R"({"Ticks":1.5})", "Ticks: expected an integer"},
        {R"({"Share":1e300})", "Share: expected a smaller number"},
        {"[]", "expected an object"},
        {R"({"Name":)", "not valid JSON"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        // Parsing and converting both stand inside the call, since either may refuse the text.
        const auto read = [&text = text] { FromJson<Record>(Json::Parse(text)); };
        EXPECT_THAT(read, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST_F(Storage, PreferencesSurviveARestart) {
    Preferences::SetString("text", "line\n\"two\"");
    Preferences::SetInt("number", -2);
    // No Save comes before this, so the restart itself has to write what is pending.
    Restart();
    EXPECT_EQ(Preferences::GetString("text"), "line\n\"two\"");
    EXPECT_EQ(Preferences::GetInt("number"), -2);
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
}

TEST_F(Storage, AFailedSaveIsReportedKeepsTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("number", 1);
    ASSERT_TRUE(Preferences::Save());
    const auto file = folder / Preferences::FILE_NAME;
    const auto before = Files::Read(file);

    // A save first writes a draft under the name plus .new. A link to a device in that place makes
    // the draft fail while the real file is still untouched.
    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    Preferences::SetInt("number", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(log.Has("Can't write"));
    EXPECT_EQ(Files::Read(file), before);

    // The failed change is still pending and is written now.
    Restart();
    EXPECT_EQ(Preferences::GetInt("number"), 2);
}

// They hold the player's account id. An older game left them readable by all.
TEST_F(Storage, PreferencesAreReadableByTheOwnerOnly) {
    using std::filesystem::perms;
    const auto file = folder / Preferences::FILE_NAME;
    Files::Write(file, "{}");
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    Restart();
    Preferences::SetString("id", "mine");
    ASSERT_TRUE(Preferences::Save());
    // The mode starts as 0644 and ends as 0600, so the old file's mode is not carried over to the
    // new one.
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST_F(Storage, DamagedPreferencesAreKeptAside) {
    Files::Write(folder / Preferences::FILE_NAME, "{\"half");
    // This first use loads the file, so the damaged text had to be in place before it.
    EXPECT_FALSE(Preferences::HasKey("half"));
    // The name ends in the time of the test clock, which has not moved.
    EXPECT_EQ(Files::Read(folder / fmt::format("preferences.json.broken-{}", Testing::START_CLOCK)), "{\"half");
}

// Damage of any kind costs nothing that the last save wrote: the copy beside the file has it.
TEST_F(Storage, DamagedOrMissingPreferencesGiveWayToTheLastGoodCopy) {
    namespace fs = std::filesystem;
    const auto file = folder / Preferences::FILE_NAME;
    Preferences::SetString("id", "abc123");
    Preferences::SetInt("count", 7);
    ASSERT_TRUE(Preferences::Save());
    const std::string whole = Files::Read(file).value();
    // Changes the first match only, wherever it stands. The text must occur, or replace throws for
    // a position out of range.
    const auto flipped = [&](std::string_view from, std::string_view to) {
        std::string text = whole;
        return text.replace(text.find(from), from.size(), to);
    };
    // The swaps of a digit or a letter leave valid JSON of the same length, so only the checksum
    // can tell. The older game's file has no checksum and is taken as it is, not as damaged.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut", [&] { Files::Write(file, whole.substr(0, whole.size() / 2)); }},
        {"a digit for a digit", [&] { Files::Write(file, flipped("7", "3")); }},
        {"a letter of the id for another", [&] { Files::Write(file, flipped("abc", "abb")); }},
        {"no UTF-8",
         [&] {
             // The literal is split because c is a hex digit and would otherwise be read as part
             // of the escape.
             Files::Write(file, flipped("abc",
                                        "a\xFF"
                                        "c"));
         }},
        {"an older game's whole file", [&] { Files::Write(file, R"({"id":"old"})"); }},
        {"missing", [&] { fs::remove(file); }},
        {"a folder", [&] { fs::create_directory(file); }},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
        {"a link to nowhere", [&] { fs::create_symlink(folder / "absent", file); }},
    };
    for (const auto& [damage, spoil] : damages) {
        SCOPED_TRACE(damage);
        // Frees the name, as a pipe, folder or link cannot be made where a file stands. The save
        // that ended the last round left nothing pending, so the restart does not write over the
        // damage.
        fs::remove(file);
        spoil();
        Restart();
        const bool isOlderGame = damage == std::string_view("an older game's whole file");
        EXPECT_EQ(Preferences::GetString("id"), isOlderGame ? "old" : "abc123");
        // The older file has no count, so it reads as 0 and is not filled in from the copy.
        EXPECT_EQ(Preferences::GetInt("count"), isOlderGame ? 0 : 7);
        // What stood in the file's place is set aside, and a whole file is written back at the next save.
        EXPECT_TRUE(Preferences::Save());
        // symlink_status looks at the link itself, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        // Puts back the values that the older file changed, so that each round starts from the
        // same file and copy.
        Preferences::SetString("id", "abc123");
        Preferences::SetInt("count", 7);
        ASSERT_TRUE(Preferences::Save());
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            // remove_all, since what was set aside may be a folder.
            if (entry.path().filename().string().starts_with("preferences.json.broken-")) fs::remove_all(entry);
        }
    }
    EXPECT_TRUE(log.Has(file.string() + " is not a regular file"));
    EXPECT_TRUE(log.Has("The preferences are read from their last good copy"));
}

TEST_F(Storage, DamagedPreferencesAreReadBackUpToTheDamage) {
    const auto file = folder / Preferences::FILE_NAME;
    // There is no last good copy in this test yet, so the damaged text is all there is to read.
    // One member is whole, one is whole but neither text nor number, and one is cut.
    Files::Write(file, "{\n  \"id\": \"mine\",\n  \"count\": {\"a\": 1},\n  \"long\": \"begun but n");
    EXPECT_EQ(Preferences::GetString("id"), "mine");
    // An object is no value that preferences hold, so it is handed out as compact JSON text
    // through GetBroken.
    EXPECT_EQ(Preferences::GetBroken("count"), R"({"a":1})");
    EXPECT_EQ(Preferences::GetString("long"), "");
    EXPECT_EQ(Preferences::GetBroken("long"), "begun but n");
    EXPECT_EQ(Preferences::GetBroken("id"), std::nullopt);
    EXPECT_TRUE(log.Has("Read back from the damaged preferences: id, count, long (damaged)"));

    // What was read back is written whole at once, or the next start would find no file at all.
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetString("id"), "mine");
    // The broken remains are not saved, so they last only until the restart.
    EXPECT_EQ(Preferences::GetBroken("long"), std::nullopt);

    Files::Write(file, "{\"long\": \"cut");
    Restart();
    Preferences::SetString("long", "whole");
    EXPECT_EQ(Preferences::GetBroken("long"), std::nullopt);

    // A file that this game wrote, cut short: its checksum names bytes that are gone, and is made anew.
    ASSERT_TRUE(Preferences::Save());
    // Without this the values would come from the copy and the cut file would not be read back.
    std::filesystem::remove(folder / Preferences::LAST_GOOD_FILE_NAME);
    Files::Write(file, "{\"checksum\": \"0123456789abcdef\", \"id\": \"mine\", \"long\": \"cut");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("checksum"));
    ASSERT_TRUE(Preferences::Save());
    // Drops the messages about the damage above, so the check below sees only the last start.
    log.Clear();
    Restart();
    EXPECT_EQ(Preferences::GetString("id"), "mine");
    EXPECT_FALSE(log.Has("damaged"));
}

// A pipe would hold the game until somebody wrote to it or read from it; a device or a folder is no saved file.
TEST_F(Storage, OnlyRegularFilesAreReadOrWritten) {
    const auto pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto folderInstead = folder / "folder";
    std::filesystem::create_directory(folderInstead);
    const auto nowhere = folder / "nowhere";
    std::filesystem::create_symlink(folder / "absent", nowhere);
    const auto locked = folder / "locked";
    Files::Write(locked, "kept");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Root may read a file whatever its mode, so that case has no expected message and is skipped
    // below.
    const bool isRoot = geteuid() == 0;

    const std::pair<std::filesystem::path, std::string> cases[] = {
        {pipe, pipe.string() + " is not a regular file"},
        {folderInstead, folderInstead.string() + " is not a regular file"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {nowhere, "Can't read " + nowhere.string() + ": No such file or directory"},
        {locked, isRoot ? "" : "Can't read " + locked.string() + ": Permission denied"},
    };
    for (const auto& [path, why] : cases) {
        std::error_code error;
        const auto bytes = Files::TryRead(path, error);
        if (why.empty()) continue;
        EXPECT_EQ(bytes, std::nullopt) << path;
        EXPECT_EQ(Files::WhyUnread(path, error), why);
    }
    EXPECT_FALSE(Files::Append(pipe, "line"));
    EXPECT_TRUE(log.Has(pipe.string() + ": not a regular file"));
    EXPECT_FALSE(Files::Append("/dev/null", "line"));
    EXPECT_TRUE(log.Has("/dev/null: not a regular file"));
    // Nor does a link left where the draft is made carry the bytes elsewhere.
    const auto elsewhere = folder / "elsewhere";
    Files::Write(elsewhere, "theirs");
    std::filesystem::create_symlink(elsewhere, folder / "mine.new");
    // The first try fails on the link but clears it away, so the second succeeds. The linked file
    // keeps its bytes both times.
    EXPECT_FALSE(Files::Write(folder / "mine", "mine"));
    EXPECT_TRUE(Files::Write(folder / "mine", "mine"));
    EXPECT_EQ(Files::Read(elsewhere), "theirs");
    EXPECT_EQ(Files::Read(folder / "mine"), "mine");
    // A whole write replaces what stood there, whatever it was.
    EXPECT_TRUE(Files::Write(pipe, "now a file"));
    EXPECT_EQ(Files::Read(pipe), "now a file");
}

TEST_F(Storage, AFileNameCannotLeaveTheDataFolder) {
    EXPECT_EQ(Files::InDataFolder("a.json"), folder / "a.json");
    // Joining an absolute path would discard the folder altogether, and a/../../b steps out of it
    // after going in.
    for (const char* name : {"", "..", "../a", "/etc/passwd", "a/../../b"}) EXPECT_FALSE(Files::InDataFolder(name));
}

TEST_F(Storage, AnOverrideChangesOnlyTheSettingsItNames) {
    // Overrides pile up: the later one changes Ticks, while Name stays from the earlier one and
    // the rest keep their defaults.
    AppSettings::Override(Json::Parse(R"({"test":{"Name":"first","Ticks":1}})"));
    Files::Write(folder / "mine.json", R"({"test":{"Ticks":2}})");
    AppSettings::OverrideFromFile(folder / "mine.json");
    EXPECT_EQ(ToJson(AppSettings::Section<Record>("test")), ToJson(Record{.Name = "first", .Ticks = 2}));
    // A settings file named outright must exist; its absence is an error that gives the name.
    EXPECT_THAT([&] { AppSettings::OverrideFromFile(folder / "absent.json"); },
                ThrowsMessage<AssetError>(HasSubstr("absent.json")));
}

}  // namespace

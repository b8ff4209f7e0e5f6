// Whatever befalls the preferences file, and wherever the game is stopped while it mends them, the player stays who
// they were, with what the last save held.
#include <sys/stat.h>
#include <unistd.h>

#include "engine/scene/Runtime.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/progress/ProgressManager.h"
#include "play/cloud/CloudTest.h"

namespace Golf {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

class SaveDamageTest : public CloudTest {
protected:
    static constexpr int LEVELS = 2;
    static constexpr int COINS = 160;

    // Both files of the preferences as they stand, none for one that is absent, and the damaged files kept aside.
    struct Disk {
        std::optional<std::string> file, lastGood;
        std::map<std::string, std::string> asides;
        bool operator==(const Disk&) const = default;
    };

    // A guest with two levels won, some coins and the tutorial behind, saved and in the cloud.
    void PlayTwoLevels() {
        StartAsGuest();
        coins().SetValue(COINS);
        ProgressManager::SaveLevel({.ID = 1, .Score = 900, .ScoreMax = 1000, .Stars = 3});
        ProgressManager::SaveLevel({.ID = 2, .Score = 700, .ScoreMax = 1000, .Stars = 2});
        record().Tutorial.StartStage = 99;
        ProgressManager::SaveTutorial();
        Step(SETTLE_SECONDS);
        userId = record().UserId;
        Quit();
        saved = ReadDisk();
        log.Clear();
    }

    fs::path PathOf(std::string_view name) const { return folder / "phone" / name; }
    static bool IsAside(const fs::path& path) {
        return path.filename().string().starts_with(std::string(Preferences::FILE_NAME) + ".broken-");
    }
    Disk ReadDisk() const {
        Disk disk{Files::Read(PathOf(Preferences::FILE_NAME)), Files::Read(PathOf(Preferences::LAST_GOOD_FILE_NAME))};
        for (const auto& entry : fs::directory_iterator(PathOf(""))) {
            if (IsAside(entry.path())) disk.asides[entry.path().filename()] = Files::Read(entry.path()).value_or("");
        }
        return disk;
    }
    void WriteDisk(const Disk& disk) const {
        for (const auto& [name, bytes] : {std::pair(Preferences::FILE_NAME, disk.file),
                                          std::pair(Preferences::LAST_GOOD_FILE_NAME, disk.lastGood)}) {
            fs::remove_all(PathOf(name));
            if (bytes) Files::Write(PathOf(name), *bytes);
        }
        std::vector<fs::path> asides;
        for (const auto& entry : fs::directory_iterator(PathOf(""))) {
            if (IsAside(entry.path())) asides.push_back(entry.path());
        }
        for (const fs::path& aside : asides) fs::remove_all(aside);
        for (const auto& [name, bytes] : disk.asides) Files::Write(PathOf(name), bytes);
    }
    // Where the record's id ends on the disk: a cut before it, or damage from its name to here, leaves no id whole.
    std::pair<std::size_t, std::size_t> IdOnDisk() const {
        const std::size_t name = saved.file->find("UserId");
        return {name, saved.file->find(userId, name) + userId.size() + 2};
    }

    // The game started on the files: the same player, at home, with all that was saved, here and in the cloud.
    void ExpectThePlayerBack(bool isOnline = true) {
        BootDevice("phone");
        if (!isOnline) SetNetwork(false);
        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        EXPECT_EQ(record().UserId, userId);
        Step(SETTLE_SECONDS);
        EXPECT_EQ(record().CurrentLevel(), LEVELS);
        EXPECT_EQ(coins().Value(), COINS);
        if (isOnline) {
            EXPECT_EQ(CloudCopy()["Levels"].AsArray().size(), LEVELS + 1u);
        }
        Quit();
    }

    std::string userId;
    Disk saved;
};

// The recovery runs where nothing whole is left: a file of an older game, with no last good copy, its record cut
// behind the user id, or whole behind a byte that is no text.
TEST_F(SaveDamageTest, RecoveryStoppedAfterAnyOfItsWritesKeepsThePlayer) {
    PlayTwoLevels();
    Json cut = Json::Parse(*saved.file);
    const std::string text = cut["saveData"].AsString();
    cut.Set("saveData", text.substr(0, text.find(userId) + userId.size() + 40));
    cut.Erase("checksum");
    std::string spoiled = *saved.file;
    spoiled[spoiled.find("\"gameData\"") + 40] = '\xFF';
    const std::pair<const char*, Disk> damages[] = {{"cut behind the id", {cut.Dump(2), std::nullopt}},
                                                    {"no UTF-8 before the record", {spoiled, std::nullopt}}};

    for (const auto& [damage, start] : damages) {
        for (const bool isOnline : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, recovered {}", damage, isOnline ? "online" : "offline"));
            // Every state that the recovery leaves on the disk, each write of any file one by one, is where a kill
            // can leave it; and where an older game left it, with the damaged file moved aside and nothing written.
            std::vector<Disk> states{start};
            const auto note = [&] {
                const Disk now = ReadDisk();
                Disk between = states.back();
                if (between.asides != now.asides)
                    states.push_back(between = {between.file, between.lastGood, now.asides});
                if (between.file != now.file) states.push_back(between = {now.file, between.lastGood, now.asides});
                if (between != now) states.push_back(now);
            };
            WriteDisk(start);
            BootDevice("phone");
            if (!isOnline) SetNetwork(false);
            for (double waited = 0; waited < SETTLE_SECONDS; waited += Testing::FRAME) {
                note();
                Step(Testing::FRAME);
            }
            Quit();
            note();
            EXPECT_GE(states.size(), 3u);
            states.push_back({std::nullopt, std::nullopt, {{"preferences.json.broken-1", *start.file}}});
            std::cout << fmt::format("The recovery left {} states on the disk\n", states.size());

            for (std::size_t state = 0; state < states.size(); ++state) {
                SCOPED_TRACE(fmt::format("stopped after write {} of {}", state, states.size() - 1));
                WriteDisk(states[state]);
                ExpectThePlayerBack();
            }
        }
    }
}

// The write of the recovery fails: the damaged file stays, and the next start mends it.
TEST_F(SaveDamageTest, RecoveryWhoseWriteFailsIsDoneAgainAtTheNextStart) {
    PlayTwoLevels();
    Json damaged = Json::Parse(*saved.file);
    damaged.Set("saveData", damaged["saveData"].AsString().substr(0, 60));
    damaged.Erase("checksum");
    const Disk start{damaged.Dump(2), std::nullopt};
    WriteDisk(start);
    // Every write of the file goes through its draft, and this one can take no byte; the draft is gone after it.
    const fs::path draft = PathOf(Preferences::FILE_NAME).string() + ".new";
    fs::create_symlink("/dev/full", draft);
    BootDevice("phone");
    SetNetwork(false);
    EXPECT_EQ(record().UserId, userId);
    EXPECT_TRUE(log.Has("Can't write " + PathOf(Preferences::FILE_NAME).string()));
    EXPECT_EQ(ReadDisk().file, start.file);
    fs::create_symlink("/dev/full", draft);
    Quit();
    fs::remove(draft);
    EXPECT_EQ(ReadDisk().file, start.file);
    ExpectThePlayerBack();
}

// Cuts, flipped bits and bytes that are no text, anywhere in a real file: each start finds what the last save wrote.
TEST_F(SaveDamageTest, DamageAnywhereInThePreferencesCostsNothingThatWasSaved) {
    PlayTwoLevels();
    const std::string& whole = *saved.file;
    const Json file = Json::Parse(whole);
    const Json record = Json::Parse(file["saveData"].AsString());
    const auto flippedAt = [&](std::size_t at) {
        std::string flipped = whole;
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (at % 8)));
        return flipped;
    };
    // Each damage with where it lies: the place of a cut, a flipped bit or a bad byte.
    struct Damage {
        std::string kind, bytes;
        std::size_t at;
    };
    std::vector<Damage> damages;
    for (std::size_t cut = 0; cut < whole.size(); ++cut) damages.push_back({"cut", whole.substr(0, cut), cut});
    for (std::size_t at = 0; at < whole.size(); at += 3) damages.push_back({"flipped bit", flippedAt(at), at});
    // In each entry of the file, and in each field of the record within it, in place of a byte or before it.
    std::vector<std::size_t> entries;
    for (const auto& [key, value] : file.AsObject()) entries.push_back(whole.find(Json(key).Dump()));
    for (const auto& [field, value] : record.AsObject()) entries.push_back(whole.find("\\\"" + field + "\\\""));
    for (const std::size_t entry : entries) {
        for (const std::string_view bad : {"\xFF", "\xC3", "\xC0\xAF"}) {
            damages.push_back({"no UTF-8", std::string(whole).replace(entry + 2, 1, bad), entry + 2});
            damages.push_back({"no UTF-8", std::string(whole).insert(entry + 2, bad), entry + 2});
        }
    }

    // Without the last good copy (a folder from before it was kept), only a damaged id, or a cut before its end,
    // may cost the player; any other id is never taken.
    const auto [idFrom, idEnd] = IdOnDisk();
    for (const bool hasLastGood : {true, false}) {
        std::map<std::string, int> counts;
        int asTheLastSave = 0, sameUser = 0, idSpoiled = 0, otherId = 0;
        for (const auto& [kind, damage, at] : damages) {
            SCOPED_TRACE(fmt::format("{} at {}{}", kind, at, hasLastGood ? "" : ", no last good copy"));
            WriteDisk({damage, hasLastGood ? saved.lastGood : std::nullopt});
            const bool isIdSpoiled = kind == "cut" ? at < idEnd : at >= idFrom && at < idEnd;
            {
                const Runtime run(
                    {.dataFolder = folder / "phone", .startClock = Testing::START_CLOCK, .isSimulated = true});
                const bool isSaved = Preferences::GetString("saveData") == record.Dump();
                const std::string found = ProgressManager::playerData().UserId;
                if (hasLastGood && !isSaved) ADD_FAILURE() << "not as saved: " << damage.substr(0, 80);
                if (!isIdSpoiled && found != userId) ADD_FAILURE() << "another player: " << found;
                otherId += found != userId && !found.empty();
                asTheLastSave += isSaved;
                sameUser += found == userId;
                idSpoiled += isIdSpoiled;
            }
            ++counts[kind];
        }
        if (hasLastGood) {
            EXPECT_EQ(asTheLastSave, std::ssize(damages));
        }
        std::cout << fmt::format(
            "Damaged {} times ({} cuts, {} flipped bits, {} bad bytes), {}: {} as the last save, {} the same user, "
            "{} with the id cut or spoiled ({} of them read as another id)\n",
            damages.size(), counts["cut"], counts["flipped bit"], counts["no UTF-8"],
            hasLastGood ? "with the last good copy" : "without it", asTheLastSave, sameUser, idSpoiled, otherId);
    }

    // The game itself, at the spacing of the cases first seen: a cut every 97 bytes, a flipped bit every 23.
    std::vector<std::string> started;
    for (std::size_t at = 0; at < whole.size(); at += 97) started.push_back(whole.substr(0, at));
    for (std::size_t at = 0; at < whole.size(); at += 23) started.push_back(flippedAt(at));
    for (std::size_t start = 0; start < started.size(); ++start) {
        SCOPED_TRACE(fmt::format("start {}", start));
        WriteDisk({started[start], saved.lastGood});
        ExpectThePlayerBack(false);
    }
}

// None of these is a file that can be read; only the one that may still be whole is left where it stands.
TEST_F(SaveDamageTest, WhatIsNoReadableFileGivesWayToTheLastGoodCopyWithoutWaiting) {
    PlayTwoLevels();
    const fs::path file = PathOf(Preferences::FILE_NAME);
    const std::pair<const char*, std::function<void()>> things[] = {
        {"a folder", [&] { fs::create_directory(file); }},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
        {"a link to nowhere", [&] { fs::create_symlink(folder / "absent", file); }},
    };
    for (const auto& [thing, make] : things) {
        SCOPED_TRACE(thing);
        WriteDisk({std::nullopt, saved.lastGood});
        make();
        ExpectThePlayerBack(false);
        EXPECT_TRUE(log.Has(file.string() + (thing == things[2].first ? ": No such file" : " is not a regular file")));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }

    // Mode 000 keeps out all but root, which gives up that right for the run.
    WriteDisk(saved);
    fs::permissions(file, fs::perms::none);
    const fs::path program = Assets::ProgramFolder().parent_path() / "bin" / "minigolf-drive";
    const std::string command = fmt::format(
        R"(printf '{{"do":"network","on":false}}\n{{"do":"step","seconds":2}}\n{{"do":"look"}}\n' | {} '{}' )"
        R"(--data-dir '{}' 2>'{}')",
        geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search" : "", program.string(),
        (folder / "phone").string(), (folder / "drive.log").string());
    std::vector<std::string> lines;
    std::FILE* output = popen(command.c_str(), "r");
    for (char line[1 << 16]; std::fgets(line, sizeof line, output);) lines.emplace_back(line);
    EXPECT_EQ(pclose(output), 0);
    EXPECT_THAT(Files::Read(folder / "drive.log").value_or(""),
                testing::HasSubstr("Can't read " + file.string() + ": Permission denied"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Json::Parse(lines.back())["record"]["UserId"], userId);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files::Read(file), saved.file);
}

// Both copies damaged, the file beyond use and its last good copy cut behind the id: the copy still names the player.
TEST_F(SaveDamageTest, BothCopiesDamagedStillNameThePlayer) {
    PlayTwoLevels();
    const fs::path file = PathOf(Preferences::FILE_NAME);
    const std::string cutGood = saved.lastGood->substr(0, IdOnDisk().second + 40);
    const std::string cutFile = saved.file->substr(0, saved.file->find("gameData") + 100);
    const std::pair<const char*, std::function<void()>> things[] = {
        {"a folder", [&] { fs::create_directory(file); }},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
        {"missing", [] {}},
        {"cut in the entry before the record", [&] { Files::Write(file, cutFile); }},
    };
    for (const auto& [thing, make] : things) {
        SCOPED_TRACE(thing);
        WriteDisk({std::nullopt, cutGood});
        make();
        ExpectThePlayerBack();
    }
}

}  // namespace
}  // namespace Golf

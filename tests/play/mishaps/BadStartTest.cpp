// The real programs, started where they cannot work.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/Program.h"
#include "support/RawConnection.h"
#include "support/play/PlayTest.h"

namespace Golf {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using testing::HasSubstr;

// Runs the installed programs through the shell on the test's own folder and checks their exit
// code and last line. Some tests first play a game on that folder through PlayTest, so that the
// program meets a running game or an existing save.
class BadStartTest : public Testing::PlayTest {
protected:
    static constexpr const char* UNSEEN = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null";

    struct Outcome {
        int exitCode;
        std::vector<std::string> lines;
    };

    // `before` stands in the shell's line ahead of the program.
    Outcome Run(std::string_view before, std::string_view program, std::string_view arguments = "") const {
        // The arguments stand unquoted so that the shell splits them into words. Error output is
        // merged into the lines, and a program that hangs is ended after 40 seconds with exit code
        // 124, which ExpectLastWords doesn't accept.
        const std::string command = fmt::format("{} timeout 40 '{}' --data-dir '{}' {} 2>&1", before,
                                                (prefix / "bin" / program).string(), folder.path().string(), arguments);
        Outcome outcome;
        std::FILE* output = popen(command.c_str(), "r");
        // Each line keeps its newline, which matters to a test that compares whole lines.
        for (char line[4096]; std::fgets(line, sizeof line, output);) outcome.lines.emplace_back(line);
        const int status = pclose(output);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    // A code of 1 or 2 means that the program ended by its own decision; a crash or the time limit
    // gives another number. The assertion on empty output leaves this function before back() is
    // called on nothing.
    static void ExpectLastWords(const Outcome& outcome, const std::string& words) {
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2));
        ASSERT_FALSE(outcome.lines.empty());
        EXPECT_THAT(outcome.lines.back(), testing::AllOf(testing::StartsWith("minigolf"), HasSubstr(words)));
    }

    static void ExpectOneLine(const Outcome& outcome, const std::string& words) {
        ExpectLastWords(outcome, words);
        EXPECT_THAT(outcome.lines, testing::SizeIs(1));
    }

    // A copy of the game that a test may damage. Answers the folder of its files.
    fs::path Install() {
        for (const char* part : {"bin/minigolf", "bin/minigolf-drive", "share"}) {
            fs::create_directories((installation / part).parent_path());
            fs::copy(prefix / part, installation / part, fs::copy_options::recursive);
        }
        // Run builds its path from the prefix, so from here on the test starts the copy. The
        // server isn't copied and can't be run after this.
        prefix = installation.path();
        return prefix / "share/minigolf";
    }

    // Leaves the game running, and with it its hold on the folder. A test that wants to start a
    // program there next has to call Quit first.
    std::string PlayAndSave() {
        Boot();
        Tap("PanelLoading.OnClickGuest");
        Step(5);
        return Saved();
    }
    std::string Saved() const { return Files::Read(folder / Preferences::FILE_NAME).value(); }

    fs::path prefix = Assets::ProgramFolder().parent_path();
    Testing::TempFolder installation;
};

TEST_F(BadStartTest, BadOptionIsOneLine) {
    for (const char* program : {"minigolf", "minigolf-drive", "minigolf-server"}) {
        ExpectOneLine(Run(UNSEEN, program, "--frobnicate"), "--frobnicate");
    }
    ExpectOneLine(Run(UNSEEN, "minigolf", "--size 5x"), "--size");
    ExpectOneLine(Run(UNSEEN, "minigolf", "--settings absent.json"), "absent.json");
    ExpectOneLine(Run(UNSEEN, "minigolf", "--scene Nowhere"), "Nowhere");
    ExpectOneLine(Run(UNSEEN, "minigolf", "--server nonsense"), "nonsense");
    ExpectOneLine(Run(UNSEEN, "minigolf-server", "--listen nonsense"), "--listen");
}

TEST_F(BadStartTest, NoDisplayIsOneLine) {
    // UNSEEN would provide an offscreen display, so these runs go without it and also drop
    // whatever the surrounding session has set.
    const char* bare = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER";
    ExpectOneLine(Run(bare, "minigolf"), "no display");
    ExpectOneLine(Run(fmt::format("{} DISPLAY=:9876", bare), "minigolf"), "no display");
}

TEST_F(BadStartTest, SecondGameOnTheSameFolderIsTurnedAway) {
    // The game isn't quit here, so it is the first one that the program finds on the folder.
    const std::string saved = PlayAndSave();
    ExpectOneLine(Run(UNSEEN, "minigolf"), "Another Minigolf is running");
    EXPECT_EQ(Saved(), saved);
}

TEST_F(BadStartTest, SecondServerOnTheSameFolderIsTurnedAway) {
    // Port 0 lets the system choose a free port, so the two servers can't clash over the address
    // and only the folder is left to refuse the second. Waiting for the first line makes sure that
    // the first server is up before the second starts.
    Testing::Program first("minigolf-server", {"--listen", "127.0.0.1:0", "--data-dir", folder.path().string()},
                           folder / "first.log");
    ASSERT_THAT(first.ReadLine(), testing::StartsWith("listening on"));
    ExpectOneLine(Run(UNSEEN, "minigolf-server", "--listen 127.0.0.1:0"),
                  "Another minigolf-server is running on " + folder.path().string());
}

TEST_F(BadStartTest, ServerOnAReadOnlyFolderNamesIt) {
    // Root writes to a read-only folder unless it gives up that right.
    const char* unprivileged = geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search" : "";
    // Once on a folder that no server has used, and once on one where a server has already started
    // and left its files.
    for (const bool isUsed : {false, true}) {
        if (isUsed) {
            Testing::Program("minigolf-server", {"--listen", "127.0.0.1:0", "--data-dir", folder.path().string()},
                             "/dev/null")
                .ReadLine();
        }
        fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
        ExpectOneLine(Run(unprivileged, "minigolf-server", "--listen 127.0.0.1:0"),
                      "Can't write to " + folder.path().string());
        // Given back at the end of each round, since the server of the next one has to write here.
        fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(BadStartTest, ServerSaysWhatItHoldsAndStopsAtOnceThoughItsFilesArePipes) {
    for (const char* file : {"remote-config.json", "more-games.json"}) {
        // Opening a pipe to read normally waits until someone opens it to write. Nobody does here,
        // so a server that simply opened these files would hang, at its start or at the request
        // below.
        ASSERT_EQ(mkfifo((folder / file).c_str(), 0600), 0);
    }
    Testing::Program server("minigolf-server", {"--listen", "127.0.0.1:0", "--data-dir", folder.path().string()},
                            folder / "server.log");
    const std::string greeting = server.ReadLine();
    EXPECT_THAT(server.Logged("minigolf-server: serving "),
                testing::ElementsAre("0 cloud accounts and 0 game-server accounts in the new " +
                                     (folder / "server.sqlite").string()));

    const Testing::RawConnection client(greeting.substr(greeting.find("http")));
    client.Write("GET /api/v1.0/games HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_THAT(client.Read(), HasSubstr("more-games.json is not a regular file"));

    using std::chrono::steady_clock;
    kill(server.id(), SIGTERM);
    const auto asked = steady_clock::now();
    // Zeroed because waitid with WNOHANG also returns 0 when the child is still running; si_pid
    // then stays 0 and the loop goes on. The loop gives up after 10 seconds, so a server that
    // never stops fails the test instead of blocking it.
    siginfo_t ended{};
    // Left to be reaped by its owner.
    while (waitid(P_PID, server.id(), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0 &&
           steady_clock::now() - asked < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ended.si_pid, server.id());
    EXPECT_LT(steady_clock::now() - asked, std::chrono::seconds(2));
}

TEST_F(BadStartTest, DiskThatTakesNothingIsOneLineAndKeepsTheSave) {
    PlayAndSave();
    // Ends the game before the program starts, which would otherwise be turned away as a second
    // game. The save is read after this, so it includes whatever quitting wrote.
    Quit();
    const std::string saved = Saved();
    // No test can count on the right to mount a disk, and root writes to a read-only folder.
    ExpectOneLine(Run(fmt::format("trap '' XFSZ; ulimit -f 0; {}", UNSEEN), "minigolf"), "Can't save to");
    EXPECT_EQ(Saved(), saved);
}

TEST_F(BadStartTest, MissingAssetIsNamedBeforeTheGameBegins) {
    const fs::path share = Install();
    for (const char* file : {"assets/courses/quest/77.json", "assets/texts/en/menu.json", "assets/sounds/coin.ogg",
                             "generated/art/effects/glow.png", "generated/fonts/Mplus1-Black.otf"}) {
        // One file is missing at a time, and it is put back below, so each message can only be
        // about the file of its own round.
        fs::rename(share / file, share / "aside");
        ExpectOneLine(Run(UNSEEN, "minigolf"), fs::path(file).filename());
        fs::rename(share / "aside", share / file);
    }
}

TEST_F(BadStartTest, BrokenAssetEndsTheGameWhenItIsRead) {
    const fs::path share = Install();
    const auto breaking = [&](const char* file, std::string_view before, const char* program) {
        const std::string sound = Files::Read(share / file).value();
        // Keeps the first hundredth of the file, so a file of 5000 bytes is cut to 50. It exists
        // and opens, and the damage shows only once its content is read.
        Files::Write(share / file, sound.substr(0, sound.size() / 100));
        // Other lines may come before the failure, such as the answers of minigolf-drive, so only
        // the last one is checked.
        ExpectLastWords(Run(before, program), fs::path(file).filename());
        Files::Write(share / file, sound);
    };
    for (const char* file : {"assets/settings.json", "assets/data/currencies.json", "assets/texts/en/menu.json",
                             "generated/art/app/icon.png", "generated/fonts/Mplus1-Black.otf"}) {
        breaking(file, UNSEEN, "minigolf");
    }
    PlayAndSave();
    Quit();
    // A course is read when its level opens, so the program is driven there: the commands are
    // piped in, first nine seconds of play and then level 2.
    breaking("assets/courses/quest/2.json", R"(printf '{"do":"step","seconds":9}\n{"do":"level","number":2}\n' |)",
             "minigolf-drive");
}

TEST_F(BadStartTest, NoSoundDeviceIsASilentGame) {
    const Outcome outcome = Run(R"(printf '{"do":"until","control":"PanelLoading.OnClickGuest"}
        {"do":"tap","control":"PanelLoading.OnClickGuest"}
        {"do":"until","scene":2,"timeout":30}\n' | ALSOFT_DRIVERS=none)",
                                "minigolf-drive", "--realtime");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.lines, testing::Contains(HasSubstr("the game stays silent")).Times(1));
    // One answer for each of the three commands, so the game went on to the scene asked for
    // without sound.
    EXPECT_THAT(outcome.lines, testing::Contains("{\"ok\":true}\n").Times(3));
}

}  // namespace
}  // namespace Golf

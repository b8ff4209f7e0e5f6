#include <sys/stat.h>

#include <span>

#include "play/menu/MenuTest.h"
#include "services/cloud/FirebaseManager.h"

namespace Golf {
namespace {

using StartUpTest = MenuTest;
using Services::GolfFirebase::FirebaseManager;

TEST_F(StartUpTest, GuestSignsInWithTheClockSetBackBeforeTheAccountWasMade) {
    StartAtHome();
    Restart(-24 * 60 * 60);
    EXPECT_EQ(FirebaseManager::instance().loginStatus, FirebaseManager::LoginStatus::Complete);
}

TEST_F(StartUpTest, SignInThatFailsAtOnceBringsTheButtonsBack) {
    Boot();
    UntilControl("PanelLoading.OnClickGuest");
    Step(1);
    Core::GameFlow::instance().SignUpByFacebook();
    FirebaseManager::instance().OnUserSingIn(false, "refused");
    EXPECT_TRUE(StepUntil([this] { return Shows("Play as guest"); }, 1));
}

// A pipe where the game keeps a file would hold it before its first screen, or at its quit, until somebody wrote to it.
TEST_F(StartUpTest, PipesInPlaceOfItsFilesAreReadAsDamagedFilesAndReplaced) {
    namespace fs = std::filesystem;
    StartAtHome();
    Quit();
    const char* read[] = {"notification-schedule.json", "notifications.bin", "installation.json",
                          "fetched-settings.json"};
    const char* appended[] = {"analytics/AppsFlyer.jsonl", "analytics/Facebook.jsonl", "analytics/Firebase.jsonl",
                              "analytics/Vanta.jsonl"};
    // The in-process server's, which the operator of a real one would give it.
    const char* served[] = {"server/remote-config.json", "server/more-games.json"};
    std::vector<fs::path> pipes;
    for (const std::span<const char*> names :
         {std::span<const char*>(read), std::span<const char*>(appended), std::span<const char*>(served)}) {
        for (const char* name : names) {
            pipes.push_back(folder / name);
            fs::remove(pipes.back());
            ASSERT_EQ(mkfifo(pipes.back().c_str(), 0600), 0) << name;
        }
    }

    Restart();
    Quit();
    for (const char* name : read) EXPECT_TRUE(log.Has((folder / name).string() + " is not a regular file")) << name;
    for (const char* name : appended) {
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
        EXPECT_TRUE(fs::is_fifo(folder / (name + std::string(".old")))) << name;
    }
    // As a damaged file would be, each is written anew once there is something to write.
    for (const char* name : {"notification-schedule.json", "notifications.bin", "installation.json"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
    }
    for (const char* name : served) fs::remove(folder / name);
    Restart();
    Quit();
    EXPECT_TRUE(fs::is_regular_file(folder / "fetched-settings.json"));
}

}  // namespace
}  // namespace Golf

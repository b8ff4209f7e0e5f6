/*
 * Makes every file write of the test's own process fail for a while and checks that the player is
 * warned, that a later save catches up and that the last good save survives quitting. A FullDisk
 * object works by its scope: the limit begins with it and ends at the closing brace.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "play/menu/MenuTest.h"

namespace Golf {
namespace {

// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to 0; with the hard one kept, the destructor may raise it
        // again without special rights.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes first, since a write over it with the default handler back would kill the
        // process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    // Initialized before the constructor's body runs, so the signal is already ignored when the
    // limit falls, and writes fail with an error instead.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
};

class FullDiskTest : public MenuTest {
protected:
    static constexpr const char* WARNING = "Your progress can't be saved";

    FullDiskTest() { StartAtHome(3); }

    void Earn(int amount) {
        coins().Add(amount);
        Step(1);
    }
};

TEST_F(FullDiskTest, PlayerIsWarnedInEverySceneUntilAllIsSaved) {
    const int before = coins().Value();
    {
        const FullDisk disk;
        Earn(7);
        EXPECT_TRUE(Shows(WARNING));
        Do(R"({"do":"level","number":2})");
        Tap("WindowPlayLevel.OnPressPlay");
        EXPECT_TRUE(Shows(WARNING));
    }
    // Taken after the block, as no picture could be written within it.
    Screenshot("save-warning");
    EXPECT_TRUE(StepUntil([this] { return !Shows(WARNING); }, 3));
    Restart();
    EXPECT_EQ(coins().Value(), before + 7);
}

TEST_F(FullDiskTest, QuittingLeavesTheLastGoodSave) {
    Earn(7);
    const auto saved = Files::Read(folder / Preferences::FILE_NAME);
    const int before = coins().Value();
    {
        const FullDisk disk;
        Earn(100);
        Quit();
    }
    EXPECT_EQ(Files::Read(folder / Preferences::FILE_NAME), saved);
    Restart();
    EXPECT_EQ(coins().Value(), before);
}

}  // namespace
}  // namespace Golf

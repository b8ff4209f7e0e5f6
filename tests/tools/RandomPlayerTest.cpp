/*
 * Lets a seeded random player loose on a fresh data folder and fails when it meets an error. The
 * journal outlives the player, so its last lines and the places seen can still be read afterwards.
 */
#include "soak/RandomPlayer.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace Soak {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

void Play(Journal& journal, std::uint64_t seed, double minutes) {
    const Testing::TempFolder folder;
    RandomPlayer(folder.path(), seed, journal).Play(minutes * 60);
}

class RandomPlayTest : public testing::TestWithParam<int> {};

TEST_P(RandomPlayTest, MeetsNoErrorAndNoDeadEnd) {
    Journal journal(false);
    ASSERT_NO_THROW(Play(journal, GetParam(), 10)) << journal.LastLines();
    EXPECT_GT(journal.places().size(), 40u) << "the player hardly gets anywhere";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2, 3));

TEST(RandomPlayerTest, SameSeedPlaysTheSameGame) {
    const auto placesSeen = [] {
        Journal journal(false);
        Play(journal, 4, 4);
        return journal.places();
    };
    // Each call has its own journal and folder, so only the seed links the two runs.
    EXPECT_EQ(placesSeen(), placesSeen());
}

TEST(RandomPlayerTest, FailsOnAnUncaughtError) {
    Journal journal(false);
    // Logged before the play begins, yet the player must still pick it up and throw it as a
    // Failure.
    Log::Fault(std::runtime_error("planted"));
    EXPECT_THAT([&] { Play(journal, 1, 1); }, ThrowsMessage<Failure>(HasSubstr("planted")));
}

}  // namespace
}  // namespace Soak

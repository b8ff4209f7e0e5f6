/*
 * Lets the bot play each course from 201 to 224 under ten random seeds, and requires at least nine
 * rounds in time.
 */
#include "course/data/CourseFile.h"
#include "engine/core/Random.h"
#include "engine/storage/Assets.h"
#include "play/battle/BattlePlayTest.h"

namespace Golf::Battle {
namespace {

constexpr int FIRST_COURSE = 201;
constexpr int COURSE_COUNT = 24;
constexpr int SEEDS = 10;

class BotCoursesTest : public BattlePlayTest, public testing::WithParamInterface<int> {};

TEST_P(BotCoursesTest, TheBotHolesOutInTimeNineTimesInTen) {
    const auto course = Assets::Load<World::TrackData>(World::CourseFile::AssetName("Battle", GetParam()));
    std::vector<float> times;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        // Seeded before the bot is met, so that a failing round can be repeated by its number.
        Random::Seed(seed);
        MeetBotOn(course);
        ASSERT_TRUE(StepUntil([] { return battle().OpponentPlayer->IsFinished(); }, arena().LevelTimeLimit + 1));
        // A round that ran out on this side's clock leaves no time behind, so the size of the list
        // is the count of successes.
        if (!mine().IsTimeUp) times.push_back(theirs().TimePlayed());
        battle().EndMatch();
    }
    RecordProperty("seconds", fmt::format("{:.0f}", fmt::join(times, " ")));
    EXPECT_GE(std::ssize(times), SEEDS - 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BotCoursesTest, testing::Range(FIRST_COURSE, FIRST_COURSE + COURSE_COUNT),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Golf::Battle

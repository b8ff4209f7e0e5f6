/*
 * Checks how courses are looked up, drawn and replaced in the catalogue, and how a bot's candidate
 * moves are chosen. Most tests use a small catalogue filled by the fixture and compare course
 * numbers, which keep both order and repeats visible. One test reads the shipped catalogue
 * instead, and the bot test needs none.
 */
#include "course/data/TracksContainer.h"

#include "course/track/TrackTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TracksContainerTest : public EngineTest {
protected:
    TracksContainerTest() {
        for (int num : {1, 2, 3, 201, 202}) catalogue.Put(PackOfCourse(num), {.num = num});
    }

    static std::vector<int> Numbers(const TrackList& tracks) {
        std::vector<int> numbers;
        for (const TrackTemplatePtr& track : tracks) numbers.push_back(track->num());
        return numbers;
    }

    TracksContainer catalogue;
};

TEST_F(TracksContainerTest, ALookUpInAPackFailsAndOneByNumberFallsBack) {
    EXPECT_EQ(catalogue.GetTrackByID("Battle", 202)->num(), 202);
    EXPECT_FALSE(catalogue.GetTrackByID("Battle", 2));
    EXPECT_TRUE(log.Has("[TRACK GENERATOR] Can't find track prefab with ID = 2 inside pack = Battle"));
    EXPECT_FALSE(catalogue.GetTrackByID("Arena", 1));
    EXPECT_TRUE(log.Has("[TRACK GENERATOR] Can't find track pack with ID = Arena"));

    // The unknown 999 is replaced by course 1, while the order and the repeated 202 are kept. An
    // empty catalogue has nothing to fall back on and gives an empty list.
    EXPECT_THAT(Numbers(catalogue.GetTracksListByID({202, 999, 202})), ElementsAre(202, 1, 202));
    EXPECT_THAT(Numbers(*catalogue.GetTracksFromPack(7)), ElementsAre(201, 202));
    EXPECT_THAT(TracksContainer().GetTracksListByID({1}), IsEmpty());
}

TEST_F(TracksContainerTest, ADrawHasNoRepeatsAndAShortDefaultListRepeatsItsLast) {
    std::set<std::vector<int>> orders;
    // The set collects the orders that turn up. If both are equally likely, the chance that 30
    // draws miss one is about 1 in 500 million.
    for (int i = 0; i < 30; ++i) orders.insert(Numbers(catalogue.GetRandomTracks(2, "Battle")));
    EXPECT_THAT(orders, ElementsAre(ElementsAre(201, 202), ElementsAre(202, 201)));
    EXPECT_THAT(catalogue.GetRandomTracks(-1, "Battle"), IsEmpty());
    EXPECT_THAT(catalogue.GetRandomTracks(3, "Battle"), IsEmpty());
    // The two refused draws above leave one such line between them.
    EXPECT_EQ(log.Count("[TRACK GENERATOR] Can't find track pack = Battle"), 1);

    // Four are asked for and the pack has two, so 202 fills the remaining places.
    EXPECT_THAT(catalogue.GetDefaultTracksID("Battle", 4), ElementsAre(201, 202, 202, 202));
    EXPECT_THAT(catalogue.GetDefaultTracksID("Arena", 4), IsEmpty());
}

TEST_F(TracksContainerTest, TheShippedLevelsComeInOrderAndAnyCanBeReplaced) {
    TracksContainer& shipped = TracksContainer::instance();
    // Taken before the replacement, to show afterwards that the new course took the old one's
    // place and was not added beside it.
    const std::vector<int> numbers = Numbers(*shipped.GetTracksFromPack("Quest"));
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_EQ(shipped.GetTrackByID("Quest", 2)->data().num, 2);

    shipped.Put("Quest", {.trackName = "Trial", .num = 2});
    EXPECT_EQ(shipped.GetTrackByID(2)->data().trackName, "Trial");
    EXPECT_EQ(Numbers(*shipped.GetTracksFromPack("Quest")), numbers);
}

TEST_F(TracksContainerTest, TheBotsCandidatesAreTheNearShotsToppedUpWithTheNextNearest) {
    // Indexed by the number of near moves. The far ones added are half of what is missing to
    // seven, rounded down: 3 near moves get 2 more and make 5, while 6 get none.
    const size_t EXPECTED[] = {3, 4, 4, 5, 5, 6, 6, 7};
    for (size_t near = 0; near < std::size(EXPECTED); ++near) {
        Battle::BotLevelData bot;
        // Far moves go in from the farthest to the nearest, so the sorted result cannot come from
        // the order of adding.
        for (int far = 9; far > 0; --far) bot.AddMove({0.5f, 0, {far, 0, 0}, "Far"});
        for (size_t i = 0; i < near; ++i) bot.AddMove({0.5f, 0, {0.01f * i, 0, 0}, "Near"});
        const std::vector<Battle::BotMove> moves = bot.TryGetPossibleMoves("Any", {});
        EXPECT_EQ(moves.size(), EXPECTED[near]);
        EXPECT_TRUE(std::ranges::is_sorted(moves, {}, &Battle::BotMove::Distance));
        // A near move comes first with a chance of 20 whenever there is one; a far move at the
        // front has 1.
        EXPECT_EQ(moves.front().Chance(), near > 0 ? 20 : 1);
    }
}

}  // namespace
}  // namespace Testing

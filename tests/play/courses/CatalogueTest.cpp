/*
 * Judges the shipped courses as a set, without playing them. The fixture reads levels and battle
 * courses afresh for each test, and the tests count skins, items, quests and gifts over them or
 * compare courses with each other. Win rates are taken from the stored proofs, so a course without
 * a proof breaks the tests that use them.
 */
#include <gmock/gmock.h>

#include "course/data/CourseFile.h"
#include "course/powerups/PowerUpsManager.h"
#include "courses/Shipped.h"
#include "courses/Workshop.h"
#include "courses/proof/Solver.h"

namespace Courses {
namespace {

// What the courses must be as a whole. What each must be by itself is WorkshopTest's.
class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() {
        // MeanWinPercent looks for level n at index n - 1, which holds only while the numbers run
        // from 1 in order and without gaps.
        for (const int num : Shipped::Numbers({"1-200"})) levels.push_back(*Shipped::Read(num));
        for (const int num : Shipped::Numbers({"201-999"})) arenas.push_back(*Shipped::Read(num));
    }

    static std::vector<ItemOnTrackData> ItemsOf(const TrackData& course) {
        std::vector<ItemOnTrackData> items;
        for (const TrackPartData& part : course.parts) {
            items.insert(items.end(), part.pickUps.begin(), part.pickUps.end());
            items.insert(items.end(), part.obstacles.begin(), part.obstacles.end());
        }
        return items;
    }
    // Gives the first match only, in the order of the parts and with pick-ups before obstacles. A
    // second gift on a level would go unseen.
    static std::optional<ItemOnTrackData> Find(const TrackData& course, std::string_view id) {
        for (const ItemOnTrackData& item : ItemsOf(course)) {
            if (item.id == id) return item;
        }
        return std::nullopt;
    }
    // Both ends are included, so levels 1 to 13 are divided by 13.
    double MeanWinPercent(int first, int last) const {
        double sum = 0;
        for (int num = first; num <= last; ++num) sum += Proof::Read(levels[num - 1]).value().casualWinPercent;
        return sum / (last - first + 1);
    }

    Workshop workshop;
    std::vector<TrackData> levels;
    std::vector<TrackData> arenas;
};

TEST_F(CatalogueTest, FourWorldsOfLevelsAndBattleCoursesInEverySkin) {
    ASSERT_EQ(levels.size(), 130u);
    ASSERT_EQ(arenas.size(), 24u);
    using enum TrackSkinType;
    const std::array worlds{Grass, Sand, Canyon, Snow};
    // A world spans 40 levels: level 40 gives 39 / 40 = 0, Grass, and level 41 gives 1, Sand. The
    // last world, Snow, begins at 121 and holds only ten.
    for (const TrackData& level : levels) EXPECT_EQ(level.skin, worlds[(level.num - 1) / 40]) << level.num;
    for (const TrackSkinType skin : worlds) EXPECT_GE(std::ranges::count(arenas, skin, &TrackData::skin), 4);
}

TEST_F(CatalogueTest, EveryKindOfItemIsOnFiveLevels) {
    for (const char* id :
         {"Rhomb", "Sphere", "DirectionalPlatform", "Spike_1", "Spike_2", "Spike_3", "Teleport", "Door", "Key", "Sand",
          "Ice", "Water", "JumpPlatform", "Gate", "Slider", "Swinger", "Spinner", "Hits"}) {
        EXPECT_GE(std::ranges::count_if(levels, [&](const auto& level) { return Find(level, id).has_value(); }), 5)
            << id;
    }
}

TEST_F(CatalogueTest, EveryKindOfQuestOccurs) {
    using enum Quest::Type;
    const std::pair<Quest::Type, int> kinds[] = {{Coins, Quest::EVERY_COIN},
                                                 {Coins, Quest::NO_COIN},
                                                 {Hits, Quest::HOLE_IN_ONE},
                                                 {Hits, Quest::LAST_HIT},
                                                 {Hits, 3},
                                                 {UsePowerUps, 0},
                                                 {UsePowerUps, 1},
                                                 {UsePowerUps, 2},
                                                 {UsePowerUps, 3},
                                                 {DontFlyOut, 0},
                                                 {DontTouchCrystals, 0},
                                                 {DontDrown, 0}};
    for (const auto& kind : kinds) {
        // Type and value are compared as a pair, so a Hits quest with another value does not stand
        // in for the one looked for.
        const auto kindOf = [](const TrackData& level) { return std::pair(level.quest.type, level.quest.value); };
        EXPECT_GE(std::ranges::count(levels, kind, kindOf), 1) << static_cast<int>(kind.first) << ", " << kind.second;
    }
}

TEST_F(CatalogueTest, AboutOneLevelInFiveHasAGift) {
    const auto gifts = std::ranges::count_if(levels, [](const auto& level) { return Find(level, "Gift").has_value(); });
    // A fifth of 130 is 26, and the margin lets 19 to 33 pass.
    EXPECT_NEAR(gifts, 26, 7);
}

TEST_F(CatalogueTest, APowerUpArrivesAsAGiftAndGiftsPayForAllItsQuests) {
    for (const PowerUpData& powerUp : PowerUpsManager::LoadCatalogue()) {
        const int id = static_cast<int>(powerUp.id);
        int stock = 0;
        for (const TrackData& level : levels) {
            const std::optional<ItemOnTrackData> gift = Find(level, "Gift");
            const bool isGiven = gift && gift->variant == id;
            // With an unlock level of 5, levels 1 to 5 must not give this power-up and level 6
            // must. Later levels may do either.
            if (level.num <= powerUp.unlockLevel + 1) {
                EXPECT_EQ(isGiven, level.num == powerUp.unlockLevel + 1) << level.num;
            }
            // An amount below one still counts as one. The gift is added before the quest is
            // charged, so a level's gift may pay for its own quest.
            stock += isGiven ? std::max(gift->amount, 1) : 0;
            // Quest values count from zero and power-up ids from one, so value 0 uses up the
            // power-up with id 1.
            stock -= level.quest.type == Quest::Type::UsePowerUps && level.quest.value + 1 == id;
            ASSERT_GE(stock, 0) << powerUp.titleName << " on level " << level.num;
        }
    }
}

TEST_F(CatalogueTest, NoTwoCoursesShareBothLayoutAndObstaclesOrAName) {
    std::map<std::string, int> shapes;
    std::map<std::string, int> names;
    for (const auto* pack : {&levels, &arenas}) {
        // Taken by value on purpose of the next line: clearing the pick-ups must not touch the
        // fixture's courses.
        for (TrackData course : *pack) {
            for (TrackPartData& part : course.parts) part.pickUps.clear();
            // Only the parts are written, so courses that differ just in number, name, skin or
            // pick-ups come out as the same shape.
            const std::string shape = CourseFile::WriteCompact({.parts = course.parts});
            // The first course with a shape keeps its entry. A later one gets that course's number
            // back, and the failed comparison names both.
            EXPECT_EQ(shapes.try_emplace(shape, course.num).first->second, course.num);
            EXPECT_EQ(names.try_emplace(course.trackName, course.num).first->second, course.num) << course.trackName;
        }
    }
}

TEST_F(CatalogueTest, TheCasualPlayerMostlyWinsAndLessOftenTowardsAWorldsEnd) {
    for (const TrackData& level : levels) {
        EXPECT_GE(Proof::Read(level).value().casualWinPercent, level.num <= 10 ? 90 : 50) << level.num;
    }
    for (const auto& [first, last] : {std::pair{1, 40}, {41, 80}, {81, 120}, {121, 130}}) {
        // For 40 levels a third is 13, which sets 1 to 13 against 28 to 40. For the last ten it is
        // 3, which sets 121 to 123 against 128 to 130.
        const int third = (last - first + 1) / 3;
        EXPECT_GT(MeanWinPercent(first, first + third - 1), MeanWinPercent(last - third + 1, last)) << first;
    }
}

}  // namespace
}  // namespace Courses

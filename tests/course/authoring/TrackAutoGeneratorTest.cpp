/*
 * Checks how the generator strings bundles of parts into a course. The fixture supplies one start
 * and one finish bundle, and each test offers the bundles that go between them. GenerateAllBundles
 * is used where the exact course matters, GenerateRandomTrack where rules must hold whatever is
 * drawn. Results are read from the bundle ids, the track's parts and decorations, or the log.
 */
#include "course/authoring/TrackAutoGenerator.h"

#include "course/track/Decoration.h"
#include "course/track/TrackTest.h"

namespace Testing {
namespace {

using enum TrackPartType;
using testing::ElementsAre;

class TrackAutoGeneratorTest : public TrackTest {
protected:
    TrackAutoGeneratorTest() {
        // With a single candidate at either end, the ends of a course do not depend on chance.
        generator.bundlesStart = {BundleTemplate::FromPlan({"start", Start}, "start")};
        generator.bundlesFinish = {BundleTemplate::FromPlan({"finish", Finish}, "finish")};
    }

    BundleTemplate& Offer(BundleTraits traits, std::string_view plan = "line 1") {
        // The reference leads into the generator's database, so a change made through it, as the
        // scenery test does, must come before generation.
        return generator.bundlesDatabase.emplace_back(BundleTemplate::FromPlan(std::move(traits), plan));
    }

    std::vector<std::string> Placed() const {
        std::vector<std::string> ids;
        for (TrackPartsBundle* bundle : generator.bundlesGenerated) ids.push_back(bundle->id);
        return ids;
    }

    TrackAutoGenerator generator{track};
};

TEST_F(TrackAutoGeneratorTest, BundlesJoinAsIfTheyHadBeenPlannedTogether) {
    Offer({"ramp"}, "up; line 1");
    Offer({"turn", TurnLeft}, "left; down");
    generator.GenerateAllBundles();

    const TrackData planned = CoursePlan::Compile("start; up; line 1; left; down; finish");
    // Stops the test on a mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(track.parts.size(), planned.parts.size());
    for (size_t i = 0; i < planned.parts.size(); ++i) {
        EXPECT_TRUE(IsAt(track.parts[i]->transform().position(), planned.parts[i].transform.localPosition));
    }
    EXPECT_EQ(track.finishHole->parentPart->gameObject().name, "[TrackPart 6] Finish");
    // Part 3 is the line that ends the first bundle. The second bundle continues from it, so
    // nothing may close off its front.
    EXPECT_FALSE(Part(3).bounds->hasFront());
    EXPECT_EQ(generator.CheckTrackForOverlap(), 0);

    generator.RemoveTrack();
    // The removal is given a frame to take effect before the parts' parent is checked.
    StepFrames();
    EXPECT_TRUE(track.parentParts().children().empty());
}

TEST_F(TrackAutoGeneratorTest, RepeatTurnAndSkinRulesHold) {
    Offer({"any"});
    Offer({"apart", Line, RepeatType::One});
    Offer({"once", Line, RepeatType::SingleAtTrack});
    Offer({"turn", TurnRight}, "right");
    Offer({.id = "snowy", .skinType = TrackSkinType::Snow});
    generator.SkinType = TrackSkinType::Sand;
    // The amount counts the start and finish too, which leaves ten places for the offered bundles.
    generator.BundlesAmount = 12;
    generator.BundlesWithTurnMax = 1;

    // One draw could keep the rules by luck, so ten courses are tried.
    for (int i = 0; i < 10; ++i) {
        generator.GenerateRandomTrack();
        const std::vector<std::string> ids = Placed();
        ASSERT_EQ(ids.size(), 12u);
        EXPECT_EQ(ids.back(), "finish");
        EXPECT_LE(std::ranges::count(ids, "once"), 1);
        EXPECT_LE(std::ranges::count(ids, "turn"), 1);
        EXPECT_EQ(std::ranges::count(ids, "snowy"), 0);
        // Looks for two "apart" bundles in a row. The bundle may come back later in the course,
        // just not directly after itself.
        EXPECT_TRUE(std::ranges::search_n(ids, 2, "apart").empty());
    }
}

TEST_F(TrackAutoGeneratorTest, ACourseThatRunsOutOfBundlesStillGetsItsFinish) {
    Offer({"once", Line, RepeatType::SingleAtTrack});
    generator.GenerateRandomTrack();
    // With its one bundle used up, the generator must go on to the finish and not stop or repeat
    // "once".
    EXPECT_THAT(Placed(), ElementsAre("start", "once", "finish"));
}

TEST_F(TrackAutoGeneratorTest, SceneryIsSwappedForTheSkinsOwnOfTheSameSize) {
    Offer({"view"}).decorations = {{"GrassBig0", {{2, 0, 0}, {}, Vec3(1), true}}};
    generator.SkinType = TrackSkinType::Snow;
    generator.GenerateAllBundles();

    ASSERT_EQ(track.decorations.size(), 1u);
    // Only the skin and the size are fixed; which of the big snow pieces is taken stays open.
    EXPECT_THAT(track.decorations[0]->id(), testing::StartsWith("SnowBig"));
    // The decoration's place is relative to its bundle, which begins at z = -0.6, where the start
    // ends.
    EXPECT_TRUE(IsAt(track.decorations[0]->transform().position(), {2, 0, -0.6f}));
}

TEST_F(TrackAutoGeneratorTest, ACourseThatRunsIntoItselfIsReported) {
    // The line covers z from -0.6 to -1.8. Three lefts of 1.2 each lead round and back towards -x
    // at z = -1.2, so the finish, the sixth part, lands on the line, the second.
    Offer({"loop", TurnLeft}, "line 1.2; left; left; left");
    generator.GenerateAllBundles();
    EXPECT_TRUE(log.Has("[Track] Overlaps found: [TrackPart 2] Line -> [TrackPart 6] Finish/UnderGround"));
}

}  // namespace
}  // namespace Testing

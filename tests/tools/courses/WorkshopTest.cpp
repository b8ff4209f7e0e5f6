/*
 * Holds the shipped courses, plans and bundles, and a set of small plans, against the workshop's
 * check, which returns a list of faults that is empty for a sound course. Much of the input is
 * shipped data, so a change to a course or plan file can fail these tests without a change in
 * code.
 */
#include "courses/Workshop.h"

#include <gmock/gmock.h>

#include "course/authoring/TrackAutoGenerator.h"
#include "course/authoring/plan/CoursePlan.h"
#include "course/data/CourseFile.h"
#include "courses/Shipped.h"
#include "engine/storage/Assets.h"

namespace Courses {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class WorkshopTest : public testing::Test {
protected:
    Workshop workshop;
};

TEST_F(WorkshopTest, EveryShippedCourseIsSound) {
    for (int num : Shipped::Numbers({})) {
        const TrackData course = *Shipped::Read(num);
        EXPECT_EQ(course.num, num);
        EXPECT_THAT(workshop.Check(course), IsEmpty()) << num;
        // Counts the coins anew on the built course, so a stored count that no longer fits shows
        // up.
        EXPECT_EQ(workshop.Build(course).UpdateCoinsCount(), course.coinsCount) << num;
    }
}

TEST_F(WorkshopTest, EveryPlanHasBeenBuilt) {
    // The other fields keep their defaults here, so two courses compare equal when their parts do,
    // whatever else differs.
    const auto partsOf = [](const TrackData& course) { return CourseFile::WriteCompact({.parts = course.parts}); };
    for (const std::string& file : Assets::List("courses/plans")) {
        for (const CoursePlan& plan : CoursePlan::Parse(Assets::Read(file), file)) {
            // A plan whose course was never built gives an empty optional, which fails the
            // expectation below before it is dereferenced.
            const std::optional<TrackData> shipped = Shipped::Read(plan.course.num);
            EXPECT_TRUE(shipped && partsOf(*shipped) == partsOf(plan.course))
                << "run minigolf-courses build " << plan.course.num;
        }
    }
}

TEST_F(WorkshopTest, EveryItemOfThePlanLanguageHasATemplate) {
    EXPECT_THAT(workshop.Check(CoursePlan::Compile(R"(
        start; room 6x6: coin 0,1; gift 1,1 laser; extra 2,1; key -1,1; rhomb -2,1; bumper 0,2; pad 1,2 red; jump 2,2
        crystal -1,2; crystal -2,2 2; crystal 0,3 3; teleport 1,3 a in; teleport 2,3 a out; gate -1,3; slider -2,3
        swinger 0,4; spinner 1,4; sand 2,4 1x1; ice -1,4 1x1; water -2,5 1x1
        line 1: door 0.5; finish)")),
                IsEmpty());
}

TEST_F(WorkshopTest, TheCheckFindsEachKindOfFault) {
    // Each plan must yield exactly one fault, so the rest of it has to be sound. In the first,
    // three left turns lead back over the start, and the finish, as part 5, lands on part 1.
    for (const auto& [plan, fault] : {
             std::pair{"start: coin 0,1; left; left; left; finish",
                       "[TrackPart 1] Start overlaps [TrackPart 5] Finish"},
             {"start: coin 0,1 0.48,1; finish", "Start: Coin 2 is off the floor"},
             {"start; right: coin -0.4,1; finish", "TurnRight: Coin 1 is off the floor"},
             {"start; line 2: wall -0.3,1 0.3,1; coin 0,1; finish", "Coin 1 is off the floor or too near a wall"},
             {"start: coin 0,1; up 2: hole 0,1; finish", "the hole is on a slope"},
             {"start: coin 0,1; up: water; finish", "Water must lie level"},
             {"start: coin 0,1; finish: ice", "too near the hole"},
             {"start: coin 0,1; teleport 0.3,1 a; finish", "teleport 'a' is not a pair"},
             {"start: coin 0,1; door 1.1 red; finish", "door 'red' has no key"},
             {"quest nodrown; start; finish", "the quest is about Water"},
             {"course 201\nstart; finish", "needs coin packs"},
             {"course 201\nstart: coin 0,1 pack=1; line 17; finish", "from the start, over 17"},
         }) {
        EXPECT_THAT(workshop.Check(CoursePlan::Compile(plan)), testing::ElementsAre(HasSubstr(fault))) << plan;
    }
}

TEST_F(WorkshopTest, EveryShippedBundleMakesASoundCourse) {
    TrackAutoGenerator shelf(workshop.Build(CoursePlan::Compile("start; finish")));
    shelf.LoadShippedBundles();
    ASSERT_FALSE(shelf.bundlesDatabase.empty());
    for (const BundleTemplate& bundle : shelf.bundlesDatabase) {
        TrackConstructor& track = workshop.Build(CoursePlan::Compile("quest ace; start; finish"));
        TrackAutoGenerator generator(track);
        generator.LoadShippedBundles();
        // Narrowing the list after loading makes GenerateAllBundles work with this bundle alone,
        // so a fault can be laid at its door.
        generator.bundlesDatabase = {bundle};
        generator.GenerateAllBundles();
        TrackEditor editor(track);
        editor.UpdateParts();
        // The check is given a copy of track.data, so the generated parts have to be saved into it
        // first.
        editor.SaveDataChanges();
        EXPECT_THAT(workshop.Check(TrackData(track.data)), IsEmpty()) << bundle.id;
    }
}

}  // namespace
}  // namespace Courses

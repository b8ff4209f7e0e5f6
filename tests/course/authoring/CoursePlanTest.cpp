/*
 * Checks how written course plans become track records and built courses. Some tests compile a
 * plan and inspect its records, others load it and look at the objects in the world, and faulty
 * plans must raise an error that names file and line. The expected positions follow from a start
 * that reaches from z = 0.6 to z = -0.6, with each later part beginning where the one before it
 * ends.
 */
#include "course/authoring/Footprint.h"
#include "course/camera/HomeView.h"
#include "course/track/Decoration.h"
#include "course/track/TrackTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using CoursePlanTest = TrackTest;

TEST_F(CoursePlanTest, PartsLieWhereTheChainItselfWouldPutThem) {
    const TrackData planned = CoursePlan::Compile("start; up; left; down; right square; right bevel; line 2; finish");
    for (const TrackPartData& record : planned.parts) {
        const Transform& chained = Add(record.id).transform();
        EXPECT_TRUE(IsAt(record.transform.localPosition, chained.position())) << record.id;
        // Directions are compared instead of angles, because different Euler angles can describe
        // the same rotation.
        EXPECT_TRUE(IsAt(Euler(record.transform.localEulerAngles) * Axis::FORWARD, chained.forward())) << record.id;
        EXPECT_TRUE(record.sides.empty()) << record.id;
    }
}

// The course sets off along -z, so the player's right is -x.
TEST_F(CoursePlanTest, PointsAndAnglesAreSeenFromWhereTheBallComesIn) {
    Load("start; right: coin 0.3,0.2; bumper 0,0.4 yaw=90; up 2 0.5: coin -0.2,1.5; bumper 0,1; finish");
    // The turn begins at z = -0.6, where the start ends. The coin lies 0.2 further in, at z =
    // -0.8, and 0.3 to the right, at x = -0.3.
    EXPECT_TRUE(IsAt(Part(2).pickUps[0]->transform().position(), {-0.3f, 0.1f, -0.8f}));
    // Without a yaw, the reverse of a bumper's forward points along the course. Here yaw=90 turns
    // it to the player's right.
    EXPECT_TRUE(IsAt(-Part(2).obstacles[0]->transform().forward(), Axis::LEFT));
    // The ramp starts at x = -0.6 and runs along -x, so 1.5 in gives x = -2.1. Left is now -z,
    // which takes the coin from the centre line at -1.2 to -1.4. The ramp rises 0.5 over 2, so the
    // ground there is at 0.375, and the coin floats 0.1 above it.
    EXPECT_TRUE(IsAt(Part(3).pickUps[0]->transform().position(), {-2.1f, 0.475f, -1.4f}));
    // On a ramp the bumper tilts with the ground: 4 along to 1 up is the slope of 2 to 0.5.
    EXPECT_TRUE(IsAt(-Part(3).obstacles[0]->transform().forward(), Normalized(Vec3(-4, 1, 0))));
    EXPECT_TRUE(IsAt(track.finishHole->transform().position(), {-3.35f, 0.6f, -1.2f}));
}

TEST_F(CoursePlanTest, SettingsAndPacksReachTheRecord) {
    const auto plans = CoursePlan::Parse(R"(
        course 81 Mesa: the top  # a comment
        idea Up; then down.
        hits 4; quest use shield energy=2
        start: arc 0,0 0.3,0.5 0,1 n=3
        course 202
        start: coin 0.1,0.6 pack=1,3; ring 0,0.6 0.3 pack=3)",
                                         "test");
    ASSERT_EQ(plans.size(), 2u);
    const TrackData& level = plans[0].course;
    // The name keeps its colon but loses the comment and the spaces before it. The idea below
    // likewise keeps its semicolon, which elsewhere separates statements.
    EXPECT_EQ(level.trackName, "Mesa: the top");
    EXPECT_EQ(plans[0].idea, "Up; then down.");
    EXPECT_EQ(level.skin, TrackSkinType::Canyon);
    EXPECT_EQ(ToJson(level.quest).Dump(), R"({"type":2,"value":2,"reward":{"id":2,"Value":2}})");
    EXPECT_EQ(plans[0].startHits, 4);
    EXPECT_FALSE(plans[0].scoreMax);
    // The middle coin of three sits on the arc's middle point, 0.3 right and 0.5 in. Seen from the
    // centre of the start, that is x = -0.3 and z = 0.6 - 0.5 = 0.1.
    EXPECT_TRUE(IsAt(level.parts[0].pickUps[1].transform.localPosition, {-0.3f, 0.1f, 0.1f}));

    // Plans count packs from 1, the record from 0. The coin is in packs 1 and 3 and the ring in
    // pack 3, so the second pack stays empty and the third holds the coin and six of the ring.
    const auto& packs = plans[1].course.parts[0].pickUps.at(0).packs;
    EXPECT_EQ(packs.at(1).coins.size(), 0u);
    EXPECT_EQ(packs.at(2).coins.size(), 7u);
}

TEST_F(CoursePlanTest, AMistakeIsReportedWithItsLine) {
    for (const auto& [line, message] : {
             // The first pair fixes the element type, and the bare braces after it follow that
             // type.
             std::pair{"lane 2", "lane: there is no such statement"},
             {"line two", "'two' is not a number"},
             {"line nan", "'nan' is not a number"},
             {"line 2 wide=2", "there is no option 'wide'"},
             {"line 0", "a part measures from"},
             {"line 2 x=1", "does not meet the part before it"},
             {"left tight", "'tight' is not one of round, square, bevel"},
             {"coins 0,1", "an argument is missing"},
             {"hole 0,1 2", "unexpected '2'"},
             {"exit left of=yard", "no part so far has as=yard"},
             {"line 1; line 1; join tee", "this one ends at 0.00,3.20 of 'tee'"},
             {"start", "begins with its one 'start'"},
         }) {
        EXPECT_THAT([line = line] { CoursePlan::Parse(fmt::format("course 1\nstart as=tee\n{}", line), "a.plan"); },
                    testing::ThrowsMessage<PlanError>(testing::AllOf(HasSubstr("a.plan:3: "), HasSubstr(message))));
    }
}

TEST_F(CoursePlanTest, ScenerySurroundsTheCourseAndNoLandmarkStandsBetweenItAndTheCamera) {
    // The direction in which the home camera looks. The projection below divides by its y, so it
    // must not be level.
    const Vec3 sight = Euler(HomeView::PITCH, HomeView::YAW, 0) * Axis::FORWARD;
    for (int num : {1, 41, 81, 121}) {
        Load(fmt::format("course {}\nstart; line 2; left; up 2 0.6; right; room 3x3; exit right; down; finish", num));
        EXPECT_GE(track.decorations.size(), 10u);
        for (Decoration* island : track.decorations) {
            for (MeshRenderer* renderer : island->gameObject().GetComponentsInChildren<MeshRenderer>()) {
                for (const Mesh::Vertex& vertex : renderer->mesh->geometry().casters.vertices) {
                    const Vec3 point = renderer->transform().TransformPoint(vertex.position);
                    for (const TrackPartData& part : track.data.parts) {
                        const Footprint area(part);
                        // Follows the line of sight through the vertex to the height of the part's
                        // floor. A vertex 2 above the floor, with sight.y = -0.5, moves 4 lengths
                        // of sight. If it lands on the part's footprint, the vertex hides that
                        // spot from the camera.
                        const Vec3 covered = point + sight * ((area.floor - point.y) / sight.y);
                        // A vertex at or below the floor cannot stand in front of it, so it is
                        // left out.
                        if (point.y > area.floor && area.DistanceTo({covered.x, covered.z}) == 0)
                            FAIL() << island->id();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace Testing

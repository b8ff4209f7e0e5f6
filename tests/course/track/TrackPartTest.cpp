#include "course/data/PartKind.h"
#include "course/data/TrackSkinData.h"
#include "course/track/Decoration.h"
#include "course/track/LineDecoration.h"
#include "course/track/TrackTest.h"
#include "course/track/TrackUnderGround.h"

namespace Testing {
namespace {

using TrackPartTest = TrackTest;

Vec3 PositionOf(const Component& component) {
    return component.transform().localPosition();
}

TEST_F(TrackPartTest, ASizeRunsDownTheChainThroughTurnsAndSlopes) {
    for (const char* id : {"Start", "Line", "TurnRight", "LineUp", "Line", "LineDown"}) Add(id).SetIsAutoPosition(true);
    Part(3).SetWidth(2);
    Part(6).SetHeight(1);
    Part(2).SetLength(6);
    Part(1).SetLength(4);
    Part(1).SetWidth(3);

    // The start reaches to z = -2 and half the line is 3, which gives -5.
    EXPECT_TRUE(IsAt(PositionOf(Part(2)), {0, 0, -5}));
    EXPECT_EQ(Part(2).Width(), 3);
    // The line ends at z = -8, and the turn is 2 wide across its exit, so its middle is 1 further
    // on.
    EXPECT_TRUE(IsAt(PositionOf(Part(3)), {0, 0, -9}));
    // The width coming in, 3, becomes the turn's length, while its own width of 2 goes on to the
    // parts after it.
    EXPECT_EQ(Part(3).Length(), 3);
    EXPECT_TRUE(IsAt(Part(3).GetDirection(), Axis::LEFT));
    EXPECT_EQ(Part(4).Width(), 2);
    // Along x there are 1.5 for half the turn, 1 for the slope and 1 for half the line, 3.5 in
    // all. The next part lies another 1.5 on and 1 lower, its fall having been set above.
    EXPECT_TRUE(IsAt(PositionOf(Part(5)), {-3.5f, 0.25f, -9}));
    EXPECT_TRUE(IsAt(PositionOf(Part(6)), {-5, -0.75f, -9}));
    EXPECT_NEAR(Part(6).GetPositionForPrePart().y, 0.25f, 1e-5f);
}

TEST_F(TrackPartTest, APinnedPartStaysAndPassesTheChangeOn) {
    for (const char* id : {"Start", "Line", "Line"}) Add(id);
    // Part 2 is left without automatic placing, so it keeps its width, yet the update has to
    // travel through it to fetch part 3 back from where it was put.
    Part(3).SetIsAutoPosition(true);
    Part(3).transform().SetLocalPosition({9, 9, 9});
    Part(1).SetWidth(3);

    EXPECT_EQ(Part(2).Width(), PartKind::WIDTH);
    // 0.6 for half the start, 2 for the line and 1 for half the next one make 3.6.
    EXPECT_TRUE(IsAt(PositionOf(Part(3)), {0, 0, -3.6f}));
}

TEST_F(TrackPartTest, OnlyTheCoursesEndsAndATurnsOuterSidesAreWalled) {
    const auto walls = [&](int number) {
        const TrackBoundsList& list = *Part(number).bounds;
        // The sides are named in the part's own frame: a left turn is closed at the left and back,
        // a right turn at the right and back.
        return std::vector{list.hasLeft(), list.hasRight(), list.hasFront(), list.hasBack()};
    };
    Add("Start");
    EXPECT_THAT(walls(1), testing::ElementsAre(true, true, true, true));
    for (const char* id : {"TurnLeft", "TurnRightRounded", "Finish"}) Add(id);
    // Reading part 1 again shows that adding a neighbour takes away the front wall it had while it
    // stood alone.
    EXPECT_THAT(walls(1), testing::ElementsAre(true, true, false, true));
    EXPECT_THAT(walls(2), testing::ElementsAre(true, false, false, true));
    EXPECT_THAT(walls(3), testing::ElementsAre(false, true, false, true));
    EXPECT_THAT(walls(4), testing::ElementsAre(true, true, true, false));
}

TEST_F(TrackPartTest, PiecesFitBetweenTheWallsThatAreShown) {
    TrackPartBase& part = Add("Start");
    part.SetWidth(2);
    part.SetLength(5);
    part.SetHeight(0.5f);
    const TrackBoundsList& walls = *part.bounds;
    const MeshRenderer& floor = *part.ground->renderer();
    // Walls are 0.1 thick and stand inside the part's width, so the left one is centred at -1 +
    // 0.05. The front one fits between the side walls, 2 - 0.2 = 1.8, and the floor loses the same
    // on both axes.
    EXPECT_TRUE(IsAt(PositionOf(*walls.Left), {-0.95f, 0, 0}));
    EXPECT_TRUE(IsAt(walls.Front->transform().localScale(), {0.1f, part.BoundHeight(), 1.8f}));
    EXPECT_TRUE(IsAt(floor.transform().localScale(), {1.8f, 0.5f, 4.8f}));
    EXPECT_TRUE(IsAt(part.underground->transform().localScale(), {2.002f, 0.36f, 5.002f}));
    EXPECT_FLOAT_EQ(part.line->renderer()->transform().localScale().x, 0.05f);

    // With the right wall gone, the front wall and the floor grow by its 0.1 on that side, which
    // moves their centres by 0.05. The layout is run again after the wall is hidden.
    walls.Right->SetVisible(false);
    part.UpdateSizeAndPosition(false);
    EXPECT_TRUE(IsAt(PositionOf(*walls.Front), {0.05f, 0, -2.45f}));
    EXPECT_TRUE(IsAt(PositionOf(floor), {0.05f, -0.4f, 0}));

    // The extra wall is handed the left one as its reference and takes over its x of -0.95.
    auto& upper = walls.gameObject().AddChild("Upper").AddComponent<TrackBoundVertical>(walls.Left);
    part.SetBoundHeight(1);
    EXPECT_TRUE(IsAt(walls.Back->transform().localScale(), {0.1f, 1, 2.1f}));
    upper.SetSizeByTrack(part);
    EXPECT_TRUE(IsAt(PositionOf(upper), {-0.95f, 0.75f, 0}));
}

TEST_F(TrackPartTest, MeshesKeepTheirTrueShapeInsideAStretchedPiece) {
    Load("start w=2; up 4 1; finish");
    const MeshRenderer& floor = *Part(2).ground->renderer();
    const auto& vertices = floor.mesh->geometry().casters.vertices;
    ASSERT_FALSE(vertices.empty());
    for (const Mesh::Vertex& vertex : vertices) {
        // Vertices are stored in the piece's own stretched frame, so they are compared in world
        // space. The slope starts at z = -0.6 with the floor at 0.1 and climbs 1 over 4: at z =
        // -4.6 the height is 1.1.
        const Vec3 point = floor.transform().TransformPoint(vertex.position);
        EXPECT_NEAR(std::abs(point.x), 1, 1e-4f);
        EXPECT_NEAR(point.y, 0.1f + (-0.6f - point.z) / 4, 1e-4f);
        // Under uneven scaling a normal is divided by the scale, not multiplied, to stay square to
        // the surface. The result has to point along (0, 4, 1), which is at right angles to the
        // slope's direction (0, 1, -4).
        EXPECT_TRUE(IsAt(Normalized(vertex.normal / floor.transform().localScale()), Normalized(Vec3(0, 4, 1))));
    }
}

TEST_F(TrackPartTest, WaterThatFillsAPartReplacesItsFloorAndAPatchDoesNot) {
    Load("start; line 2: water 0,1 0.6x0.6; line 2; finish");
    EXPECT_TRUE(Part(2).ground->renderer()->gameObject().activeSelf());

    // Cleared so that the count below covers the two waters added here. The second finds the floor
    // already hidden and logs nothing more.
    log.Clear();
    ObstacleBase* first = editor->InstantiateObstacle("Water", Part(3), true);
    ObstacleBase* second = editor->InstantiateObstacle("Water", Part(3), true);
    EXPECT_EQ(log.Count("[TrackPart 3] Line Ground fixed! Ground isActive = False"), 1);
    // The floor stays hidden while one of the two waters is left and comes back with the removal
    // of the last.
    Part(3).RemoveObstacle(first);
    EXPECT_FALSE(Part(3).ground->renderer()->gameObject().activeSelf());
    Part(3).RemoveObstacle(second);
    EXPECT_TRUE(Part(3).ground->renderer()->isActiveAndEnabled());
    EXPECT_TRUE(Part(3).record().obstacles.empty());
}

TEST_F(TrackPartTest, TheCourseRisesFromTheStartOnAndEndsExactlyInPlace) {
    Load("start; up; finish");
    const Vec3 finish = PositionOf(Part(3));
    const Vec3 island = PositionOf(*track.decorations[0]);
    track.BuildLevelAnimation();
    // The resting place is kept apart from the current position, so it stays readable while the
    // part is displaced.
    EXPECT_EQ(Part(3).startPosition(), finish);
    EXPECT_TRUE(IsAt(PositionOf(*track.decorations[0]), island - Vec3(0, 5, 0)));

    Step(0.5);
    EXPECT_GT(PositionOf(Part(1)).y, -9);
    // At half a second the first part is already rising while the last still waits 10 below its
    // place, so the parts start one after another.
    EXPECT_TRUE(IsAt(PositionOf(Part(3)), finish - Vec3(0, 10, 0)));
    Step(1.7);
    // The comparison is exact on purpose: a rise that ended merely close to its place would leave
    // steps between parts.
    EXPECT_EQ(PositionOf(Part(3)), finish);
    EXPECT_EQ(PositionOf(*track.decorations[0]), island);

    track.BuildLevelAnimation();
    Step(0.45);
    // Stopping halfway puts the parts in place at once, and the further half second checks that no
    // leftover animation moves them again.
    track.StopBuildLevelAnimation();
    EXPECT_EQ(PositionOf(Part(3)), finish);
    Step(0.5);
    EXPECT_EQ(PositionOf(Part(3)), finish);
}

TEST_F(TrackPartTest, APartialSkinChangesOnlyTheSky) {
    Load("start; down 1 0.3; finish");
    const TrackSkinData& snow = *TrackSkinData::Find(TrackSkinType::Snow);
    auto& stripe = track.gameObject().AddChild("Stripe").AddComponent<MeshRenderer>();
    // At 87 degrees rather than an exact 90, the stripe must still be given the material for top
    // lines.
    stripe.transform().SetEulerAngles({87, 0, 0});
    track.decorations[0]->lines.push_back(stripe);

    track.SetSkin(&snow, false);
    EXPECT_EQ(Environment::current().skyTop, snow.materialSky.skyTop);
    // The deck follows the lowest floor: 0.1 at the start less the fall of 0.3 gives -0.2.
    EXPECT_NEAR(Environment::current().deckHeight, -0.2f, 1e-5f);
    EXPECT_NE(Part(1).ground->renderer()->material, snow.materialTrackGroundLine);

    track.SetSkin(&snow, true);
    EXPECT_EQ(Part(1).ground->renderer()->material, snow.materialTrackGroundLine);
    EXPECT_EQ(Part(3).bounds->Front->renderer()->material, snow.materialTrackBound);
    EXPECT_EQ(stripe.material, snow.materialLineTop);
}

}  // namespace
}  // namespace Testing

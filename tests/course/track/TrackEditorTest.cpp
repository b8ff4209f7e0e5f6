/*
 * Checks the editor operations that build a course from data and change it afterwards. Tests
 * compile a plan or load it directly, call the editor, and then compare the live parts with the
 * track's data, which have to stay in step. Part numbers start at 1 and follow the chain, so they
 * shift when a part is removed, while indices into the data start at 0.
 */
#include "course/data/GameLayer.h"
#include "course/track/Decoration.h"
#include "course/track/LineDecoration.h"
#include "course/track/TrackTest.h"
#include "course/track/TrackUnderGround.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using TrackEditorTest = TrackTest;

TEST_F(TrackEditorTest, ANewCourseAndOneWithoutPartsHoldOnlyAStart) {
    TrackData course = CoursePlan::Compile("start; finish");
    // The plan also lists a finish, yet a new track takes over none of its parts beyond the start.
    editor->CreateNewTrack(course);
    EXPECT_THAT(PartNames(), ElementsAre("[TrackPart 1] Start"));
    EXPECT_EQ(track.data.parts.size(), 1u);

    course.parts.clear();
    editor->LoadTrackFromData(course);
    EXPECT_THAT(PartNames(), ElementsAre("[TrackPart 1] Start"));
    EXPECT_TRUE(track.decorations.empty());
    EXPECT_TRUE(IsAt(track.partStart->StartPad()->transform().position(), {0, 0.1f, 0}));
    EXPECT_TRUE(log.Has("[CheckLayers] finishHole is null!"));
}

TEST_F(TrackEditorTest, AMissingTemplateIsSkippedWithoutShiftingTheRest) {
    TrackData course = CoursePlan::Compile("start; line 1; line 2: coin 0.1,1 0.2,1; finish");
    // Neither id has a registered template. Index 1 of the data is the second part, and index 0 of
    // the pickups is the first of two coins.
    course.parts[1].id = "Loop";
    course.parts[2].pickUps[0].id = "Gem";
    editor->LoadTrackFromData(course);

    EXPECT_TRUE(log.Has("[ Track Constructor ] Cant find part with id = Loop"));
    EXPECT_TRUE(log.Has("[ Track Constructor ] Cant find pickup with id = Gem"));
    EXPECT_THAT(PartNames(), ElementsAre("[TrackPart 1] Start", "[TrackPart 2] Line", "[TrackPart 3] Finish"));
    ASSERT_EQ(Part(2).pickUps.size(), 1u);
    // The surviving coin must carry the record of the second entry; pairing by position after the
    // skip would give it the first.
    EXPECT_EQ(Part(2).pickUps[0]->data, course.parts[2].pickUps[1]);
}

TEST_F(TrackEditorTest, TheFirstOfTwoTemplatesWithOneIdIsKept) {
    // The tag in brackets is not part of the id, so this name clashes with the coin that is
    // already registered.
    Resources::Register("Prefabs/PickUps/[Other] Coin", [](GameObject&) {});
    EXPECT_EQ(LoadAllPickUps().at("Coin")->name, "[Item] Coin");
    EXPECT_TRUE(log.Has("[ Track Constructor ] PickUps DB already contain id = Coin"));
    EXPECT_THAT(editor->FindTrackPartPrefabsByType(TrackPartType::TurnLeft),
                ElementsAre("TurnLeft", "TurnLeftEdged", "TurnLeftRounded"));
}

TEST_F(TrackEditorTest, ASecondHoleReplacesTheFirst) {
    Load("start; line 2; finish");
    const Handle<FinishHole> first = track.finishHole;
    editor->InstantiateObstacle("FinishHole", Part(2), true);

    // A handle turns false once its object is destroyed, which shows that the old hole is gone and
    // not merely forgotten. Its record must leave the finish too, or a reload would bring back two
    // holes.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Part(3).record().obstacles.empty());
    EXPECT_EQ(track.finishHole->parentPart, &Part(2));
}

TEST_F(TrackEditorTest, RemovingAPartRelinksItsNeighboursAndALostStartIsMadeAgain) {
    Load("start; line 1; line 2; finish");
    editor->Remove(Part(2));
    // From here on Part(2) is the former third part, the line of length 2, and the links must hold
    // in both directions.
    EXPECT_EQ(Part(1).nextPart, &Part(2));
    EXPECT_EQ(Part(2).prePart, &Part(1));
    ASSERT_EQ(track.data.parts.size(), 3u);
    EXPECT_EQ(track.data.parts[1].length, 2);

    editor->Remove(Part(1));
    // The start that was just removed is made again by this update, which also renumbers the chain
    // and leaves the layers as checked below.
    editor->UpdateParts();
    EXPECT_TRUE(log.Has("[TrackConstructor] No Track Start Part! Creating new..."));
    EXPECT_THAT(PartNames(), ElementsAre("[TrackPart 1] Start", "[TrackPart 2] Line", "[TrackPart 3] Finish"));
    EXPECT_EQ(Part(2).ground->renderer()->gameObject().layer, GameLayer::GROUND_ID);
    EXPECT_EQ(track.decorations[0]->gameObject().layer, GameLayer::DECORATION_ID);
}

TEST_F(TrackEditorTest, RecreatedItemsAreNewObjectsWhereTheOldOnesStood) {
    Load("course 201\nstart: coin 0.3,1 pack=1; line 2: coins 0,0.2 0,1.8 n=3; finish");
    const Handle<PickUpBase> moved = Part(2).pickUps[1];
    // The move and the switching off are done on the live objects and not in the data, so the
    // rebuild has to read the objects before it destroys them.
    moved->transform().SetLocalPosition({0.3f, 0.1f, 0});
    Part(2).pickUps[2]->gameObject().SetActive(false);
    editor->RecreateLite();

    EXPECT_FALSE(moved);
    EXPECT_TRUE(IsAt(Part(2).pickUps[1]->transform().localPosition(), {0.3f, 0.1f, 0}));
    EXPECT_FALSE(Part(2).pickUps[2]->gameObject().activeSelf());
    EXPECT_TRUE(track.finishHole);
    // One coin on the start and three on the line make 4; the one switched off still counts.
    EXPECT_EQ(track.data.coinsCount, 4);
}

TEST_F(TrackEditorTest, RegeneratedTrimSuitsItsPartAndSkipsOneWithoutABody) {
    Load("start; left bevel; right; finish");
    const Handle<LineDecoration> old = Part(1).line;
    // Part 1 keeps its trim, so the test covers replacing an existing line as well as making a
    // missing one.
    for (int number : {2, 3, 4}) Part(number).DeleteLines();
    Part(4).underground->gameObject().SetActive(false);
    editor->AutoRegenerateLines();

    EXPECT_FALSE(old);
    EXPECT_EQ(Part(2).line->type, LineDecorationType::Edged);
    EXPECT_EQ(Part(3).line->type, LineDecorationType::Rounded);
    // The right turn is trimmed with the rounded piece turned half round.
    EXPECT_EQ(Part(3).line->transform().localEulerAngles().y, 180);
    EXPECT_FALSE(Part(4).line);
}

}  // namespace
}  // namespace Testing

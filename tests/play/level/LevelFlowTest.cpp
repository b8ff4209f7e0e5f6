/*
 * Follows a level through its phases on a test lane, with the sounds, windows and saved results
 * that belong to them. A test fills lane.data and then calls Play to start a level from it; a test
 * that changes the lane between rounds calls Play again. Some steps shoot or tap as the player
 * would, others move the ball or ask the level controller for a phase directly. Outcomes are read
 * from the controller, the record, the log and the state that Look returns.
 */
#include "course/hole/FlagTrigger.h"
#include "course/items/pickups/PickUpGift.h"
#include "engine/motion/Animator.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "play/level/BallOnScreen.h"
#include "support/play/LaneTest.h"
#include "ui/level/WindowAdditionalHits.h"

namespace Golf::World {
namespace {

using testing::Contains;
using Testing::Lane;

class LevelFlowTest : public Testing::LaneTest {
protected:
    // Repeats stay in the list, so a matcher with Times can tell one playing from two.
    std::vector<std::string> Sounds() { return FromJson<std::vector<std::string>>(Look()["sounds"]); }
};

TEST_F(LevelFlowTest, AWinIsNamedByHowItWasMadeAndTheBonusIsShownInPoints) {
    struct Case {
        int taps;
        const char* title;
        const char* bonus;  // none when empty
    };
    // With three hits, the rounds of zero, one and two taps sink the ball with two, one and no
    // hits left.
    lane.data.startHits = 3;
    for (const Case& round : {Case{0, "Hole in one!", "+500 Points!"}, Case{1, "Great shot!", "+100 Points!"},
                              Case{2, "You made it!", ""}}) {
        SCOPED_TRACE(round.title);
        Play();
        for (int tap = 0; tap < round.taps; ++tap) ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
        const Engine::Vec3 way = Engine::Vec3(0, 0, Lane::HOLE_Z) - ball().position();
        // Power shrinks with the distance left: the full HOLING_POWER at a distance of -HOLE_Z,
        // and 0.2 + 0.8 * 0.5 = 0.6 of it from half way. The hole lies at a negative z, hence the
        // minus sign.
        Shoot(Engine::YawOf(way), Lane::HOLING_POWER * (0.2f + 0.8f * glm::length(way) / -Lane::HOLE_Z));
        EXPECT_TRUE(StepUntil([&] { return Shows(round.title); }, 5));
        if (*round.bonus) {
            EXPECT_TRUE(StepUntil([&] { return Shows(round.bonus); }, 5));
        } else {
            // Waits the whole three seconds, because a bonus that came late would be just as
            // wrong.
            EXPECT_FALSE(StepUntil([&] { return Shows("Points!"); }, 3));
        }
        UntilWindow("WindowWinGame");
        Step(1);
    }
}

TEST_F(LevelFlowTest, AWinPaysForHitsLeftAndAHoleInOneAndTheRecordKeepsTheBest) {
    struct Case {
        int taps;
        int score;
        const char* comment;
    };
    lane.data.startHits = 3;
    // The best round stands in the middle, so the record has to be raised by a better result and
    // then survive a worse one.
    for (const Case& round :
         {Case{1, 100, "commentInHoleGood"}, Case{0, 500, "commentHoleInOne"}, Case{2, 0, "commentInHoleBad"}}) {
        Play();
        for (int tap = 0; tap < round.taps; ++tap) ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
        SinkIt();
        EXPECT_EQ(level().data().score, round.score);
        EXPECT_THAT(Sounds(), Contains(round.comment));
    }
    const LevelSave best = ProgressManager::playerData().GetLevelSave(NUMBER);
    EXPECT_EQ(best.Score, 500);
    EXPECT_EQ(best.HitsUsed, 1);
    EXPECT_EQ(log.Count("SendEvent: level_complete"), 3);
    // Three wins of the same level move the player on only once.
    EXPECT_EQ(log.Count("SendEvent: level_up"), 1);
}

TEST_F(LevelFlowTest, EachWorldsBackgroundSoundLastsAsLongAsItsCourse) {
    const auto isPlaying = [](SoundIds sound) { return SoundsAndMusicHolder::instance().IsPlaying(sound); };
    Play();
    EXPECT_TRUE(isPlaying(SoundIds::Back));
    lane.data.skin = TrackSkinType::Sand;
    Play();
    EXPECT_TRUE(isPlaying(SoundIds::BackWorld2));
    EXPECT_FALSE(isPlaying(SoundIds::Back));
    Core::GameFlow::instance().LoadMainMenu(UI::ScreenID::quest, false);
    UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
    EXPECT_FALSE(isPlaying(SoundIds::BackWorld2));
}

TEST_F(LevelFlowTest, EachWorldHasItsLevelMusicAndTheFourthTakesTheFirstsAgain) {
    const auto isPlaying = [](SoundIds sound) { return SoundsAndMusicHolder::instance().IsPlaying(sound); };
    // Makes room in the record for the highest level number played below, 121. The numbers after
    // the first lie forty apart, one to a world.
    ProgressManager::playerData().Levels.resize(121);
    for (const auto& [number, music] : {std::pair(2, SoundIds::QuestMode),
                                        {41, SoundIds::QuestModeWorld2},
                                        {81, SoundIds::QuestModeWorld3},
                                        {121, SoundIds::QuestMode}}) {
        SCOPED_TRACE(number);
        lane.data.num = number;
        Play();
        EXPECT_EQ(LevelController::GetLevelMusicID(), music);
        // Checks all three tracks, so music left over from the world before fails as well as music
        // that is missing.
        for (const SoundIds other : {SoundIds::QuestMode, SoundIds::QuestModeWorld2, SoundIds::QuestModeWorld3}) {
            EXPECT_EQ(isPlaying(other), other == music) << EnumName(other);
        }
    }
}

TEST_F(LevelFlowTest, WithoutHitsTheBallIsNotArmedUntilThePlayerPlaysOn) {
    lane.data.startHits = 2;
    Play();
    ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
    Step(0.2);
    EXPECT_TRUE(Shows("Last hit"));
    ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
    UntilState("Lose");
    // This pull would be a shot if the ball were armed; hitsUsed staying at 2 below shows that it
    // was not.
    Drag(BALL, BALL + Vec2(100, 0));
    UntilWindow("WindowAdditionalHits");
    EXPECT_EQ(level().data().hitsUsed, 2);

    level().PlayOn(3);
    UntilState("Aiming");
    EXPECT_EQ(level().data().hits, 3);
}

TEST_F(LevelFlowTest, ABallThatFallsBehindTheWindowsComesBackAndAsksNothingTwice) {
    const auto knockOff = [this] {
        // Three units to the side there is no course under the ball, so it falls until the level
        // notices.
        ball().ToPosition({3, 0, 0});
        UntilState("OutOfBounds");
    };
    const auto useLastHit = [this] {
        ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
        UntilWindow("WindowAdditionalHits");
    };
    lane.data.startHits = 1;
    Play();
    const Vec3 tee = ball().position();
    useLastHit();
    knockOff();
    // The ball is still out of bounds when the extra hit is granted, so it has to be brought back
    // to the tee and not left where it fell.
    FindComponent<UI::WindowAdditionalHits>()->Close();
    level().PlayOn(1);
    Step(2);
    ASSERT_THAT(ball().position(), Testing::IsNear(tee));

    useLastHit();
    Step(1.1);
    Tap("WindowAdditionalHits.Lose");
    UntilWindow("WindowLoseGame");
    knockOff();
    Step(3);
    // The list has to match exactly: a second offer of extra hits, or a second lose window, would
    // show up in it.
    EXPECT_EQ(Look()["windows"], Json::Parse(R"(["WindowLoseGame"])"));
}

TEST_F(LevelFlowTest, TwoRequestsInOneFrameEnterAPhaseOnceAndNothingReopensAHoledLevel) {
    Play();
    level().SetState(LevelState::OutOfBounds);
    level().SetState(LevelState::OutOfBounds);
    // SetState only files a request. The phase changes during a later step, which is how two
    // requests in one frame can count as one.
    EXPECT_EQ(level().state(), LevelState::Aiming);
    Step(0.1);
    EXPECT_EQ(level().data().outOfBoundsCount, 1);

    // InHole is requested first and holds, although Aiming is asked for after it in the same
    // frame.
    level().SetState(LevelState::InHole);
    level().SetState(LevelState::Aiming);
    Step(5);
    EXPECT_EQ(level().state(), LevelState::InHole);
    EXPECT_EQ(log.Count("SendEvent: level_complete"), 1);

    // Going back on purpose does.
    level().SetPreviousState();
    Step(0.1);
    // The level was out of bounds when the ball was holed, so that is the phase it goes back to.
    EXPECT_EQ(level().state(), LevelState::OutOfBounds);
}

TEST_F(LevelFlowTest, RestartPutsBackTheCoinsTheHitsAndTheBall) {
    lane.AddPickUp("Coin", {0, -1.2f});
    Play();
    // The second attempt must give the same numbers as the first. A score that was kept would make
    // 100, a coin that was not put back would add nothing, and hits that were not restored would
    // leave 3.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ShootAndWait(Lane::AHEAD, 0.2f);
        EXPECT_EQ(level().data().score, 50);
        EXPECT_EQ(level().data().hits, 4);
        level().Restart();
        Step(1);
    }
}

TEST_F(LevelFlowTest, AGiftThatWasTakenIsGone) {
    lane.AddPickUp("Gift", {0.4f, -2});
    // The lane is level 2, and the text holds "2," as the tail of "12,". Only a search that
    // includes the space before the number sees that level 2 is not in it.
    SetRecord(R"({"Gifts":{"TakenOnLevels":" 12,"}})");
    Play();
    EXPECT_NE(FindComponent<PickUpGift>(), nullptr);

    level().GiftTaken();
    level().GiftTaken();
    // Taking the gift twice adds the level once.
    EXPECT_EQ(ProgressManager::playerData().Gifts.TakenOnLevels, " 12, 2,");
    Play();
    EXPECT_EQ(FindComponent<PickUpGift>(), nullptr);
}

TEST_F(LevelFlowTest, ANearThingLiftsTheFlagAndTheCrowdGroansOnlyOnce) {
    lane.data.startHits = 9;
    Play();
    const Vec3 nearHole(0, ball().position().y, Lane::HOLE_Z + 1.3f);
    // The flag goes up and down in both rounds, but the groan is heard only in the first one of a
    // level.
    for (const int groans : {1, 0}) {
        ball().ToPosition(nearHole);
        ShootAndWait(Lane::AHEAD, Lane::TAP_POWER);
        EXPECT_THAT(Sounds(), Contains("commentCloseToHole").Times(1));
        EXPECT_TRUE(FindComponent<FlagTrigger>()->animator->GetBool(FlagTrigger::IS_UP));
        Screenshot("near-hole");
        // Yaw 0 points along positive z, away from the hole, so this shot takes the ball out of
        // its reach again.
        ShootAndWait(0, Lane::TAP_POWER);
        EXPECT_THAT(Sounds(), Contains("commentOhh").Times(groans));
        EXPECT_FALSE(FindComponent<FlagTrigger>()->animator->GetBool(FlagTrigger::IS_UP));
        Screenshot("flag-down");
    }
}

}  // namespace
}  // namespace Golf::World

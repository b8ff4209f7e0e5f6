#include <gmock/gmock.h>

#include <cmath>
#include <future>

#include "play/battle/Phone.h"

namespace Golf::Battle {
namespace {

using namespace testing;

// To the millisecond, as the result window rounds it before showing a tenth.
float Total(const BattlePlayerSession& record) {
    return std::round((record.TimePlayedTotal() - 0.5f * static_cast<float>(record.CoinsCollected())) * 1000) / 1000;
}

void ExpectSeenAsPlayed(const Phone& player, const Phone& watcher) {
    SCOPED_TRACE(player.name);
    const BattlePlayerSession played = player.Record("local");
    const BattlePlayerSession seen = watcher.Record("opponent");
    for (int course = 0; course < COURSES; ++course) {
        EXPECT_EQ(seen.Levels[course].LevelNum, played.Levels[course].LevelNum);
        EXPECT_EQ(seen.Levels[course].CoinsCollected, played.Levels[course].CoinsCollected);
        EXPECT_FLOAT_EQ(seen.Levels[course].TimePlayed(), played.Levels[course].TimePlayed());
    }
    EXPECT_THAT(player.game.Logged("SEND: Shoot"), AllOf(Not(IsEmpty()), watcher.game.Logged("RECEIVED: Shoot")));
    EXPECT_THAT(watcher.game.Logged("RECEIVED: Chat Emoji"), SizeIs(COURSES));
    EXPECT_THAT(FromJson<std::vector<std::string>>(watcher.result["texts"]),
                IsSupersetOf({player.result["record"]["UserName"].AsString(), fmt::format("{:.1f}s", Total(played))}));

    const ArenaData& arena = ArenaData::All().front();
    const bool isWinner = Total(played) <= Total(watcher.Record("local"));
    EXPECT_EQ(player.coinsWon, (isWinner ? arena.WinReward.Value : 0) - arena.EnterPrice.Value);
}

using TwoPhonesTest = OneServerTest;

TEST_F(TwoPhonesTest, PlayOneBattleOnOneServerThoughTheirClocksDifferAndALineDrops) {
    Phone ann("Ann", folder.path(), url, 0);
    Phone bob("Bob", folder.path(), url, 5);
    ann.hasBadLine = true;

    // Both are signed up before either searches, or the quicker one might be given the bot.
    for (const auto stage : {&Phone::SignUp, &Phone::PlayBattle}) {
        auto other = std::async(std::launch::async, stage, &bob);
        (ann.*stage)();
        other.get();
    }

    ExpectSeenAsPlayed(ann, bob);
    ExpectSeenAsPlayed(bob, ann);
    EXPECT_THAT(ann.game.Logged("Pack Spawned"), AllOf(Not(IsEmpty()), bob.game.Logged("Pack Spawned")));

    // A busy machine may stall either process over one start, but a clock that is off spoils them all.
    std::vector<std::int64_t> gaps;
    for (int course = 0; course < COURSES; ++course)
        gaps.push_back(std::abs(ann.StartOf(course) - bob.StartOf(course)));
    RecordProperty("start_gaps_ms", PrintToString(gaps));
    EXPECT_THAT(gaps, Contains(Le(100)));
}

// Ann's line drops as Bob is about to hole the first course, and comes back once he has loaded the second.
TEST_F(TwoPhonesTest, ARejoinAfterTheOpponentHasMovedOnPaysOnlyTheOpponent) {
    // Metres: from here Bob waits for Ann's line to drop before each shot. Closer, more of his finishes come from afar.
    constexpr float NEAR_THE_HOLE = 3;
    Phone ann("Ann", folder.path(), url, 0);
    Phone bob("Bob", folder.path(), url, 0);
    auto signUp = std::async(std::launch::async, &Phone::SignUp, &bob);
    ann.SignUp();
    signUp.get();

    std::promise<bool> closeToHole;  // false once Bob has holed from afar
    std::promise<void> annIsOffline;
    std::promise<int> nextCourse;
    auto bobPlays = std::async(std::launch::async, [&] {
        bob.player.EnterFirstArena();
        bob.player.UntilPlayBegins();
        bool isWarned = false;
        bob.player.HoleOut([&](float distance) {
            if (distance > NEAR_THE_HOLE || std::exchange(isWarned, true)) return;
            closeToHole.set_value(true);
            // Holed before the line is down, the finish would reach Ann, and she would know where Bob has gone.
            annIsOffline.get_future().wait_for(std::chrono::minutes(1));
        });
        if (!isWarned) closeToHole.set_value(false);
        bob.player.Until("state", "Overview");
        nextCourse.set_value(bob.player.Look()["level"]["number"].AsInt());
        for (int course = 1; course < COURSES; ++course) {
            bob.player.UntilPlayBegins();
            bob.player.HoleOut();
        }
        bob.player.Tap("WindowBattleResult.OnPressSubmit");
        bob.player.Until("scene", Core::GameFlow::SCENE_INDEX_HOME);
        return bob.Coins() - bob.coinsBefore;
    });

    ann.player.EnterFirstArena();
    ann.player.UntilPlayBegins();
    if (!ann.Await(closeToHole.get_future())) GTEST_SKIP() << "Bob holed from afar, before Ann's line could drop";
    ann.SetNetwork(false);
    annIsOffline.set_value();
    const int bobsCourse = ann.Await(nextCourse.get_future());
    ann.SetNetwork(true);
    for (int second = 0; ann.game.Logged("Opponent LevelNum: ").empty(); ++second) {
        if (second > BattleManager::REJOIN_TIME) throw std::runtime_error("Ann never got back into the match");
        ann.player.Step(1);
    }
    EXPECT_THAT(ann.game.Logged("Opponent LevelNum: "), ElementsAre(std::to_string(bobsCourse)));
    ann.player.Until("control", "WindowAlert.OnClickOk");
    EXPECT_THAT(FromJson<std::vector<std::string>>(ann.player.Look()["texts"]), Contains("Battle Ended!"));
    ann.player.Tap("WindowAlert.OnClickOk");
    ann.player.Until("scene", Core::GameFlow::SCENE_INDEX_HOME);

    const ArenaData& arena = ArenaData::All().front();
    EXPECT_EQ(ann.Coins() - ann.coinsBefore, -arena.EnterPrice.Value);
    EXPECT_EQ(bobPlays.get(), arena.WinReward.Value - arena.EnterPrice.Value);
}

}  // namespace
}  // namespace Golf::Battle

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

#include "play/battle/Phone.h"
#include "support/Rival.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using namespace std::chrono;
using enum PlayerState;

constexpr std::int64_t YEAR_5138 = 100'000'000'000'000;

// Unix milliseconds of the machine. Nobody answers the game's request for the time, so its shared clock is this.
std::int64_t RealNow() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A game in a process of its own against a peer of ours, who speaks the game's protocol from this process and lies.
class LyingPeerTest : public OneServerTest {
protected:
    // Runs this process's frames on the real clock, as the game's process does.
    bool PaceUntil(const std::function<bool()>& condition, double limitSeconds) {
        const auto end = steady_clock::now() + duration<double>(limitSeconds);
        while (!condition()) {
            if (steady_clock::now() > end) return false;
            StepFrames(1);
            std::this_thread::sleep_for(duration<double>(Testing::FRAME));
        }
        return true;
    }

    template <class Value>
    Value Await(std::future<Value>& future) {
        PaceUntil([&] { return future.wait_for(seconds(0)) == std::future_status::ready; }, 600);
        return future.get();
    }

    // What Ann has said of a course in that state; none until she has.
    std::optional<Json> AnnSaid(PlayerState state, int course) const {
        for (const Json& said : peer.HeardOn(MessageChannel::PlayerState))
            if (said["State"] == static_cast<int>(state) && said["Data"]["LevelNum"] == course) return said;
        return std::nullopt;
    }

    BattleLevelData AnnsRecord(PlayerState state, int course) {
        if (!PaceUntil([&] { return AnnSaid(state, course).has_value(); }, 180))
            throw std::runtime_error(fmt::format("Ann never said {} on course {}", ToString(state), course));
        return BattleLevelData(FromJson<BattleLevelSave>((*AnnSaid(state, course))["Data"]));
    }

    // Stamped on the real clock, which this process's clock is not.
    void Tell(PlayerState state, const BattleLevelData& record, std::int64_t created = RealNow()) {
        peer.Say(BattleStateMessage(state, &record, created));
    }

    Testing::Rival peer{"Peer", url};
};

// On each course the peer claims finishes that no ball makes, and on the second it claims to play the last one too.
TEST_F(LyingPeerTest, NeitherRecordsThatNoGameSendsNorALaterCourseWinOrEndTheBattle) {
    Phone ann("Ann", folder.path(), url, 0);
    auto signUp = std::async(std::launch::async, &Phone::SignUp, &ann);
    Await(signUp);
    ASSERT_TRUE(PaceUntil([&] { return peer.client->SelfInfo() != nullptr; }, 30));

    const ArenaData& arena = ArenaData::All().front();
    peer.Search(arena.id);
    auto annPlays = std::async(std::launch::async, [&] {
        ann.player.EnterFirstArena();
        for (int course = 0; course < COURSES; ++course) {
            ann.player.UntilPlayBegins();
            ann.player.HoleOut();
        }
        ann.player.Until("control", "WindowBattleResult.OnPressSubmit");
        ann.result = ann.player.Look();
        ann.player.Tap("WindowBattleResult.OnPressSubmit");
        ann.player.Until("scene", Core::GameFlow::SCENE_INDEX_HOME);
        return ann.Coins() - ann.coinsBefore;
    });

    ASSERT_TRUE(PaceUntil([&] { return !peer.matchId.empty(); }, 60));
    peer.Say(BattleStateMessage(Connected, nullptr, RealNow()));
    ASSERT_TRUE(PaceUntil([&] { return !peer.HeardOn(MessageChannel::LevelsSync).empty(); }, 30));
    const auto courses = FromJson<std::vector<int>>(peer.HeardOn(MessageChannel::LevelsSync).front()["Levels"]);
    peer.Say(BattleLevelSyncMessage(-1, courses, std::vector(12, 0.5f)));

    int lies = 0;
    for (int index = 0; index < COURSES; ++index) {
        const int course = courses.at(index);
        const BattleLevelData blank({.LevelNum = course, .TimeLimit = 90});
        AnnsRecord(Ready, course);
        Tell(Ready, blank);
        AnnsRecord(Playing, course);
        Tell(Playing, blank);
        if (index == 1) Tell(Playing, BattleLevelData(BattleLevelSave{.LevelNum = courses.back(), .TimeLimit = 90}));

        const std::int64_t start = AnnsRecord(Finished, course).TimeStart;
        const auto finish = [&](std::int64_t from, std::int64_t to, float limit, bool isCompleted = true) {
            return BattleLevelData(
                {.LevelNum = course, .TimeStart = from, .TimeEnd = to, .TimeLimit = limit, .IsCompleted = isCompleted});
        };
        for (const BattleLevelData& lie : {finish(start, start + 1, 90), finish(start, start + 2'000, 0),
                                           finish(YEAR_5138, 0, 90, false), finish(1'000, start + 2'000, 90)}) {
            Tell(Finished, lie, lie.TimeEnd > 0 ? lie.TimeEnd : RealNow());
            ++lies;
        }
        PaceUntil([] { return false; }, 0.5);
        EXPECT_THAT(ann.game.Logged("On Message: Impossible record"), SizeIs(lies)) << "on course " << course;
        const std::int64_t now = RealNow();
        Tell(Finished, finish(start, now, 90), now);
    }

    const int won = Await(annPlays);
    EXPECT_EQ(won, arena.WinReward.Value - arena.EnterPrice.Value);
    EXPECT_THAT(ann.game.Logged("On Message: Impossible record"), SizeIs(lies));
    EXPECT_THAT(ann.game.Logged("On Message: Record of level"), SizeIs(1));
    EXPECT_THAT(ann.game.Logged("Opponent is playing next level"), IsEmpty());

    const BattlePlayerSession seen = ann.Record("opponent");
    const BattlePlayerSession played = ann.Record("local");
    for (int index = 0; index < COURSES; ++index)
        EXPECT_GT(seen.Levels[index].TimePlayed(), played.Levels[index].TimePlayed()) << courses[index];
}

}  // namespace
}  // namespace Golf::Battle

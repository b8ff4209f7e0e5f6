#include "engine/core/EnumName.h"
#include "platform/analytics/AnalyticsFile.h"
#include "play/battle/BattlePlayTest.h"
#include "services/analytics/AnalyticsModule.h"
#include "support/Rival.h"
#include "support/SentEvents.h"
#include "ui/battle/lobby/WindowBattleSearch.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using enum PlayerState;

// What a battle tells the analytics services, read back from the mobile-analytics service's file, whose numbers
// keep their kind.
class BattleAnalyticsTest : public BattlePlayTest {
protected:
    static constexpr const char* ENTER = "PanelBattleArena.OnClickBattle";
    static constexpr const char* PLAY = "WindowBattleSearch.OnClickPlay";
    static constexpr const char* CANCEL = "WindowBattleSearch.OnClickCancel";
    static constexpr const char* SUBMIT = "WindowBattleResult.OnPressSubmit";
    // Seconds that Bob takes beyond the player on a course, well inside the finish cut.
    static constexpr double BOB_LAG = 2;
    // Seconds for Bob's sign-in to reach the server.
    static constexpr double A_MOMENT = 0.2;

    BattleAnalyticsTest() : before(Reports().size()) {}

    // Each event since the player signed up, as "<name> <key>=<value> ...": a text in quotes, a float with an f.
    std::vector<std::string> Heard() const {
        std::vector<std::string> reports = Reports();
        reports.erase(reports.begin(), reports.begin() + static_cast<std::ptrdiff_t>(before));
        return reports;
    }

    static std::string Arena(std::string_view event) { return fmt::format("{} arena=\"{}\"", event, arena().id); }
    static std::string Level(std::string_view event, int level) { return fmt::format("{} level={}", event, level); }
    static std::string Paid() {
        return fmt::format("spend_virtual_currency item_name=\"play_arena_{}\" currency=\"Coin\" value={}f",
                           arena().num, static_cast<float>(arena().EnterPrice.Value));
    }
    static std::string Earned(int amount) {
        return fmt::format("earn_virtual_currency currency=\"Coin\" value={}f", static_cast<float>(amount));
    }
    static std::string CourseShown(const BattleLevelData& course) {
        return fmt::format("battle_level_complete level={} time={}f coins={}", course.LevelNum, course.TimePlayed(),
                           course.CoinsCollected);
    }
    // The total as the result window shows it, to the millisecond.
    static std::string BattleShown(const BattlePlayerSession& local) {
        const float total = local.TimePlayedTotal() - BattleResult::CalculateTimeReduce(local.CoinsCollected());
        return fmt::format("battle_complete arena=\"{}\" time={}f coins={}", arena().id,
                           std::round(total * 1000) / 1000, local.CoinsCollected());
    }
    // From the fee to the battle's result: the search, the start that it found, then each course.
    static std::vector<std::string> Played(const std::vector<std::string>& found, const BattlePlayerSession& local) {
        std::vector reports{Paid(), Arena("battle_search_start")};
        std::ranges::copy(found, std::back_inserter(reports));
        for (const BattleLevelData& course : local.Levels) {
            reports.push_back(Level("battle_level_start", course.LevelNum));
            reports.push_back(CourseShown(course));
        }
        reports.push_back(BattleShown(local));
        return reports;
    }

    // Through the result window back to the arenas; answers the local record as it was shown.
    BattlePlayerSession SubmitResult() {
        player.Until("control", SUBMIT);
        BattlePlayerSession local = *battle().Session->Local();
        Tap(SUBMIT);
        player.Until("control", ENTER);
        return local;
    }

    // Bob, on a connection of his own, searches the same arena as the player.
    void SearchBesideBob() {
        bob.emplace("Bob");
        Step(A_MOMENT);
        player.EnterFirstArena();
        bob->Search(arena().id);
    }

    // Bob holes out honestly, a little after the player.
    void BobFinishes() {
        Step(BOB_LAG);
        BattleLevelData record = theirs();
        record.TimeEnd = BattleClock::NowTimestamp();
        record.IsCompleted = true;
        bob->Say(Finished, &record);
    }

    std::optional<Testing::Rival> bob;

private:
    static std::vector<std::string> Reports() {
        const auto path = Platform::AnalyticsFile(EnumName(Services::AnalyticsModule::Type::Firebase)).path();
        std::vector<std::string> reports;
        for (const Json& entry : Testing::AnalyticsEntries(path)) {
            if (!entry.Has("event")) continue;
            std::string report = entry["event"].AsString();
            for (const auto& [key, value] :
                 entry["parameters"].IsObject() ? entry["parameters"].AsObject() : Json::Object{}) {
                const bool isFloat = value.IsNumber() && !value.IsInteger();
                report += fmt::format(" {}={}", key, isFloat ? fmt::format("{}f", value.AsFloat()) : value.Dump());
            }
            reports.push_back(std::move(report));
        }
        return reports;
    }

    std::size_t before;
};

TEST_F(BattleAnalyticsTest, ABattleAgainstTheBotIsReportedFromTheFeeToThePrize) {
    const int purse = coins();
    player.EnterFirstArena();
    for (int course = 0; course < arena().LevelsCount; ++course) {
        player.UntilPlayBegins();
        player.HoleOut();
    }
    const BattlePlayerSession local = SubmitResult();

    std::vector expected =
        Played({Arena("battle_bot_connected"), Arena("battle_start"), Arena("battle_start_vs_bot")}, local);
    expected.push_back(Arena("battle_complete_vs_bot"));
    if (coins() > purse - arena().EnterPrice.Value) expected.push_back(Earned(arena().WinReward.Value));
    EXPECT_THAT(Heard(), ElementsAreArray(expected));
}

TEST_F(BattleAnalyticsTest, ABattleAgainstAPersonWhoLeavesOnTheLastCourseIsReportedAsWon) {
    SearchBesideBob();
    Tap(PLAY);
    bob->Say(Connected);
    bob->Say(BattleLevelSyncMessage(-1, {201, 202, 203}, {0.5f}));
    for (int course = 0; course < arena().LevelsCount; ++course) {
        UntilState("Overview");
        bob->Say(Ready);
        UntilState("Aiming");
        bob->Say(Playing, &theirs());
        if (course + 1 == arena().LevelsCount) DestroyImmediate(bob->client->gameObject());
        player.HoleOut();
        if (course + 1 < arena().LevelsCount) BobFinishes();
    }
    const BattlePlayerSession local = SubmitResult();

    std::vector expected = Played({Arena("battle_start")}, local);
    // While the last course was played, before its result.
    expected.insert(expected.end() - 2, Level("battle_opponent_left", 203));
    expected.push_back(Earned(arena().WinReward.Value));
    EXPECT_THAT(Heard(), ElementsAreArray(expected));
}

TEST_F(BattleAnalyticsTest, ASearchReportsAnOpponentWhoLeavesOneWhoNeverAgreesAndTheCancel) {
    SearchBesideBob();
    UntilControl(PLAY);
    bob->client->LeaveMatch();
    Step(1);
    bob->Search(arena().id);
    Tap(PLAY);
    Step(UI::WindowBattleSearch::TIMEOUT_WAIT_OPPONENT + 1);
    Tap(CANCEL);

    // The search window tells of the arena, then the manager of the course, which is none yet.
    EXPECT_THAT(Heard(), ElementsAre(Paid(), Arena("battle_search_start"), Arena("battle_opponent_left"),
                                     Level("battle_opponent_left", 0), Arena("battle_search_timeout"),
                                     Earned(arena().EnterPrice.Value), Arena("battle_search_cancel")));
}

}  // namespace
}  // namespace Golf::Battle

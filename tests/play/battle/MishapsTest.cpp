/*
 * Puts the player on a first course against Bob, a scripted peer who says just what a test makes
 * him say, and then breaks something: the connection, the opponent, the server or the network. The
 * constructor brings both sides into play, so each test starts in the middle of a course with the
 * entry price already paid.
 */
#include "app/InProcessServer.h"
#include "battle/ball/BallMultiPlayer.h"
#include "engine/render/TextMesh.h"
#include "play/battle/BattlePlayTest.h"
#include "support/Rival.h"

namespace Golf::Battle {
namespace {

using namespace testing;
using enum PlayerState;

// On the first course against a person, who has just begun to play too.
class MishapsTest : public BattlePlayTest {
protected:
    // Carries a text tag on purpose: the label must show it letter by letter.
    static constexpr const char* NICKNAME = "<size=800%>Bob";

    // The order matters: Bob is renamed before he searches, and he reports Ready and Playing just
    // after the player's own game has reached the matching state.
    MishapsTest() {
        Step(0.2);
        bob.client->UpdateMyPlayerInfo(NICKNAME);
        player.EnterFirstArena();
        bob.Search(arena().id);
        Tap("WindowBattleSearch.OnClickPlay");
        bob.Say(Connected);
        bob.Say(BattleLevelSyncMessage(-1, {201, 202, 203}, {0.5f}));
        UntilState("Overview");
        bob.Say(Ready);
        UntilState("Aiming");
        bob.Say(Playing, &theirs());
        Step(1);
    }

    void ExpectAWayBackToTheArenas() {
        EXPECT_TRUE(ComesUp("Battle Ended!"));
        Screenshot("battle-ended");
        Tap("WindowAlert.OnClickOk");
        UntilScene(Core::GameFlow::SCENE_INDEX_HOME);
        EXPECT_EQ(Look()["screen"], "battle");
        EXPECT_FALSE(battle().Session);
    }

    Testing::Rival bob{"Bob"};
};

TEST_F(MishapsTest, ADroppedConnectionRejoinsAndPlayGoesOn) {
    // Forgets what was said before the drop, so that any state heard below was sent after it.
    bob.heard.clear();
    battle().client->Disconnect();
    ASSERT_TRUE(ComesUp("Battle Reconnect"));
    ASSERT_TRUE(StepUntil([this] { return !bob.HeardStates().empty(); }));
    bob.Say(Playing, &theirs());
    Step(1);
    EXPECT_THAT(Look()["windows"], Json(Json::Array()));

    player.HoleOut();
    // Bob starts with the player's own start time, so the two rounds are measured from the same
    // moment.
    bob.FinishFrom(201, mine().TimeStart, 1);
    UntilWindow("WindowBattleResult");
    EXPECT_THAT(bob.HeardOn(MessageChannel::Shoot), Not(IsEmpty()));
    EXPECT_EQ(bob.HeardStates().back(), Finished);
}

TEST_F(MishapsTest, AKilledOpponentLosesEveryCourseAndThePlayerIsPaid) {
    const int before = coins();
    DestroyImmediate(bob.client->gameObject());
    EXPECT_TRUE(ComesUp("LEFT THE GAME!", 1));
    for (int course = 0; course < 3; ++course) {
        // The constructor has already waited for the first course to begin; waiting again would
        // hang on an Overview that is past.
        if (course > 0) player.UntilPlayBegins();
        player.HoleOut();
    }
    Tap("WindowBattleResult.OnPressSubmit");
    player.Until("control", "PanelBattleArena.OnClickBattle");
    // The price was paid before `before` was read, so the whole reward shows as gain.
    EXPECT_EQ(coins(), before + arena().WinReward.Value);
}

TEST_F(MishapsTest, AKilledServerEndsTheBattleWithAMessage) {
    PerRun<App::InProcessServer>().Stop();
    EXPECT_TRUE(ComesUp("Connection Failed!", 6));
    ExpectAWayBackToTheArenas();
    UntilControl("ScreenBattle.OnClickRetry");
}

TEST_F(MishapsTest, AMatchThatIsGoneAfterAnOutageEndsTheBattleAndTheNextOneWorks) {
    Do(R"({"do":"network","on":false})");
    Step(5);
    Do(R"({"do":"network","on":true})");
    ExpectAWayBackToTheArenas();

    player.EnterFirstArena();
    // The next battle must get as far as play, this time with the bot, since Bob does not search
    // again.
    player.UntilPlayBegins();
    EXPECT_TRUE(battle().IsBotConnected());
}

TEST_F(MishapsTest, AHostileOpponentsNameIsPlainTextAndTheirBallDoesNoHarm) {
    const auto& ball = *FindComponent<World::BallMultiPlayer>();
    EXPECT_EQ(ball.textName->text, NICKNAME);
    for (const Vec3& place : {Vec3(900, 0, 0), Vec3(0, -900, 0), Vec3(0, -0.05f, 0), Vec3(0, 900, 0)}) {
        bob.Say(BattleShootMessage(place, {100, 100, 100}));
        bob.Say(BattleChatMessage(Emoji::Silly));
        Step(2);
    }
    // One hit for each of the four places, however far off they are.
    EXPECT_EQ(theirs().HitsUsed, 4);

    player.HoleOut();
    EXPECT_TRUE(ComesUp(fmt::format("WAITING FOR {}...", NICKNAME), 5));
    // And Bob never says another word.
    UntilWindow("WindowBattleResult");
}

}  // namespace
}  // namespace Golf::Battle

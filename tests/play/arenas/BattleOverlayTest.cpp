/*
 * Checks what lies over a running battle: the clock, the strips of both players, the chat, the
 * pause and the alerts. Most tests enter a battle against a scripted rival, let one side act or
 * leave, and read the labels or what the rival received. One plays against the bot instead, and
 * one stops the server in mid-battle.
 */
#include "app/InProcessServer.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "play/arenas/ArenasTest.h"
#include "ui/battle/overlay/PanelTopBattle.h"
#include "ui/battle/overlay/UIPanelChat.h"

namespace Golf::UI {
namespace {

using namespace testing;

class BattleOverlayTest : public ArenasTest {
protected:
    static PanelTopBattle& bar() { return *FindComponent<PanelTopBattle>(); }
};

TEST_F(BattleOverlayTest, TheClockRoundsUpAndTicksThroughTheLastSeconds) {
    EnterBattleWithRival();
    // The order matters, as a tick belongs to a change of the shown second: 9.2 rounds up to the
    // 10 that is already there and stays silent, while 9 changes it. Above ten seconds nothing
    // ticks, and the text has minutes.
    const std::tuple<float, const char*, bool> readings[] = {{90, "1:30", false}, {10.1f, "0:11", false},
                                                             {10, "10", true},    {9.2f, "10", false},
                                                             {9, "9", true},      {0, "0", true}};
    for (const auto& [left, text, ticks] : readings) {
        // Drops the sounds so far, so that Heard tells only of this reading.
        driver->TakeSounds();
        bar().UpdateTimer(left);
        EXPECT_EQ(bar().labelTime->text(), text);
        EXPECT_EQ(Heard("TimerTick"), ticks) << left;
    }
}

TEST_F(BattleOverlayTest, TheStripsFollowBothPlayersAndANicknameIsNeverMarkup) {
    // If the tags were taken as markup, they would vanish from the text or change its size.
    const std::string nickname = "<size=900>Big</b>";
    EnterBattleWithRival(nickname);
    battle().OnCoinCollected(3, true);
    battle().OnCoinCollected(5, false);
    Step(2);
    EXPECT_EQ(bar().labelCoins->text(), "3");
    EXPECT_EQ(bar().panelOpponentPlayer->labelCoins->text(), "5");
    // About 2 seconds have passed on the first course; the second has not begun and shows dashes.
    EXPECT_NEAR(std::stof(bar().panelLocalPlayer->labelsTime[0]->text()), 2, 0.15);
    EXPECT_EQ(bar().panelLocalPlayer->labelsTime[1]->text(), "--");
    EXPECT_TRUE(Shows(nickname));

    rival->client->LeaveMatch();
    Step(0.5);
    EXPECT_TRUE(Shows(nickname + "\nLEFT THE GAME!"));
    EXPECT_TRUE(Shows("Offline..."));
    Screenshot("battle-left");
}

TEST_F(BattleOverlayTest, AnEmojiReachesTheOpponentAndClosesTheChat) {
    EnterBattleWithRival();
    std::vector<Battle::Emoji> received;
    rival->client->OnMatchMessageRecieved.Add([&](const MultiPlayer::IOnlineMessage& message) {
        if (message.ChannelId() == static_cast<int>(Battle::MessageChannel::Chat))
            received.push_back(message.MessageAs<Battle::BattleChatMessage>()->EmojiId);
    });
    for (const char* emoji : {"UIElementEmoji.OnClickEmoji", "UIElementEmoji.OnClickEmoji#10"}) {
        Press(CHAT);
        Press(emoji);
        // The choice has closed the chat, so its buttons are out of reach and the next turn has to
        // open it again.
        EXPECT_FALSE(CanTap(emoji));
    }
    EXPECT_THAT(received, ElementsAre(Battle::Emoji::Angry, Battle::Emoji::Silly));
    // None of the presses on the chat may count as a stroke at the ball.
    EXPECT_EQ(battle().Session->Local()->HitsUsed(), 0);
}

TEST_F(BattleOverlayTest, TheOpenChatLeavesTheBallAndItsRingInSight) {
    constexpr float RING_RADIUS = 0.16f;  // world units
    constexpr float VIEW_HEIGHT = 5;      // world units from the bottom of the screen to its top
    EnterBattleWithRival();
    for (const auto& [width, height] : {std::pair{1080, 1920}, {540, 1170}, {1280, 720}}) {
        Screen::SetSize(width, height);
        Press(CHAT);
        Step(0.5);
        GameObject& card = *FindComponent<UIPanelChat>()->grid->parent();
        const Rect rect = RectTransform::Of(card).rect();
        const Vec3 origin = card.transform().position();
        // The corners are in canvas units around the card's own position, so they are scaled to
        // world units before being added to it.
        const Vec2 low = Canvas::WorldToScreen(origin + Vec3(rect.min, 0) / Canvas::UNITS_PER_WORLD_UNIT);
        const Vec2 high = Canvas::WorldToScreen(origin + Vec3(rect.max, 0) / Canvas::UNITS_PER_WORLD_UNIT);
        const Json ball = Look()["level"]["ballScreen"];
        const float ballTop = ball[1].AsFloat(), ballX = ball[0].AsFloat();
        // Turns world units into pixels: at a height of 1920 the radius is 0.16 * 1920 / 5, about
        // 61 pixels.
        const float ring = RING_RADIUS * static_cast<float>(height) / VIEW_HEIGHT;
        const bool isBeside = ballX + ring < low.x || ballX - ring > high.x;
        // Height grows upwards, so the ring is in sight if its lowest point is above the card's
        // upper edge, or if it lies wholly to one side.
        EXPECT_TRUE(isBeside || ballTop - ring > high.y) << width << "x" << height << ": the card reaches " << high.y;
        if (width == 1080) Screenshot("battle-chat");
        // Closes the chat again, since the same control opens it at the next size.
        Press(CHAT);
        Step(0.5);
    }
}

TEST_F(BattleOverlayTest, LeavingThroughPauseEndsTheMatchAndTheNextBattleWorks) {
    EnterBattleWithRival();
    Press("WindowPause.Open");
    EXPECT_FALSE(Time::isLookHeld()) << "a battle runs on behind its pause";
    Tap("WindowPause.OnClickArenas");
    SettleAtHome();
    EXPECT_EQ(Screen(), "battle");
    EXPECT_FALSE(IsInMatch());
    // The rival is now alone in the match, so it has learned that the player left.
    EXPECT_THAT(rival->client->Players(), SizeIs(1));
    // Leaving early does not bring the entry price back.
    EXPECT_EQ(coins().Value(), PURSE - price());

    // The same rival searches again, so anything the first match left behind on either side would
    // show here.
    Tap(ENTER);
    MeetRival();
    StartBattleWithRival();
}

TEST_F(BattleOverlayTest, TheBotCanBeLeftAtAnyMomentOfACourse) {
    OpenArenas();
    for (const double wait : {0, 8, 14}) {
        SCOPED_TRACE(wait);
        Tap(ENTER);
        // No rival was brought, so the search has to end with the bot.
        ASSERT_TRUE(StepUntil(IsInMatch, BOT_WAIT));
        Tap(PLAY);
        UntilScene(Core::GameFlow::SCENE_BATTLE_ARENA);
        Step(wait);
        Press("WindowPause.Open");
        Tap("WindowPause.OnClickArenas");
        UntilControl(ENTER);
        EXPECT_FALSE(battle().IsBotConnected());
    }
}

TEST_F(BattleOverlayTest, TheOpponentsFinishIsAnnouncedAndCutsTheClock) {
    EnterBattleWithRival();
    Step(5);
    // Starts from the opponent's present course, so that only the time and the completion differ
    // from what the game knows.
    Battle::BattleLevelData finish = *battle().OpponentPlayer->CurrentLevel();
    finish.FixTimePlayed_InSeconds(4.8f);
    finish.IsCompleted = true;
    rival->Say(Battle::BattleStateMessage(Battle::PlayerState::Finished, &finish));
    Step(0.4);
    EXPECT_TRUE(Shows("Pickle finished!\nTime: 4.8 sec"));
    // A clock cut to ten seconds has 9.6 left after the step of 0.4, which rounds up to 10.
    EXPECT_EQ(bar().labelTime->text(), "10");
    Screenshot("battle-cut");
}

TEST_F(BattleOverlayTest, AKilledServerEndsInAnAlertThatLeadsBackToTheArenas) {
    EnterBattleWithRival();
    PerRun<App::InProcessServer>().Stop();
    UntilWindow("WindowAlert");
    EXPECT_TRUE(Shows("Connection Failed!"));
    // The alert is up before its button can be tapped, and by then its text has changed.
    UntilControl("WindowAlert.OnClickOk");
    Screenshot("battle-ended");
    EXPECT_TRUE(Shows("Battle Ended!"));
    Tap("WindowAlert.OnClickOk");
    // The server is still down, so the way back ends at the offer to retry.
    UntilControl("ScreenBattle.OnClickRetry");
}

}  // namespace
}  // namespace Golf::UI

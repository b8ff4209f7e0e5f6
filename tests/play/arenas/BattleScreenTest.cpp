/*
 * Plays the battle screen as a player would, pressing controls by name and then reading back what
 * can be tapped, which windows stand, the coins and the stored record. The tests cover the choice
 * of a profile, the arena cards and their price, a server that is out of reach or dies, and a
 * battle left over from an earlier match. Many of them leave for the shop and come back, since
 * they change the record directly and want the screen to open anew on it.
 */
#include "app/InProcessServer.h"
#include "play/arenas/ArenasTest.h"
#include "ui/battle/lobby/PanelBattleArena.h"
#include "ui/battle/lobby/PanelInputField.h"

namespace Golf::UI {
namespace {

using namespace testing;

class BattleScreenTest : public ArenasTest {
protected:
    static constexpr const char* RETRY = "ScreenBattle.OnClickRetry";
    static constexpr const char* RECONNECT = "PanelBattleArena.OnClickReconnect";

    static PanelInputField& chooser() { return *FindComponent<PanelInputField>(true); }
    void SetNetwork(bool isOn) { Do(Json::Object{{"do", "network"}, {"on", isOn}}); }

    // Puts an unfinished battle in the record and reopens the screen on it. The end time is in
    // milliseconds, so 5 seconds left is stored as now plus 5000. The first assignment replaces
    // the whole session, so the end time has to be set after it.
    void StoreBattle(int secondsLeft) {
        record().BattleSession = {.MatchID = "old-match.", .ArenaID = arena().id, .ArenaNum = arena().num};
        record().BattleSession.TimeEnded = Battle::BattleClock::NowTimestamp() + secondsLeft * 1000;
        Press("PanelMainMenu.shop");
        Press("PanelMainMenu.battle");
    }
};

TEST_F(BattleScreenTest, ANewPlayerChoosesAProfileOnce) {
    OpenBattleScreen();
    EXPECT_FALSE(CanTap(ENTER));
    chooser().SetAvatar(0);
    // From avatar 0 one step back wraps to the last one. The two steps forward then go from the
    // last to 0 and on to 1, which is the avatar expected after the restart.
    Tap("PanelInputField.OnClickPre");
    EXPECT_EQ(chooser().AvatarID(), battle().GetAvatarID(std::ssize(battle().avatars) - 1));
    Tap("PanelInputField.OnClickNext");
    Tap("PanelInputField.OnClickNext");
    TypeNickname("Birdie");
    Press(SAVE);
    EXPECT_TRUE(CanTap(ENTER));

    Restart();
    Press("PanelMainMenu.battle");
    // Entry is open at once after the restart, so the saved profile is not asked for again.
    EXPECT_TRUE(CanTap(ENTER));
    EXPECT_EQ(record().UserName, "Birdie");
    EXPECT_EQ(record().UserAvatar, battle().GetAvatarID(1));
    EXPECT_EQ(battle().client->SelfInfo()->Nickname, "Birdie");
}

TEST_F(BattleScreenTest, ARefusedProfileComesBackWithTheReason) {
    OpenBattleScreen();
    const std::string avatar = chooser().AvatarID();
    // Raised above the 300 characters typed below, so that the field's own limit does not shorten
    // the nickname before it is saved.
    chooser().inputField->characterLimit = 1000;
    const std::string tooLong(300, 'x');
    TypeNickname(tooLong);
    Press(SAVE);
    EXPECT_TRUE(CanTap(SAVE));
    EXPECT_NE(chooser().labelSubtitle->text(), "");
    EXPECT_EQ(chooser().InputText(), tooLong);
    EXPECT_EQ(chooser().AvatarID(), avatar);
    EXPECT_EQ(record().UserAvatar, "");
}

TEST_F(BattleScreenTest, AnEmptyNicknameKeepsTheStoredOne) {
    OpenBattleScreen();
    record().UserName = "Old Name";
    TypeNickname("");
    Press(SAVE);
    EXPECT_TRUE(CanTap(ENTER));
    EXPECT_EQ(record().UserName, "Old Name");
}

TEST_F(BattleScreenTest, AnArenaOpensAtItsLevelAndSaysSoUntilThen) {
    const int second = Battle::ArenaData::All().at(1).UnlockLevel;
    OpenArenas(second - 1);
    EXPECT_FALSE(CanTap(ENTER + std::string("#2")));
    EXPECT_TRUE(Shows(fmt::format("level {}", second)));
    Press("PanelBattleArena.OnClickLocked");
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(coins().Value(), PURSE);

    // The level changes while the screen is already open, so the trip to the shop and back comes
    // before the card is checked again.
    record().SetLevel({.ID = second, .Score = 60, .ScoreMax = 100});
    Press("PanelMainMenu.shop");
    Press("PanelMainMenu.battle");
    EXPECT_TRUE(CanTap(ENTER + std::string("#2")));
}

TEST_F(BattleScreenTest, EntryNeedsThePriceAndTakesItOnce) {
    OpenArenas();
    // One coin short is the nearest case to being able to pay: it must raise the alert and leave
    // the purse as it was.
    SetCoins(price() - 1);
    Press(ENTER);
    EXPECT_THAT(Windows(), ElementsAre("WindowAlert"));
    EXPECT_EQ(coins().Value(), price() - 1);
    Press("WindowAlert.OnClickOk");

    SetCoins(PURSE);
    auto& card = *FindComponent<PanelBattleArena>();
    // Both calls reach the card with no step between them, as in a quick double tap. Only one
    // price may leave the purse and only one search window may open.
    card.OnClickBattle();
    card.OnClickBattle();
    Step(1);
    EXPECT_THAT(Windows(), ElementsAre("WindowBattleSearch"));
    EXPECT_EQ(coins().Value(), PURSE - price());
}

TEST_F(BattleScreenTest, WithoutAServerItOffersARetryThatWorks) {
    StartAtHome(1);
    SetNetwork(false);
    Press("PanelMainMenu.battle");
    // The first retry is made while the network is still off, and must lead back to the same offer
    // instead of leaving the screen stuck.
    Press(RETRY);
    UntilControl(RETRY);
    EXPECT_TRUE(Shows("No Connection"));

    SetNetwork(true);
    Press(RETRY);
    EXPECT_TRUE(CanTap(SAVE));
}

TEST_F(BattleScreenTest, AServerKilledDuringTheSearchEndsIt) {
    OpenArenas();
    Press(ENTER);
    PerRun<App::InProcessServer>().Stop();
    UntilControl(RETRY);
    EXPECT_THAT(Windows(), IsEmpty());
    Press("PanelMainMenu.quest");
    EXPECT_EQ(Screen(), "quest");
}

TEST_F(BattleScreenTest, AStoredBattleIsOfferedUntilItExpiresOrProvesUnusable) {
    OpenArenas();
    StoreBattle(5);
    EXPECT_TRUE(CanTap(RECONNECT));
    EXPECT_FALSE(CanTap(ENTER));
    Step(4.5);
    EXPECT_TRUE(CanTap(ENTER));

    // With 100 seconds left the battle has not expired, so here it is the reconnect itself that
    // fails. The player stays at home, the stored arena is cleared and entry is offered again.
    StoreBattle(100);
    Press(RECONNECT);
    EXPECT_EQ(Look()["scene"], Core::GameFlow::SCENE_INDEX_HOME);
    EXPECT_EQ(record().BattleSession.ArenaID, "");
    EXPECT_TRUE(CanTap(ENTER));
}

}  // namespace
}  // namespace Golf::UI

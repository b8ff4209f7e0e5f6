/*
 * Runs a bot beside a real client and checks that it plays as an opponent and that its socket
 * closes with the match, search or connection it was made for. The count of open sockets comes
 * from the log, so it also covers bots that can no longer be looked up.
 */
#include "NakamaTest.h"

namespace Golf::MultiPlayer {
namespace {

using Nakama::NakamaBot;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class OnlineBotTest : public NakamaTest {
protected:
    void AddBot(const std::string& customId = "rex-uv-4") {
        const auto onConnected = [this](NakamaBot& bot) {
            botId = bot.Id();
            // This runs once the bot has a match, not when its socket opens. The message is sent
            // at once, yet ann gets it only after she has joined and seen the bot arrive.
            ann.events.push_back("bot");
            ann->SendMessageFromBot(botId, 0, "hello");
        };
        ann->ConnectBotToSelf(customId, "rex", {}, onConnected,
                              [this](const std::string&) { ann.events.push_back("bot error"); });
    }

    void MatchWithBot() {
        Search(ann);
        AddBot();
        Step(A_MATCHMAKER_ROUND + A_MOMENT);
        ASSERT_THAT(ann.Take(), ElementsAre("bot", "joined", "+rex", "0 hello"));
    }

    // The texts must match the log letter for letter, odd spelling included, or the count is
    // wrong.
    int OpenBotSockets() const { return log.Count("BOT: Connnecting...") - log.Count("BOT: Disconnected!"); }

    std::string botId;
};

TEST_F(OnlineBotTest, ABotIsAnOpponentLikeAnyOther) {
    AddBot();
    EXPECT_TRUE(log.Has("Can't connect bot! Client == null"));
    Connect(ann, "ann");
    MatchWithBot();
    EXPECT_THAT(ann.PlayerNames(), UnorderedElementsAre("ann", "rex"));
    EXPECT_EQ(ann->GetBot(botId)->Status(), MatchStatus::InMatch);
    // Bots are found by the id from the server and not by the custom id they signed in with.
    EXPECT_FALSE(ann->GetBot("rex-uv-4"));

    ann->DisconnectBotPlayer(botId);
    EXPECT_FALSE(ann->GetBot(botId));
    Step(A_MOMENT);
    EXPECT_THAT(ann.Take(), ElementsAre("-rex"));
    ann->SendMessageFromBot(botId, 0, "x");
    EXPECT_TRUE(log.Has("Can't find bot with id = " + botId));
}

TEST_F(OnlineBotTest, ABotInAMatchIsClosedWithIt) {
    Connect(ann, "ann");
    MatchWithBot();
    ann->LeaveMatch();
    Step(A_MOMENT);
    EXPECT_EQ(OpenBotSockets(), 0);

    MatchWithBot();
    MatchWithBot();
    // The second match replaced the first, and the first bot went with it.
    EXPECT_EQ(OpenBotSockets(), 1);
    ann->Disconnect();
    Step(A_MOMENT);
    EXPECT_EQ(OpenBotSockets(), 0);
    EXPECT_FALSE(ann->GetBot(botId));
}

TEST_F(OnlineBotTest, ABotOnItsWayIsClosedWithTheSearch) {
    Connect(ann, "ann");
    Connect(bob, "bob");
    // Cancelling after 0 to 7 frames catches the bot at different points of its way in.
    for (int frames = 0; frames < 8; ++frames) {
        Search(ann);
        AddBot();
        StepFrames(frames);
        ann->CancelSearchMatch();
        Step(A_MOMENT);
        EXPECT_EQ(OpenBotSockets(), 0) << frames;
        ann.Take();
    }

    Search(ann);
    Search(bob);
    AddBot();
    Step(A_MATCHMAKER_ROUND + A_MOMENT);
    // A real opponent was found first, so the bot on its way is dropped without an event.
    EXPECT_THAT(ann.Take(), ElementsAre("joined", "+bob"));
    EXPECT_EQ(OpenBotSockets(), 0);
}

TEST_F(OnlineBotTest, ABotThatFoundNobodyMakesWayForTheNext) {
    Connect(ann, "ann");
    AddBot("short");
    Step(A_MOMENT);
    EXPECT_THAT(ann.Take(), ElementsAre("bot error"));

    for (int attempt = 0; attempt < 2; ++attempt) {
        AddBot();
        Step(15);
        // Nobody is searching, so the first bot waits in vain, and the second attempt closes it
        // before opening its own socket.
        EXPECT_EQ(OpenBotSockets(), 1);
    }
    ann->CancelPendingBot();
    Step(A_MOMENT);
    EXPECT_EQ(OpenBotSockets(), 0);
    EXPECT_THAT(ann.Take(), IsEmpty());
}

}  // namespace
}  // namespace Golf::MultiPlayer

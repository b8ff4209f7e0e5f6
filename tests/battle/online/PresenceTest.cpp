/*
 * Puts a scripted server in the place of the real one, so that a test decides which message comes
 * when. A test lets Ann send a request, answers it or announces something first, and then compares
 * her events and her list of players. Sessions are named by a three-letter user and a number, and
 * Ann's own session in a match is "ann2". The closing test reads single messages without any
 * connection.
 */
#include "NakamaTest.h"
#include "battle/online/NakamaMessage.h"
#include "platform/net/Base64.h"
#include "support/ScriptedServer.h"

namespace Golf::MultiPlayer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The orders of events that a real server gives only now and then. "bob2" is Bob's second connection.
class OnlinePresenceTest : public NakamaTest {
protected:
    OnlinePresenceTest() {
        // Just the middle part of the token carries data: the user id and an end far in the
        // future.
        const std::string token = "x." + Platform::Base64::Encode(R"({"uid":"ann","exp":9000000000})") + ".y";
        // The answer must be waiting before Connect asks for it.
        real.WillAnswer(200, Json(Json::Object{{"token", token}, {"refresh_token", token}}).Dump());
        ann->Connect(real.url(), "key", AuthType::CustomID, "player-ann", "", false);
        Step(A_MOMENT);
        ann.Take();
    }

    // The first three letters are the user: "bob1" and "bob2" are two sessions of "bob".
    static Json Presence(const std::string& session) {
        const std::string user = session.substr(0, 3);
        return Json::Object{{"user_id", user}, {"session_id", session}, {"username", user}};
    }

    // Copies the cid of the first request taken, by which the client knows what is being answered.
    // The request must have been sent already, or there is no element 0.
    void Answer(const char* type, const Json& message) {
        const Json request = Json::Parse(real.TakeMessages().at(0));
        Say(Json::Object{{"cid", request["cid"]}, {type, message}});
    }
    void AnswerJoin(const std::vector<std::string>& sessions) {
        Json present = Json::Array();
        for (const std::string& session : sessions) present.Append(Presence(session));
        Answer("match", Json::Object{{"match_id", "m."}, {"presences", present}, {"self", Presence("ann2")}});
    }
    void Announce(const char* change, const std::string& session, const char* match = "m.") {
        Say(Json::Object{
            {"match_presence_event", Json::Object{{"match_id", match}, {change, Json::Array{Presence(session)}}}}});
    }
    // No channel is given, so the client reports the text "hello" as "0 hello".
    void Relay(const std::string& session, const std::string& text, const char* match = "m.") {
        const Json data = Json::Object{
            {"match_id", match}, {"presence", Presence(session)}, {"data", Platform::Base64::Encode(text)}};
        Say(Json::Object{{"match_data", data}});
    }
    void Say(const Json& envelope) {
        real.Say(envelope.Dump());
        StepFrames(2);
    }

    Testing::ScriptedServer real;
};

// Bob is announced before the answer, listed in it and announced again, all as one session, so
// there is no "+bob". The session "ann1" is an older one of Ann's own, and its leaving does not
// take her off the list.
TEST_F(OnlinePresenceTest, NeitherTheJoinerNorARepeatedOpponentIsNew) {
    ann->JoinMatch("m.");
    Announce("joins", "bob1");
    AnswerJoin({"ann1", "bob1"});
    Announce("joins", "ann2");
    Announce("joins", "bob1");
    Announce("leaves", "ann1");
    EXPECT_THAT(ann.Take(), ElementsAre("joined"));
    EXPECT_THAT(ann.PlayerNames(), ElementsAre("bob", "ann"));
}

TEST_F(OnlinePresenceTest, WhatComesBeforeTheAnswerIsReportedAfterIt) {
    ann->JoinMatch("m.");
    Relay("bob1", "hello");
    Announce("joins", "bob1");
    AnswerJoin({});
    // The text came first of all, but its sender must be known before it is reported.
    EXPECT_THAT(ann.Take(), ElementsAre("joined", "+bob", "0 hello"));
}

TEST_F(OnlinePresenceTest, TheLateLeaveOfAnOldConnectionIsNoLeave) {
    ann->JoinMatch("m.");
    AnswerJoin({"bob1"});
    // The new session is reported although a Bob is present, and it takes the old one's place. The
    // leave of "bob1" then fits nobody, and the list holds one Bob.
    Announce("joins", "bob2");
    Announce("leaves", "bob1");
    EXPECT_THAT(ann.Take(), ElementsAre("joined", "+bob"));
    EXPECT_THAT(ann.PlayerNames(), ElementsAre("bob", "ann"));

    Announce("leaves", "bob2");
    Relay("bob2", "from beyond");
    EXPECT_THAT(ann.Take(), ElementsAre("-bob"));
    EXPECT_THAT(ann.PlayerNames(), ElementsAre("ann"));
}

TEST_F(OnlinePresenceTest, StrayAndBrokenMessagesAreIgnored) {
    Relay("bob1", "before any match");
    ann->JoinMatch("m.");
    AnswerJoin({"bob1"});
    Relay("bob1", "elsewhere", "other.");
    Relay("ann1", "in my own name");
    Announce("leaves", "bob1", "other.");
    Announce("leaves", "eve1");
    // In turn: cut-off text, a bare number, data that is no string, an answer to no request, and
    // an unknown kind of message. The text relayed afterwards shows that the connection outlived
    // them.
    for (const char* text : {"{", "7", R"({"match_data":{"data":5}})", R"({"cid":"99"})", R"({"notifications":{}})"})
        real.Say(text);
    Relay("bob1", "still here");
    EXPECT_THAT(ann.Take(), ElementsAre("joined", "0 still here"));
}

TEST_F(OnlinePresenceTest, AMatchThatCrossesTheCancelIsNotJoined) {
    ann->SearchForMatch();
    Answer("matchmaker_ticket", Json::Object{{"ticket", "old"}});
    ann->CancelSearchMatch();
    ann->SearchForMatch();
    // Clears away the requests of the cancel and the second search, so that the next look would
    // show a join sent for the old ticket.
    real.TakeMessages();
    Say(Json::Object{{"matchmaker_matched", Json::Object{{"ticket", "old"}, {"token", "t"}}}});
    EXPECT_THAT(real.TakeMessages(), IsEmpty());
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::Searching);
}

TEST(NakamaMessageTest, ReadsARecordOrNothing) {
    EXPECT_EQ(Nakama::NakamaMessage(0, R"({"Rank":2})").MessageAs<PlayerInfo>()->Rank, 2);
    // Empty text, null, a list and a field of the wrong type all give nothing instead of throwing.
    for (const char* text : {"", "null", "[1]", R"({"Rank":"x"})"}) {
        EXPECT_FALSE(Nakama::NakamaMessage(0, text).MessageAs<PlayerInfo>()) << text;
    }
}

}  // namespace
}  // namespace Golf::MultiPlayer

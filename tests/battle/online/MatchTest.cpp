/*
 * Plays two clients, ann and bob, against the test's own server: they search, meet, talk, leave,
 * cancel and come back by match id. A test sends requests, steps the clock so that answers can
 * arrive, and compares the texts that the clients' events left behind. Reading those texts empties
 * them, so a check covers just what happened since the last one. The closing test needs no server
 * and checks how a filter becomes a query.
 */
#include "NakamaTest.h"
#include "battle/online/NakamaUtils.h"

namespace Golf::MultiPlayer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class OnlineMatchTest : public NakamaTest {
protected:
    OnlineMatchTest() {
        Connect(ann, "ann");
        Connect(bob, "bob");
    }

    // Leaves both in one match with their event lists empty. Ann is in first and is told of Bob,
    // while he finds her already present and gets no "+ann".
    void MatchBoth() {
        Search(ann);
        Search(bob);
        Step(A_MATCHMAKER_ROUND);
        ASSERT_THAT(ann.Take(), ElementsAre("joined", "+bob"));
        ASSERT_THAT(bob.Take(), ElementsAre("joined"));
    }

    // Bob finds nobody in that arena, and stops looking.
    void ExpectNoTicketIn(const std::string& arena) {
        Search(bob, arena);
        Step(A_MATCHMAKER_ROUND);
        // A ticket left in this arena would have been paired with his within the round.
        EXPECT_EQ(bob->MatchStatus(), MatchStatus::Searching);
        bob->CancelSearchMatch();
    }
};

TEST_F(OnlineMatchTest, TwoPlayersMeetTalkPartAndMeetAgain) {
    ann->SendMatchMessage(1, "to nobody");
    MatchBoth();
    EXPECT_THAT(ann.PlayerNames(), ElementsAre("ann", "bob"));
    EXPECT_THAT(bob.PlayerNames(), ElementsAre("ann", "bob"));

    // Messages and leave go out in one frame, and Bob must get them in that order. The empty text
    // gives "6 ", as the format keeps its blank.
    ann->SendMatchMessage(0, R"({"a":"é"})");
    ann->SendMatchMessage(6, "");
    ann->LeaveMatch();
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::Leaving);
    Step(A_MOMENT);
    EXPECT_THAT(bob.Take(), ElementsAre(R"(0 {"a":"é"})", "6 ", "-ann"));
    EXPECT_THAT(ann.Take(), IsEmpty());
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::NoMatch);

    bob->LeaveMatch();  // The new search starts before the server has answered this.
    MatchBoth();
}

TEST_F(OnlineMatchTest, ACancelEndsTheSearchWhereverItHasGotTo) {
    Search(ann);
    ann->CancelSearchMatch();  // before the ticket
    Step(A_MOMENT);
    ExpectNoTicketIn("a1");
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::NoMatch);

    Search(ann, "first");
    Step(A_MOMENT);
    // There is no cancel between the searches: the second one must itself withdraw the first
    // ticket.
    Search(ann, "second");
    ExpectNoTicketIn("first");
    ann->CancelSearchMatch();
    ExpectNoTicketIn("second");

    Search(ann);
    Search(bob);
    // Joining is a short state that a fixed step could pass over, so this stops as soon as it
    // shows.
    ASSERT_TRUE(StepUntil([&] { return ann->MatchStatus() == MatchStatus::Joining; }));
    ann->CancelSearchMatch();
    Step(A_MOMENT);
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::NoMatch);
    EXPECT_THAT(ann.Take(), IsEmpty());
    EXPECT_THAT(bob.Take(), ElementsAre("joined", "-ann"));
}

TEST_F(OnlineMatchTest, APlayerReturnsByIdWhileTheMatchLasts) {
    MatchBoth();
    const std::string id = ann->Match()->Id();
    Connect(ann, "ann");
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::InMatch);
    ann->JoinMatch(id);
    Step(A_MOMENT);
    EXPECT_THAT(ann.Take(), ElementsAre("joined"));
    EXPECT_THAT(bob.Take(), ElementsAre("-ann", "+ann"));

    ann->JoinMatch("");
    Step(A_MOMENT);
    EXPECT_THAT(ann.Take(), ElementsAre("join error: Wrong match id!"));
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::InMatch);

    // With Bob gone and Ann's old connection replaced, the match has nobody left and ends.
    bob->LeaveMatch();
    Connect(ann, "ann");
    ann->JoinMatch(id);
    Step(A_MOMENT);
    EXPECT_THAT(ann.Take(), ElementsAre("join error: Match not found"));
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::NoMatch);
}

TEST_F(OnlineMatchTest, ACreatedMatchCanBeJoinedAndLeftWithoutAServer) {
    ann->OnMatchCreated.Add([&](const OnlineMatch& created) { bob->JoinMatch(created->Id()); });
    ann->CreateMatch();
    Step(A_MOMENT);
    // Creating puts Ann among the match's players but leaves her own status alone.
    EXPECT_EQ(ann->MatchStatus(), MatchStatus::NoMatch);
    EXPECT_THAT(bob.PlayerNames(), ElementsAre("ann", "bob"));

    server().Stop();
    Step(A_MOMENT);
    bob->LeaveMatch();
    Step(A_MOMENT);
    EXPECT_EQ(bob->MatchStatus(), MatchStatus::NoMatch);
}

TEST_F(OnlineMatchTest, AValueCannotWidenTheQuery) {
    Search(ann, "a1");
    ExpectNoTicketIn("*");
    // Put into the query unescaped, the blank would start a second clause that finds Ann's a1.
    ExpectNoTicketIn("a1 +properties.matchkey:a1");

    const std::string odd = R"(a b:"c"\*)";
    Search(ann, odd);
    Search(bob, odd);
    Step(A_MATCHMAKER_ROUND);
    EXPECT_EQ(bob->MatchStatus(), MatchStatus::InMatch);
}

TEST(NakamaUtilsTest, ASearchHoldsOnlyWhatIsSet) {
    using Nakama::NakamaUtils::ToSearch;
    EXPECT_EQ(ToSearch({}, nullptr).query, "*");
    EXPECT_EQ(ToSearch({.UserId = "u-1", .MatchKey = "a2", .RankMin = 5, .RankMax = 10}, nullptr).query,
              "+properties.userid:u-1 +properties.matchkey:a2 +properties.rank:>=5 +properties.rank:<=10");

    PlayerInfo self;
    self.UserId = "u";
    self.MatchKey = "a1";
    // The filter shapes the query, while the player's own record gives the properties. An unset
    // rank is left out, not sent as 0.
    EXPECT_THAT(ToSearch({}, &self).string_properties, ElementsAre(Pair("matchkey", "a1"), Pair("userid", "u")));
    EXPECT_THAT(ToSearch({}, &self).numeric_properties, IsEmpty());
    self.Rank = 3;
    EXPECT_THAT(ToSearch({}, &self).numeric_properties, ElementsAre(Pair("rank", 3)));
}

}  // namespace
}  // namespace Golf::MultiPlayer

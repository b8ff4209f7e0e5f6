#include "server/game/Matchmaker.h"

#include <gmock/gmock.h>

#include "server/game/Peer.h"

namespace Server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MatchQueryTest, TestsEveryClauseAgainstTheProperties) {
    const TicketProperties properties{{{"key", "arena-1"}, {"name", "Ann Lee"}, {"text", "7"}}, {{"rank", 7}}};
    const std::pair<const char*, bool> cases[] = {
        {"*", true},
        {"", true},
        {"+properties.key:arena-1", true},
        {"+properties.key:Arena-1", false},
        {"+properties.key:arena", false},
        {"+properties.key:arena*", true},
        {"+properties.key:arena\\*", false},
        {"+properties.name:Ann\\ Lee", true},
        {"+properties.missing:x", false},
        {"+properties.rank:7 +properties.text:7", true},
        {"+properties.rank:>=7 +properties.rank:<=7", true},
        {"+properties.key:arena-1 +properties.rank:>=8", false},
        {"+properties.text:>=1", false},
    };
    for (const auto& [query, isAccepted] : cases)
        EXPECT_EQ(MatchQuery::Parse(query)->Accepts(properties), isAccepted) << query;
    for (const char* broken : {"+properties.key:", "+properties.key:a:b", "+properties.rank:>=x"}) {
        EXPECT_FALSE(MatchQuery::Parse(broken)) << broken;
    }
}

class MatchmakerTest : public testing::Test, Socket {
protected:
    bool Add(const Peer& owner, const std::string& id, const char* query = "*", std::size_t count = 2) {
        return matchmaker.Add({id, &owner, MatchQuery::Parse(query).value(), {{{"id", id}}}, count, count});
    }

    std::vector<std::string> Tick() {
        std::vector<std::string> groups;
        for (const auto& group : matchmaker.Tick()) {
            groups.emplace_back();
            for (const Ticket& ticket : group) groups.back() += ticket.id;
        }
        return groups;
    }

    Matchmaker matchmaker;
    const Peer ann{*this}, bob{*this}, cy{*this};

private:
    void Send(std::string) override {}
    void Ping() override {}
    void Close() override {}
};

TEST_F(MatchmakerTest, ATicketSearchesOnceAndThenCanOnlyBePicked) {
    Add(ann, "a", "+properties.id:b");
    EXPECT_THAT(Tick(), IsEmpty());
    Add(bob, "b", "+properties.id:nobody");
    EXPECT_THAT(Tick(), IsEmpty());

    Add(cy, "c");
    EXPECT_THAT(Tick(), ElementsAre("ca")) << "the oldest is taken, whatever it asked for itself";
    EXPECT_FALSE(matchmaker.Remove(ann, "a"));
}

TEST_F(MatchmakerTest, NeverMatchesASocketWithItselfOrAcrossCounts) {
    EXPECT_TRUE(Add(ann, "1") && Add(ann, "2") && Add(ann, "3"));
    EXPECT_FALSE(Add(ann, "4"));
    Add(bob, "b", "*", 3);
    EXPECT_THAT(Tick(), IsEmpty());

    EXPECT_FALSE(matchmaker.Remove(bob, "1"));
    matchmaker.RemoveAll(ann);
    Add(cy, "c");
    EXPECT_THAT(Tick(), IsEmpty());
}

}  // namespace
}  // namespace Server

#include "../ServerTest.h"
#include "support/RawConnection.h"
#include "support/TestSocket.h"

namespace Testing {
namespace {

class RealtimeServiceTest : public ServerTest {
protected:
    Json SignIn() {
        return Call("POST", "/v2/account/authenticate/custom", R"({"id":"player"})", {GameServerAuthorization()}).body;
    }

    std::unique_ptr<TestSocket> Open(const Json& token) {
        auto client = std::make_unique<TestSocket>(server().url() + "/ws?token=" + token.AsString());
        StepFrames();
        return client;
    }

    Json Ask(TestSocket& client, const std::string& text) {
        client.received.clear();
        client.socket.Send(text);
        StepFrames();
        return client.received.empty() ? Json() : Json::Parse(client.received.front());
    }
};

TEST_F(RealtimeServiceTest, ATokenOpensSocketsForAMinuteAndAnOpenSocketOutlivesIt) {
    const Json session = SignIn();
    EXPECT_FALSE(Open(session["refresh_token"])->hasOpened);
    const auto client = Open(session["token"]);

    Step(61);
    EXPECT_EQ(Open(session["token"])->end->code, 401);
    EXPECT_EQ(Call("GET", "/v2/user", "", {"Authorization: Bearer " + session["token"].AsString()}).status, 401);
    Engine::Clock::Skip(3600);
    Step(30);
    EXPECT_TRUE(Ask(*client, R"({"ping":{}})").Has("pong"));
}

TEST_F(RealtimeServiceTest, PingsAfter15SecondsAndClosesASilentSocketAfter25) {
    const std::string token = SignIn()["token"].AsString();
    Platform::Lockstep::SetEnabled(false);
    const RawConnection silent(server().url());
    silent.Write("GET /ws?token=" + token +
                 " HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                 "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
    ASSERT_THAT(silent.Read(), testing::StartsWith("HTTP/1.1 101"));

    Step(16);
    EXPECT_EQ(silent.Read(), std::string("\x89\0", 2));
    Step(10);
    EXPECT_EQ(silent.Read(), std::string("\x88\0", 2));
}

TEST_F(RealtimeServiceTest, ClosesOverAnyMessageThatIsNotExactlyRight) {
    const Json token = SignIn()["token"];
    for (const char* text :
         {R"({"ping":{"x":1}})", R"({"ping":{},"match_create":{}})", R"({"rpc":{}})", "[]",
          R"({"match_join":{"match_id":"","token":"t"}})", R"({"match_data_send":{"data":"!"}})",
          R"({"match_data_send":{"op_code":"1x"}})", R"({"matchmaker_add":{"string_properties":{"a":1}}})"}) {
        const auto client = Open(token);
        EXPECT_TRUE(Ask(*client, text).IsNull()) << text;
        EXPECT_TRUE(client->end) << text;
    }
    EXPECT_TRUE(Ask(*Open(token), std::string(4096 - 22, ' ') + R"({"cid":null,"ping":{}})").Has("pong"));
}

TEST_F(RealtimeServiceTest, ASocketIsInOnlyAFewMatchesAtOnceAndIsRefusedWithoutACodePastThem) {
    const Json token = SignIn()["token"];
    const auto greedy = Open(token);
    const auto other = Open(token);
    const auto joinById = [](const std::string& id) { return R"({"match_join":{"match_id":)" + id + "}}"; };
    const std::string elsewhere = Ask(*other, R"({"match_create":{}})")["match"]["match_id"].Dump();
    std::vector<std::string> made;
    for (int i = 0; i < Server::ServerLimits{}.matchesPerSocket; ++i) {
        made.push_back(Ask(*greedy, R"({"match_create":{}})")["match"]["match_id"].Dump());
    }

    for (const std::string& text : {std::string(R"({"cid":"1","match_create":{}})"), joinById(elsewhere)}) {
        const Json refusal = Ask(*greedy, text)["error"];
        EXPECT_EQ(refusal["message"].AsString(), "Too many matches on this socket") << text;
        EXPECT_FALSE(refusal.Has("code")) << text;
    }
    EXPECT_FALSE(greedy->end);
    EXPECT_TRUE(Ask(*greedy, joinById(made[0])).Has("match")) << "joining one that it is in takes no more room";
    Ask(*greedy, R"({"match_leave":{"match_id":)" + made[0] + "}}");
    EXPECT_TRUE(Ask(*greedy, joinById(elsewhere)).Has("match"));
}

TEST_F(RealtimeServiceTest, RelaysOnlyForMembersAndInStandardBase64) {
    const Json token = SignIn()["token"];
    const auto host = Open(token);
    const auto guest = Open(token);
    const std::string id = Ask(*host, R"({"match_create":{}})")["match"]["match_id"].Dump();
    const std::string send =
        R"({"match_data_send":{"match_id":)" + id + R"(,"data":"-_8","presences":[],"reliable":true}})";

    host->received.clear();
    Ask(*guest, send);
    EXPECT_THAT(host->received, testing::IsEmpty());

    Ask(*guest, R"({"match_join":{"match_id":)" + id + "}}");
    EXPECT_TRUE(Ask(*guest, send).IsNull());
    const Json relayed = Json::Parse(host->received.back())["match_data"];
    EXPECT_EQ(relayed["data"].AsString(), "+/8=");
    EXPECT_TRUE(relayed["reliable"].AsBool());
}

}  // namespace
}  // namespace Testing

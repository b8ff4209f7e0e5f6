#include "../ServerTest.h"
#include "engine/storage/AppSettings.h"
#include "support/Recording.h"
#include "support/TestSocket.h"

namespace Testing {
namespace {

constexpr int NO_CLOSE_STATUS = 1005;

// Plays the clients' side of a recording of the real game server, and expects ours to say the same, word for word.
class RecordedExchangesTest : public ServerTest {
protected:
    RecordedExchangesTest() {
        EngineTest::Restart();
        Engine::AppSettings::Override(Json::Parse(R"({"gameServer":{"key":"throwawaykey"}})"));
        server().Start();
    }

    void PlayHttp(const Json& request, const Json& recorded) {
        std::vector<std::string> headers;
        if (request.Has("auth")) headers.push_back("Authorization: " + request["auth"].AsString());
        const std::string body =
            request.Has("body") ? request["body"].Dump() : Engine::FromJson<std::string>(request["text"]);
        const Answer ours = Call(request["method"].AsString(), request["path"].AsString(), body, headers);

        EXPECT_EQ(ours.status, recorded["status"].AsInt());
        ExpectSame(recorded["body"], ours.body);
        if (ours.body["created"].IsBool()) LearnAccount(recorded["body"], ours.body);
    }

    void PlaySocket(const std::string& connection, const std::string& step, const Json& payload) {
        auto& client = sockets[connection];
        if (step == "open") {
            client = std::make_unique<TestSocket>(server().url() + payload["path"].AsString());
            StepFrames();
        } else if (step == "send") {
            client->socket.Send(payload.Dump());
        } else if (step == "send_raw") {
            std::string text = payload["text"].AsString();
            text.resize(std::max(text.size(), Engine::FromJson<std::size_t>(payload["padded_with_blanks_to"])), ' ');
            client->socket.Send(text);
        } else if (step == "close" || step == "drop") {
            client->socket.Close();
        } else {
            ExpectEnd(*client, step, payload);
        }
    }

    void ExpectReceived(TestSocket& client, const Json& recorded) {
        ASSERT_TRUE(StepUntil([&] { return !client.received.empty(); }, 2)) << recorded.Dump();
        ExpectSame(recorded, Json::Parse(client.received.front()));
        client.received.pop_front();
    }

    Aliases aliases;
    std::map<std::string, std::unique_ptr<TestSocket>> sockets;

private:
    void ExpectEnd(TestSocket& client, const std::string& step, const Json& payload) {
        ASSERT_TRUE(StepUntil([&] { return client.end.has_value(); }, 1));
        const int code = client.end->code == 0 ? NO_CLOSE_STATUS : client.end->code;
        EXPECT_EQ(code, payload[step == "refused" ? "status" : "code"].AsInt());
    }

    void LearnAccount(const Json& recorded, const Json& ours) {
        const Json theirClaims = TokenClaims(recorded["token"].AsString());
        const Json ourClaims = TokenClaims(ours["token"].AsString());
        EXPECT_EQ(ourClaims["vrs"].Dump(), theirClaims["vrs"].Dump());
        aliases.Learn(theirClaims["uid"].AsString(), ourClaims["uid"].AsString());
        aliases.Learn(theirClaims["usn"].AsString(), ourClaims["usn"].AsString());
        aliases.Learn("<token of " + theirClaims["usn"].AsString() + '>', ours["token"].AsString());
    }

    void ExpectSame(const Json& recorded, const Json& ours) {
        EXPECT_TRUE(Matches(recorded, ours, "", aliases))
            << "recorded " << recorded.Dump() << "\nours     " << ours.Dump();
    }

    // Learns the ids and tokens that it meets for the first time. Lists may be in any order.
    static bool Matches(const Json& recorded, const Json& ours, std::string_view field, Aliases& known) {
        if (recorded.size() != ours.size()) return false;
        if (recorded.IsObject()) {
            return std::ranges::all_of(recorded.AsObject(), [&](const auto& member) {
                return Matches(member.second, ours[member.first], member.first, known);
            });
        }
        if (recorded.IsArray()) {
            return std::ranges::all_of(recorded.AsArray(), [&](const Json& wanted) {
                return std::ranges::any_of(ours.AsArray(), [&](const Json& item) {
                    Aliases trial = known;
                    if (!Matches(wanted, item, field, trial)) return false;
                    known = trial;
                    return true;
                });
            });
        }
        if (!recorded.IsString() || !ours.IsString()) return recorded == ours;

        const std::string& text = recorded.AsString();
        const bool isToken = field.ends_with("token");
        if (isToken || field == "ticket" || field == "match_id" || field == "session_id") {
            if (!known.Knows(text)) known.Learn(text, ours.AsString());
            if (field == "match_id")
                known.Learn(text.substr(0, text.size() - 1), ours.AsString().substr(0, text.size() - 1));
        }
        return isToken || field.ends_with("_time") || known.Apply(text) == ours.AsString();
    }
};

TEST_F(RecordedExchangesTest, TheServerAnswersAsTheRealOneDid) {
    const std::vector<Json> lines = ReadRecording("game-server");
    for (std::size_t i = 0; i < lines.size() && !HasFailure(); ++i) {
        const std::string& name = lines[i]["case"].AsString();
        const std::string& connection = lines[i]["conn"].AsString();
        const std::string& step = lines[i]["dir"].AsString();
        SCOPED_TRACE(name + ", line " + std::to_string(i + 1));

        const Json ourPayload = Json::Parse(aliases.Apply(lines[i]["payload"].Dump()));
        if (connection == "http") {
            PlayHttp(ourPayload, lines[++i]["payload"]);
        } else if (step == "recv") {
            ExpectReceived(*sockets.at(connection), lines[i]["payload"]);
        } else {
            PlaySocket(connection, step, ourPayload);
        }
    }
    Step(2);
    for (const auto& [name, client] : sockets) EXPECT_THAT(client->received, testing::IsEmpty()) << name;
}

}  // namespace
}  // namespace Testing

/*
 * Checks the game server's client and socket in two ways: against the test server, and against
 * recorded exchanges. Await turns the client's callbacks into results, so a test reads as a plain
 * sequence of calls. For the recordings a second fixture points the same client member at a
 * scripted server, queues the recorded answer, lets the client make its request and compares that
 * with the recorded one. Values that differ on each run, such as tokens and message ids, are
 * mapped between the two.
 */
#include <gmock/gmock.h>

#include "platform/gameserver/Socket.h"
#include "support/OnlineTest.h"
#include "support/Recording.h"
#include "support/ScriptedServer.h"

namespace Platform::GameServer {
namespace {

using namespace Testing;
using Engine::FromJson;
using Engine::Json;

class GameServerClientTest : public OnlineTest {
protected:
    Result<SessionPtr> SignIn(const std::string& id, const SignInOptions& options = {}) {
        return Await<SessionPtr>([&](auto onDone) { client->AuthenticateCustom(id, options, onDone); });
    }
    Result<std::vector<User>> GetUser(const SessionPtr& session, const std::string& id) {
        return Await<std::vector<User>>([&](auto onDone) { client->GetUsers(session, {id}, onDone); });
    }
    // Replaces any onConnected that the caller passed, since it needs the event to know when to
    // return. The socket is handed over even if the wait runs out; the test is then marked as
    // failed but goes on.
    std::unique_ptr<Socket> Connect(const SessionPtr& session, Socket::Events events = {}) {
        bool isConnected = false;
        events.onConnected = [&] { isConnected = true; };
        auto socket = std::make_unique<Socket>(client, events);
        socket->Connect(session, [](const Failure& failure) { ADD_FAILURE() << failure.message; });
        EXPECT_TRUE(StepUntil([&] { return isConnected; }, 1));
        return socket;
    }

    // The helpers above go through this member, so a test that assigns another client here
    // redirects all of them.
    std::shared_ptr<Client> client = std::make_shared<Client>(server().url(), GameServerSettings::Load().key);
};

TEST_F(GameServerClientTest, ASessionKeepsWorkingHoweverLongItLay) {
    const SessionPtr session = *SignIn("player-1", {"Ann & Co", {{"build", "7"}}});
    // Time is skipped before the request and again before the connection, so both of them meet an
    // aged token: 55, 600 and then 7200 seconds old or more. The same session object serves
    // throughout, which is why its other properties are checked at the end.
    for (const double seconds : {55, 600, 2 * 3600}) {
        Engine::Clock::Skip(seconds);
        EXPECT_EQ(GetUser(session, session->userId())->at(0).username, "Ann & Co");
        Engine::Clock::Skip(seconds);
        Connect(session);
    }
    EXPECT_TRUE(session->isCreated());
    EXPECT_EQ(session->variables().at("build"), "7");
}

TEST_F(GameServerClientTest, RenewsARefusedTokenThatItsOwnClockStillTrusts) {
    // Atomic because the server may read its clock on another thread. It is declared before the
    // server, whose clock refers to it, and so outlives it.
    std::atomic<int> serverAheadSeconds = 0;
    const auto clock = [&] { return std::chrono::seconds(Engine::Clock::UnixSeconds() + serverAheadSeconds); };
    const Server::LocalServer remote(
        {.dataDir = folder / "remote", .gameServerKey = "k", .clock = clock, .isDisposable = true});
    // The key has to be the one the server above was given.
    client = std::make_shared<Client>(remote.url(), "k");

    const SessionPtr session = *SignIn("player-1");
    // Only the server's clock moves, so the token ages there while the client sees no time pass. A
    // plain request meets the first jump, a new connection the second.
    serverAheadSeconds = 100;
    EXPECT_TRUE(GetUser(session, session->userId()));
    serverAheadSeconds = 200;
    Connect(session);
}

TEST_F(GameServerClientTest, AnOversizedMessageDoesNotCostTheConnection) {
    const auto socket = Connect(*SignIn("player-1"));
    const std::string id = Await<Match>([&](auto onDone) { socket->CreateMatch(onDone); })->match_id;
    // The limit lies between 2900 and 3100 characters of data. The refused message must leave the
    // connection open, which the accepted one and the answered LeaveMatch after it show.
    EXPECT_FALSE(socket->SendMatchState(id, 1, std::string(3100, 'x')));
    EXPECT_TRUE(socket->SendMatchState(id, 1, std::string(2900, 'x')));
    EXPECT_TRUE(Await<Done>([&](auto onDone) { socket->LeaveMatch(id, onDone); }));
}

// Makes the recorded requests with the client, and hands it what the real server said.
class RecordedClientTest : public GameServerClientTest {
protected:
    RecordedClientTest() {
        client = std::make_shared<Client>(real.url(), "throwawaykey");
        // Moves the clock to the moment of the recording, so that times inside the recorded
        // answers are judged as they were then.
        Engine::Clock::Skip(RECORDING_TIME - Engine::Clock::UnixSeconds());
    }

    Json Recorded(std::string_view name, std::string_view step) const {
        // Takes the first line that fits. The result of the search is used unchecked, so the case
        // and the step must exist in the recording.
        return (*std::ranges::find_if(lines, [&](const Json& line) {
            return line["case"] == Json(name) && line["dir"] == Json(step);
        }))["payload"];
    }

    // `act` makes the case's first request and answers its result.
    auto Play(std::string_view name, auto act) {
        const Json expected = Recorded(name, "send");
        const Json answer = Recorded(name, "recv");
        // The answer must be queued before the request is made, because `act` waits for it.
        real.WillAnswer(answer["status"].AsInt(), answer["body"].Dump());
        const auto result = act();

        const Server::HttpRequest request = real.TakeRequests().at(0);
        const std::string& target = expected["path"].AsString();
        // Without a question mark `find` gives npos: adding 1 wraps to 0, so the form is read from
        // the whole target, and the path below is the whole target too.
        const Server::Form query(target.substr(target.find('?') + 1));
        EXPECT_EQ(request.method + request.path, expected["method"].AsString() + target.substr(0, target.find('?')))
            << name;
        for (const char* field : {"create", "username", "sync", "ids"})
            EXPECT_EQ(request.query.Get(field), query.Get(field)) << name;
        EXPECT_EQ(request.Header("authorization"), aliases.Apply(expected["auth"].AsString())) << name;
        // Bodies are compared as JSON, so spacing does not matter. One that does not parse, such
        // as an empty body, counts as a default Json.
        EXPECT_TRUE(Json::TryParse(request.body).value_or(Json()) == expected["body"]) << request.body;
        return result;
    }

    SessionPtr SignInAlice() {
        const auto session = *Play("auth-custom-new", [&] {
            return SignIn("player-alice", {"alice", {{"build", "7"}}});
        });
        // From here on the placeholder in recorded authorization headers stands for the real
        // token, so this must run before any case that is played as alice.
        aliases.Learn("<token of alice>", session->token());
        return session;
    }

    static constexpr std::int64_t RECORDING_TIME = 1'798'288'037;
    static constexpr const char* ALICE = "8c821b33-cd0e-4e50-bec3-fa26d4830ac9";

    const std::vector<Json> lines = ReadRecording("game-server");
    ScriptedServer real;
    Aliases aliases;
};

TEST_F(RecordedClientTest, SignsInAndKeepsProfiles) {
    const SessionPtr alice = SignInAlice();
    EXPECT_EQ(alice->userId(), ALICE);
    EXPECT_TRUE(alice->isCreated());
    // The name passed here does not matter, as the account exists already.
    EXPECT_FALSE((*Play("auth-custom-existing", [&] { return SignIn("player-alice", {"ignored"}); }))->isCreated());
    EXPECT_EQ((*Play("auth-custom-generated-name", [&] { return SignIn("rex-uv-4"); }))->username(), "XVlBzgbaiC");
    EXPECT_EQ(Play("auth-username-taken", [&] { return SignIn("another-one", {"alice"}); }).failure().code, "6");
    EXPECT_TRUE(Play("auth-device-new", [&] {
        return Await<SessionPtr>([&](auto onDone) { client->AuthenticateDevice("device-0000-bob", {"bob"}, onDone); });
    }));
    EXPECT_FALSE(Play("auth-facebook-refused", [&] {
        return Await<SessionPtr>([&](auto onDone) { client->AuthenticateFacebook("not-a-token", {}, onDone); });
    }));
    EXPECT_TRUE(
        Play("refresh", [&] { return Await<Done>([&](auto onDone) { client->KeepFresh(alice, true, onDone); }); }));

    EXPECT_EQ(Play("user-fresh", [&] { return GetUser(alice, ALICE); })->at(0).metadata, "{}");
    EXPECT_TRUE(Play("user-unknown", [&] { return GetUser(alice, "11111111-2222-4333-8444-555555555555"); })->empty());
    const auto update = [&](AccountUpdate change) {
        // Captures by copy, because `change` is gone by the time Play calls the returned function.
        return [=, this] { return Await<Done>([&](auto onDone) { client->UpdateAccount(alice, change, onDone); }); };
    };
    EXPECT_TRUE(Play("account-update", update({"alice", "Alïce", "avatar_3", "NZ"})));
    EXPECT_TRUE(Play("account-empty-clears", update({.avatar_url = ""})));
    EXPECT_EQ(Play("account-username-taken", update({"bob"})).failure().message, "Username is already in use.");
}

TEST_F(RecordedClientTest, SearchesJoinsAndTalks) {
    std::vector<std::string> heard;
    const auto socket = Connect(
        SignInAlice(),
        {.onMatched =
             [&](const Matched& matched) { heard.push_back("matched " + matched.users.at(0).presence.username); },
         .onPresence =
             [&](const PresenceEvent& event) {
                 // Each event leaves one entry: its first join, or its first leave if nobody
                 // joined.
                 heard.push_back(event.joins.empty() ? '-' + event.leaves.at(0).username
                                                     : '+' + event.joins.at(0).username);
             },
         .onMatchState =
             [&](const MatchState& state) { heard.push_back(fmt::format("{} {}", state.op_code, state.data)); }});
    const auto note = [&](const auto& result) {
        // Successes leave no trace, so the list at the end holds refusals and events in the order
        // they came.
        if (!result) heard.push_back("error " + result.failure().code);
    };

    std::string cid;
    // Replays one connection's lines in order: what the server said is said again, and what the
    // client sent is brought about by the matching call and then compared.
    for (const Json& line : lines) {
        Json envelope = line["payload"];
        if (line["conn"] != Json("A") || line["case"] == Json("socket-ping") || envelope["cid"] == Json("15")) continue;
        if (line["dir"] == Json("recv")) {
            // The client numbers its messages itself, so a recorded answer has to carry the number
            // of the client's latest request, or the client could not match the two.
            if (envelope.Has("cid")) envelope.Set("cid", cid);
            real.Say(envelope.Dump());
            StepFrames();
            continue;
        }

        // The message is the last entry of the envelope, keyed by its type.
        const auto [type, message] = envelope.AsObject().back();
        // Stays empty when the search result, not a match id, is used to join.
        const auto matchId = FromJson<std::string>(message["match_id"]);
        if (type == "matchmaker_add") socket->AddMatchmaker(FromJson<MatchmakerSearch>(message), note);
        if (type == "matchmaker_remove") socket->RemoveMatchmaker(message["ticket"].AsString(), note);
        if (type == "match_leave") socket->LeaveMatch(matchId, note);
        if (type == "match_join")
            matchId.empty() ? socket->JoinMatch(FromJson<Matched>(message), note) : socket->JoinMatch(matchId, note);
        if (type == "match_data_send") {
            if (!message.Has("data")) continue;
            socket->SendMatchState(matchId, 1, R"({"Channel":1,"Created":1700000000000})");
        }
        const Json sent = Json::Parse(real.TakeMessages().at(0));
        // The cid may differ from the recorded one, so only the message and the number of fields
        // are compared; the count catches a field too many or too few.
        EXPECT_TRUE(sent[type] == message && sent.size() == envelope.size()) << sent.Dump();
        cid = FromJson<std::string>(sent["cid"]);
    }
    EXPECT_THAT(heard, testing::ElementsAre("error 3", "error 3", "error 3", "error 0", "matched bob", "+alice", "+bob",
                                            R"(0 {"Channel":0})", "-bob", "+bob", "-bob", "error 4", "error 3",
                                            "error 3", "matched alice", "+alice", "+XVlBzgbaiC", "-XVlBzgbaiC"));
}

}  // namespace
}  // namespace Platform::GameServer

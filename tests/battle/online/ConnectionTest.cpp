/*
 * Takes one client through signing in, failing, timing out, losing its line and changing its
 * profile, against a local server. Results arrive as events while Step or StepFrames runs, and
 * Take() hands them over and empties the list, so comparing whole lists also shows that nothing
 * was reported twice. Each way in and out must leave the client able to connect again.
 */
#include <atomic>
#include <thread>

#include "NakamaTest.h"
#include "platform/cloud/Credential.h"
#include "platform/net/Reachability.h"
#include "support/RawConnection.h"

namespace Golf::MultiPlayer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class OnlineConnectionTest : public NakamaTest {
protected:
    // The local server accepts a sign-in only with this key; a wrong one is tried below.
    const std::string key = Platform::GameServerSettings::Load().key;
};

TEST_F(OnlineConnectionTest, ConnectsByEachKindAndForgetsAllAtDisconnect) {
    const std::pair<AuthType, std::string> logins[] = {{AuthType::CustomID, "same-long-id"},
                                                       {AuthType::DeviceID, "same-long-id"},
                                                       {AuthType::Facebook, Platform::LocalIdentityToken("fb", "")}};
    for (const auto& [kind, id] : logins) {
        ann->Connect(server().url(), key, kind, id, "", true, {{"build", "7"}});
        // A Disconnect during the sign-in does not stop it: the status stays Connecting and the
        // connection is still made.
        ann->Disconnect();
        EXPECT_EQ(ann->ConnectionStatus(), ConnectionStatus::Connecting);
        // Stepping past the timeout shows that a sign-in which succeeded is not reported as timed
        // out later.
        Step(NakamaClient::CONNECTION_TIMEOUT + 1);
        EXPECT_TRUE(ann->Session()->IsCreated());
        EXPECT_EQ(ann->Session()->Params().at("build"), "7");
        EXPECT_EQ(ann->SelfInfo()->UserId, ann->Session()->UserId());
        // The session token lets its holder act as the player, so it must not be written to the
        // log.
        EXPECT_FALSE(log.Has(ann->Session()->Token()));

        ann->Disconnect();
        // Closing takes time: the status changes at once, but the event, and the loss of session
        // and player, come with the next steps.
        EXPECT_EQ(ann->ConnectionStatus(), ConnectionStatus::Disconnecting);
        Step(A_MOMENT);
        EXPECT_THAT(ann.Take(), ElementsAre("connected", "disconnected"));
        EXPECT_FALSE(ann->Session() || ann->SelfInfo());
    }
}

TEST_F(OnlineConnectionTest, EachWayOfFailingIsReportedOnce) {
    // With debugging off no line tagged [NAKAMA] may be written, whichever way the attempts below
    // fail.
    NakamaClient::IsDebug() = false;
    ann->Connect("not an address", key, AuthType::CustomID, "player-1");
    // An address that cannot be read fails within the call itself, before any step. The attempts
    // below must fail later, as their first check requires.
    EXPECT_THAT(ann.Take(), ElementsAre(StartsWith("error: ")));

    const auto attempt = [&](const std::string& url, const std::string& serverKey, AuthType kind) {
        ann->Connect(url, serverKey, kind, "player-1");
        EXPECT_THAT(ann.events, IsEmpty());
        Step(NakamaClient::CONNECTION_TIMEOUT + 1);
        EXPECT_EQ(ann->ConnectionStatus(), ConnectionStatus::Disconnected);
        return ann.Take();
    };
    // The temporary listener is gone at the end of this statement, so the copied url leads to a
    // port where nothing answers.
    const std::string nobodyListens = Testing::RawConnection().url;
    EXPECT_THAT(attempt(server().url(), key, AuthType{3}), ElementsAre("error: Session = null"));
    EXPECT_THAT(attempt(server().url(), "wrong", AuthType::CustomID), ElementsAre("error: Server key invalid"));
    EXPECT_THAT(attempt(nobodyListens, key, AuthType::CustomID), ElementsAre(StartsWith("error: ")));
    EXPECT_FALSE(log.Has("[NAKAMA]"));
}

TEST_F(OnlineConnectionTest, ASlowSignInTimesOutAndStillConnects) {
    // The server reads its clock for every sign-in, and so waits with it.
    std::atomic<bool> isStalled = false;
    const auto clock = [&] {
        // Blocks the server's thread for as long as the flag is true. The flag and this function
        // are declared before the server, so they outlive it.
        isStalled.wait(true);
        return std::chrono::seconds(Clock::UnixSeconds());
    };
    const Server::LocalServer slow(
        {.dataDir = folder / "slow", .gameServerKey = key, .clock = clock, .isDisposable = true});
    // Set only after the server has been built, so that its start is not held up as well.
    isStalled = true;
    Platform::Lockstep::SetEnabled(false);

    ann->Connect(slow.url(), key, AuthType::CustomID, "player-1");
    Step(NakamaClient::CONNECTION_TIMEOUT - A_MOMENT);
    EXPECT_THAT(ann.events, IsEmpty());
    // The two waits meet around the limit: nothing one moment before it, the error one moment
    // after.
    Step(2 * A_MOMENT);
    EXPECT_THAT(ann.Take(), ElementsAre("error: Connection timeout"));

    isStalled = false;
    isStalled.notify_all();
    // The answer now depends on the server's own thread, so the loop sleeps in real time between
    // frames. The earlier timeout did not abandon the sign-in, and its late success is still
    // reported.
    for (; ann.events.empty(); StepFrames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THAT(ann.Take(), ElementsAre("connected"));
    EXPECT_EQ(ann->ConnectionStatus(), ConnectionStatus::Connected);
}

TEST_F(OnlineConnectionTest, ALostNetworkOrServerIsOneDisconnection) {
    Connect(ann, "ann");
    Platform::Reachability::SetReachable(false);
    Step(A_MOMENT);
    // Exactly one event is expected, however many parts of the client notice the loss.
    EXPECT_THAT(ann.Take(), ElementsAre("disconnected"));

    Platform::Reachability::SetReachable(true);
    Connect(ann, "ann");
    server().Stop();
    Step(A_MOMENT);
    EXPECT_THAT(ann.Take(), ElementsAre("disconnected"));
}

TEST_F(OnlineConnectionTest, AnUpdateKeepsWhatItIsNotGivenAndOthersSeeIt) {
    std::vector<std::string> outcomes;
    const auto onProfile = [&](const PlayerInfo& info) {
        outcomes.push_back(info.Nickname + '|' + info.AvatarUrl + '|' + info.Region);
    };
    const auto onFail = [&](const std::string& text) { outcomes.push_back(text); };
    // Lets the requests finish, then hands over their outcomes and leaves the list empty for the
    // next check.
    const auto outcome = [&] {
        Step(A_MOMENT);
        return std::exchange(outcomes, {});
    };
    ann->GetPlayerInfo("x", onProfile, onFail);
    EXPECT_THAT(outcome(), ElementsAre("Can't get Player Info! Session = null! Connect to server first!"));

    Connect(ann, "ann");
    Connect(bob, "bob");
    ann->UpdateMyPlayerInfo("Ann", "fox", "NZ");
    Step(120);
    // An empty avatar and region mean no change, so fox and NZ stay from the first update while
    // the nickname is replaced.
    ann->UpdateMyPlayerInfo("Annie", "", "", onProfile, onFail);
    EXPECT_THAT(outcome(), ElementsAre("Annie|fox|NZ"));
    bob->GetPlayerInfo(ann->Session()->UserId(), onProfile, onFail);
    EXPECT_THAT(outcome(), ElementsAre("Annie|fox|NZ"));

    const std::string nobody = "11111111-2222-4333-8444-555555555555";
    bob->GetPlayerInfo(nobody, onProfile, onFail);
    EXPECT_THAT(outcome(), ElementsAre("Can't get Player Info by id = " + nobody + "!"));

    Platform::Reachability::SetReachable(false);
    bob->GetPlayerInfo(nobody, onProfile, onFail);
    ann->UpdateMyPlayerInfo("Lost", "", "", onProfile, onFail);
    EXPECT_THAT(outcome(), ElementsAre("No internet connection", "No internet connection"));
    // The profile held here changes only when an update succeeds, so the failed one leaves the old
    // nickname.
    EXPECT_EQ(ann->SelfInfo()->Nickname, "Annie");
}

TEST(PlayerInfoTest, TakesTheRankFromAnyMetadata) {
    // Metadata is free text, so an empty string, a missing Rank or one that is not a number gives
    // rank 0 and no error.
    for (const auto& [metadata, rank] : {std::pair(R"({"Rank":7})", 7), {"{}", 0}, {"", 0}, {R"({"Rank":"x"})", 0}}) {
        EXPECT_EQ(PlayerInfo(Platform::GameServer::User{.metadata = metadata}).Rank, rank) << metadata;
    }
    EXPECT_EQ(PlayerInfo().ToString(),
              R"({"UserId":"","Username":"","Nickname":"","AvatarUrl":"","Region":"","MatchKey":"","Rank":0})");
}

}  // namespace
}  // namespace Golf::MultiPlayer

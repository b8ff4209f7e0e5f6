/*
 * Runs the account, database and settings clients against a test server, and against scripted
 * answers where the exact exchange matters. The fixture turns each call that takes a callback into
 * one that returns its result, so tests read as plain sequences. Most tests sign in first, because
 * the user's id forms part of the database path. Failures are sorted by whether the service was
 * unreachable or gave a definite refusal, and several tests depend on that difference.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/CloudConfig.h"
#include "platform/cloud/CloudDatabase.h"
#include "support/OnlineTest.h"
#include "support/Recording.h"
#include "support/ScriptedServer.h"

namespace Platform {
namespace {

using namespace Testing;
using Engine::Json;
using testing::ElementsAre;
using testing::Pair;
using Path = CloudDatabase::Path;

class CloudTest : public OnlineTest {
protected:
    // The instance is asked for on each use, so no reference is held across a Restart.
    static CloudAuth& auth() { return CloudAuth::instance(); }
    static CloudDatabase& database() { return CloudDatabase::instance(); }
    static CloudConfig& config() { return CloudConfig::instance(); }

    Result<CloudUser> SignInAnonymously() {
        return Await<CloudUser>([&](auto onDone) { auth().SignInAnonymously(onDone); });
    }
    Result<CloudUser> SignIn(const Credential& credential) {
        return Await<CloudUser>([&](auto onDone) { auth().SignIn(credential, onDone); });
    }
    Result<CloudUser> Link(const Credential& credential) {
        return Await<CloudUser>([&](auto onDone) { auth().Link(credential, onDone); });
    }
    Result<Json> Get(const Path& path) {
        return Await<Json>([&](auto onDone) { database().Get(path, onDone); });
    }
    // Activation follows even a failed fetch, so tests can check that the earlier values survive;
    // the returned status is the fetch's own.
    Result<CloudConfig::FetchStatus> FetchAndActivate() {
        const auto status = Await<CloudConfig::FetchStatus>([&](auto onDone) { config().Fetch(onDone); });
        config().Activate();
        return status;
    }
};

TEST_F(CloudTest, EveryLinkedCredentialLeadsBackToTheAccount) {
    // The & and + in the Facebook token have a meaning in form encoding. Unescaped, the id would
    // be cut at "fb" and the plus would turn into a space.
    const Credential credentials[] = {Credential::Password("ann@example.org", "secret-1"),
                                      Credential::Facebook(LocalIdentityToken("fb&1", "Ann + Co")),
                                      Credential::Apple(LocalIdentityToken("ap-1", ""), "nonce"),
                                      Credential::GameCenter({.teamPlayerId = "T:1"})};
    // Nothing is linked yet, so the password is unknown, and linking fails too because nobody is
    // signed in.
    EXPECT_TRUE(CloudAuth::IsUnknownCredential(SignIn(credentials[0]).failure()));
    EXPECT_FALSE(Link(credentials[0]));

    const std::string id = SignInAnonymously()->userId;
    for (const Credential& credential : credentials) {
        Step(1);
        EXPECT_EQ(Link(credential)->userId, id);
        // A credential can be linked once only, even to the account that already has it.
        EXPECT_FALSE(Link(credential));
    }
    Restart();
    for (const Credential& credential : credentials) EXPECT_EQ(SignIn(credential)->userId, id);
    // The name came with the Facebook token; the Apple token linked after it has an empty name,
    // which must not replace it.
    EXPECT_EQ(auth().currentUser()->displayName, "Ann + Co");
    EXPECT_EQ(auth().currentUser()->providers.size(), 4u);
}

TEST_F(CloudTest, TheUserChangesOnlyWithASuccessfulSignInOrASignOut) {
    int changes = 0;
    auth().OnStateChanged.Add([&] { ++changes; });
    const auto other = Credential::Facebook(LocalIdentityToken("other", ""));
    SignIn(other);
    const std::string id = SignInAnonymously()->userId;

    EXPECT_FALSE(SignIn(Credential::Facebook("junk")));
    // This credential belongs to the first account, so it cannot confirm the anonymous user who is
    // signed in now.
    EXPECT_FALSE(Await<CloudUser>([&](auto onDone) { auth().Reauthenticate(other, onDone); }));
    EXPECT_TRUE(Await<CloudUser>([&](auto onDone) { auth().SetDisplayName("Ann", onDone); }));
    EXPECT_EQ(auth().currentUser()->userId, id);
    EXPECT_EQ(auth().currentUser()->displayName, "Ann");

    // Signing out overtakes the pending sign-in. Its callback must still come, as a failure, or
    // the wait would have no result, and a late answer must not bring the user back.
    EXPECT_FALSE(Await<CloudUser>([&](auto onDone) {
        auth().SignIn(other, onDone);
        auth().SignOut();
    }));
    EXPECT_FALSE(auth().currentUser());
    // The two successful sign-ins and the sign-out make 3; the failed attempts and the new display
    // name do not count.
    EXPECT_EQ(changes, 3);
}

// Makes each recorded sign-in and link with the client, and hands it the recorded answer.
TEST_F(CloudTest, TheClientSpeaksAsInTheRecordingAndUnderstandsItsAnswers) {
    ScriptedServer service;
    // The addresses must be redirected before the first call, so that the scripted server receives
    // it.
    ServiceAddresses::PointAllAt(service.url());
    const std::vector<Json> recording = ReadRecording("cloud-auth");
    // Finds an exchange by its case name. The result is dereferenced directly, so the name must
    // occur in the recording.
    const auto recorded = [&](std::string_view name) {
        return *std::ranges::find(recording, Json(name), [](const Json& exchange) { return exchange["case"]; });
    };

    int played = 0;
    for (const Json& exchange : recording) {
        const std::string& path = exchange["request"]["path"].AsString();
        if (path.find(":sign") == path.npos || exchange["case"] == Json("game-center")) continue;
        SCOPED_TRACE(exchange["case"].AsString());
        Json body = exchange["request"]["json"];
        const Json& answer = exchange["answer"];
        const bool isSuccess = answer.Has("idToken");

        service.WillAnswer(exchange["status"].AsInt(), answer.Dump());
        // After a successful sign-in the client looks the account up, so a second answer has to be
        // waiting, queued after the first.
        if (isSuccess) service.WillAnswer(200, recorded("lookup-linked")["answer"].Dump());
        // A provider's credential travels as a form inside a JSON string, so it is unpacked in two
        // steps.
        const Server::Form form(Engine::FromJson<std::string>(body["postBody"]));
        const auto credential = [&] {
            if (body.Has("email")) return Credential::Password(body["email"].AsString(), body["password"].AsString());
            if (form.Get("providerId") == Provider::FACEBOOK) return Credential::Facebook(form.Get("access_token"));
            return Credential::Apple(form.Get("id_token"), form.Get("nonce"));
        };
        // The shape of the recorded body tells the call: a single field is an anonymous sign-in,
        // an idToken means a link, and the rest are sign-ins.
        const auto result = body.size() == 1      ? SignInAnonymously()
                            : body.Has("idToken") ? Link(credential())
                                                  : SignIn(credential());

        ASSERT_EQ(static_cast<bool>(result), isSuccess);
        if (isSuccess) {
            // The providers are those of the queued lookup, which is why they are the same for
            // each case.
            EXPECT_THAT(result->providers, ElementsAre(Provider::PASSWORD, Provider::FACEBOOK));
        } else if (exchange["status"] == Json(400) || answer.Has("errorMessage")) {
            const Json& message = answer.Has("errorMessage") ? answer["errorMessage"] : answer["error"]["message"];
            // The added spaces make the code match a whole word: "ABC " does not start with "AB ",
            // though "ABC" starts with "AB".
            EXPECT_THAT(message.AsString() + ' ', testing::StartsWith(result.failure().code + ' '));
            EXPECT_FALSE(result.failure().isUnreachable);
        }

        // The first request is the call itself; a lookup may follow it. Taking the requests also
        // keeps them out of the next round.
        const Server::HttpRequest request = service.TakeRequests().at(0);
        Json sent = Json::Parse(request.body);
        EXPECT_EQ(request.path, path.substr(0, path.find('?')));
        EXPECT_EQ(sent.Has("idToken"), body.Has("idToken"));
        // Tokens differ from those recorded, so only their presence was compared above. The client
        // does not send returnIdpCredential, so it is taken out of the recorded body alone.
        for (Json* json : {&sent, &body}) json->Erase("idToken");
        body.Erase("returnIdpCredential");
        EXPECT_TRUE(sent == body) << request.body;
        ++played;
    }
    // The count guards against a filter or a recording that quietly leaves cases out.
    EXPECT_EQ(played, 25);

    service.WillAnswer(200, recorded("refresh")["answer"].Dump());
    EXPECT_EQ(*Await<std::string>([&](auto onDone) { auth().GetIdToken(true, onDone); }), "<id4>");
    // The refresh token is sent as a form value, so its angle brackets must arrive as %3C and %3E.
    EXPECT_EQ(service.TakeRequests().at(0).body, "grant_type=refresh_token&refresh_token=%3Crefresh7%3E");
}

TEST_F(CloudTest, WritesArriveInOrderAndKeepASaveTimeExact) {
    const std::string id = SignInAnonymously()->userId;
    constexpr std::int64_t SAVE_TIME = 18'014'398'509'490'000;  // past 2^54, in whole milliseconds
    // None of these writes is awaited. If they overtook one another, a smaller number of coins
    // could be the last to land.
    for (int coins = 1; coins <= 5; ++coins) database().Set({"users", id}, Json::Object{{"Coins", coins}});
    // An update merges its fields into the node, so Coins must still be there afterwards, whereas
    // a Set would replace the node.
    database().Update({"users", id}, Json::Object{{"LastTime", SAVE_TIME}});
    // The space, the question mark and the accented letter must be escaped, or the key would break
    // the address.
    database().Set({"users", id, "a b?é"}, "text");

    // A token that lasts 3600 seconds has run out by now, so the read has to renew it first.
    Engine::Clock::Skip(2 * 3600);
    const Json node = *Get({"users", id});
    EXPECT_EQ(node["Coins"].AsInt(), 5);
    EXPECT_EQ(node["LastTime"].AsInt64(), SAVE_TIME);
    EXPECT_EQ(node["a b?é"].AsString(), "text");
    // An absent node is a successful read of null, not a failure.
    EXPECT_TRUE(Get({"users", id, "nothing"})->IsNull());
}

TEST_F(CloudTest, NoKeyLeadsToAnotherNode) {
    const std::string id = SignInAnonymously()->userId;
    // Each key could change the address it is put into: "a/b" would lead to a child of "a", and
    // ".." out of the node. The same rule holds for the field names of an update.
    for (const char* key : {"", "..", "a/b", "a#", "a\n"}) {
        EXPECT_EQ(Get({"users", id, key}).failure().code, "INVALID_KEY");
        const auto update = Await<Done>([&](auto onDone) {
            database().Update({"users", id}, Json::Object{{key, 1}}, onDone);
        });
        EXPECT_EQ(update.failure().code, "INVALID_KEY");
    }
    // The server answered and refused access to another user's node, so this failure is not one of
    // reachability.
    EXPECT_FALSE(Get({"users", "somebody"}).failure().isUnreachable);
}

TEST_F(CloudTest, OnlyAPlainNullMeansThatThereIsNoCopy) {
    // Signing in must come before the redirection, while the ordinary test server still answers.
    const Path node{"users", SignInAnonymously()->userId};
    ScriptedServer service;
    ServiceAddresses::PointAllAt(service.url());

    // None of these may pass for an empty node, not even the 404 whose body is null. A caller who
    // took one for "no copy" might overwrite a saved game.
    for (const auto& [status, body] :
         {std::pair(200, "<html>"), {200, ""}, {404, "null"}, {503, R"({"error":"busy"})"}}) {
        service.WillAnswer(status, body);
        EXPECT_TRUE(Get(node).failure().isUnreachable) << body;
        // For the sign-in, a status of 200 is paired with valid JSON that holds no token, which
        // must not count as success either.
        service.WillAnswer(status, status == 200 ? R"({"localId":"x"})" : body);
        EXPECT_TRUE(SignInAnonymously().failure().isUnreachable) << body;
    }

    // The three answers follow the client's steps: the read is refused, the token renewed, and the
    // read repeated with the new token.
    service.WillAnswer(401, R"({"error":"Auth token is expired"})");
    service.WillAnswer(200, R"({"id_token":"new","refresh_token":"r","expires_in":"3600"})");
    service.WillAnswer(200, "null");
    EXPECT_TRUE(Get(node)->IsNull());
    EXPECT_EQ(service.TakeRequests().back().query.Get("auth"), "new");
}

TEST_F(CloudTest, RemoteSettingsFollowTheServersFileAndSurviveItsAbsence) {
    const auto file = folder / "server/remote-config.json";
    config().SetDefaults({{"version", "1"}, {"storeUrl", "x"}});
    EXPECT_EQ(*FetchAndActivate(), CloudConfig::FetchStatus::Success);
    EXPECT_EQ(config().values().at("version"), "1");

    Engine::Files::Write(file, R"({"version":3,"ball":{"mass":2}})");
    // The second round finds the file unchanged and must leave the values in place.
    FetchAndActivate();
    FetchAndActivate();
    // Values are kept as text, so 3 becomes "3" and an object its compact JSON. storeUrl is not in
    // the file and keeps its default.
    EXPECT_THAT(config().values(),
                ElementsAre(Pair("ball", R"({"mass":2})"), Pair("storeUrl", "x"), Pair("version", "3")));

    Engine::Files::Write(file, "broken");
    Restart(8 * 24 * 3600);  // The installation's token has run out.
    // A server that answers badly gives a status inside a successful result; a stopped server,
    // below, gives a failure. Both leave the version at 3.
    EXPECT_EQ(*FetchAndActivate(), CloudConfig::FetchStatus::ServiceError);
    server().Stop();
    EXPECT_TRUE(FetchAndActivate().failure().isUnreachable);
    EXPECT_EQ(config().values().at("version"), "3");

    std::filesystem::remove_all(folder / "server");  // A new server does not know the installation.
    Restart();
    EXPECT_EQ(*FetchAndActivate(), CloudConfig::FetchStatus::Success);
    // No defaults were set after the restart and the new server has no file, so the successful
    // fetch clears the old values.
    EXPECT_TRUE(config().values().empty());
}

}  // namespace
}  // namespace Platform

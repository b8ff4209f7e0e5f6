/*
 * Sends account requests to the in-process server and checks its answers against a recording, then
 * through restarts, clock skips, a full disk and simultaneous sign-ups. The replay depends on
 * order: ids and tokens learnt from one answer are put into the requests that follow. The other
 * tests make accounts of their own and carry the tokens they get into lookups, where a refusal
 * shows as an error code.
 */
#include "../ServerTest.h"
#include "engine/storage/Files.h"
#include "support/FullDatabaseDisk.h"
#include "support/RawExchange.h"
#include "support/Recording.h"

namespace Testing {
namespace {

class AuthServiceTest : public ServerTest {
protected:
    Answer Account(const std::string& operation, const Json& body) {
        return Call("POST", "/identitytoolkit.googleapis.com/v1/accounts:" + operation + "?key=k", body.Dump());
    }

    // Takes Json, not a string, so that a field of an answer can be passed on as it came. Gives an
    // empty string when the answer holds no error message, which the tests read as acceptance.
    std::string LookupError(const Json& idToken) {
        const Json message = Account("lookup", Json::Object{{"idToken", idToken}}).body["error"]["message"];
        return message.IsNull() ? "" : message.AsString();
    }
};

// Keeps what stands before " : ", so "CODE : detail" gives "CODE". Without the separator, find
// gives npos and substr keeps the whole message.
std::string ErrorCode(const Json& answer) {
    const std::string& message = answer["error"]["message"].AsString();
    return message.substr(0, message.find(" : "));
}

// Serves sign-in answers and the entries of a lookup alike: a field that both sides lack compares
// as equal.
void ExpectSameAccount(const Json& recorded, const Json& ours) {
    for (const char* field : {"localId", "user_id", "expiresIn", "expires_in", "token_type", "registered", "providerId",
                              "federatedId", "isNewUser", "displayName", "errorMessage", "needConfirmation"}) {
        EXPECT_EQ(ours[field].Dump(), recorded[field].Dump()) << field;
    }
    // Tokens are made anew in each run, so only their presence can be compared.
    for (const char* field : {"idToken", "refreshToken", "id_token", "access_token", "refresh_token"}) {
        EXPECT_EQ(ours.Has(field), recorded.Has(field)) << field;
    }
    // An e-mail that only our answer carries is let pass.
    if (recorded.Has("email")) {
        EXPECT_EQ(ours["email"].Dump(), recorded["email"].Dump());
    }
    // The loop indexes both lists by the recorded length, so the lengths must agree first. A
    // failed ASSERT leaves this helper only; the calling test runs on.
    ASSERT_EQ(ours["providerUserInfo"].size(), recorded["providerUserInfo"].size());
    for (std::size_t i = 0; i < recorded["providerUserInfo"].size(); ++i) {
        for (const char* field : {"providerId", "rawId", "federatedId"}) {
            EXPECT_EQ(ours["providerUserInfo"][i][field].Dump(), recorded["providerUserInfo"][i][field].Dump());
        }
    }
}

TEST_F(AuthServiceTest, AnswersAsTheRecordedServiceDid) {
    Aliases aliases;
    for (const Json& exchange : ReadRecording("cloud-auth")) {
        const std::string& name = exchange["case"].AsString();
        if (exchange.Has("note") && name != "token-from-before-link") continue;  // They need the emulator's settings.
        SCOPED_TRACE(name);
        // Puts a second between exchanges, so that times counted in whole seconds, such as iat,
        // differ from one to the next.
        Engine::Clock::Skip(1);

        const Json& request = exchange["request"];
        // Aliases work on the body's text, so a recorded token is replaced by ours whether it was
        // sent in a form or in JSON.
        const std::string body = request.Has("form") ? request["form"].AsString() : request["json"].Dump();
        const Answer ours = Call("POST", request["path"].AsString(), aliases.Apply(body));
        ASSERT_EQ(ours.status, exchange["status"].AsInt()) << ours.body.Dump();
        if (ours.status != 200) {
            EXPECT_EQ(ErrorCode(ours.body), ErrorCode(exchange["answer"]));
            continue;
        }

        // Learns a recorded value only at its first sight. If a sign-up recorded A where we gave
        // X, a later sign-in that recorded A must give X again; learning it anew would hide a
        // changed id.
        for (const char* field : {"localId", "idToken", "refreshToken", "id_token"}) {
            const Json& value = exchange["answer"][field];
            if (value.IsString() && !aliases.Knows(value.AsString()))
                aliases.Learn(value.AsString(), ours.body[field].AsString());
        }
        // Has to follow the learning above, or ids first seen in this answer would stay as
        // recorded. Applying it to the whole exchange translates the claims as well.
        const Json recorded = Json::Parse(aliases.Apply(exchange.Dump()));
        ExpectSameAccount(recorded["answer"], ours.body);
        // A lookup puts the account in a users list, so its first entry is compared besides the
        // top level.
        ExpectSameAccount(recorded["answer"]["users"][std::size_t{0}], ours.body["users"][std::size_t{0}]);
        if (!recorded.Has("claims")) continue;

        const Json claims = TokenClaims(ours.body["idToken"].AsString());
        for (const char* claim : {"sub", "user_id", "email", "name", "firebase"}) {
            EXPECT_TRUE(claims[claim] == recorded["claims"][claim]) << claim << ": " << claims.Dump();
        }
        // The recorded times can't match ours, so the token's times are checked against each
        // other.
        EXPECT_EQ(claims["exp"].AsInt64(), claims["iat"].AsInt64() + 3600);
        EXPECT_EQ(claims["auth_time"].AsInt64(), claims["iat"].AsInt64());
    }
}

TEST_F(AuthServiceTest, TokensOutliveARestartButNotTheirHourAndCannotBeForged) {
    const Json mine = Account("signUp", Json::Object()).body;
    const Json theirs = Account("signUp", Json::Object()).body;
    const std::string& token = mine["idToken"].AsString();
    const std::string& other = theirs["idToken"].AsString();
    // Header and claims with the last dot but no signature: "h.c.s" becomes "h.c.".
    const std::string theirClaims = other.substr(0, other.rfind('.') + 1);

    // Leaves the token 100 seconds of its 3600; the 101 skipped below bring its age to 3601.
    Restart(3500);
    EXPECT_EQ(LookupError(token), "");
    EXPECT_EQ(LookupError(theirClaims), "INVALID_ID_TOKEN");
    // The signature is one the server made, but for other claims, so it must not count for these.
    EXPECT_EQ(LookupError(theirClaims + token.substr(token.rfind('.') + 1)), "INVALID_ID_TOKEN");
    EXPECT_EQ(LookupError(mine["refreshToken"]), "INVALID_ID_TOKEN");
    Engine::Clock::Skip(101);
    EXPECT_EQ(LookupError(token), "TOKEN_EXPIRED");
}

TEST_F(AuthServiceTest, KeepsNoPasswordAndTakesQuotesAsData) {
    // Pasted into an SQL statement, this address would end the string and the statement. As data,
    // it must find the same account again at sign-in.
    const Json credential = Json::Object{{"email", "o'brien');--@example.org"}, {"password", "correct-horse"}};
    const Json created = Account("signUp", credential).body;
    EXPECT_EQ(Account("signInWithPassword", credential).body["localId"].AsString(), created["localId"].AsString());

    // Stopped before the read, so that the closed database has its contents in the file itself and
    // not in a log beside it.
    server().Stop();
    const std::string stored = Engine::Files::Read(folder / "server/server.sqlite").value();
    // Finding the address shows that the account is in these bytes, without which the password's
    // absence would prove nothing.
    EXPECT_THAT(stored, testing::HasSubstr("o'brien"));
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("correct-horse")));
}

TEST_F(AuthServiceTest, FullDiskLosesTheSignInTimeButNotThePlayer) {
    const Json password = Json::Object{{"email", "ann@example.org"}, {"password", "correct-horse"}};
    const Json facebook = Json::Object{{"requestUri", "http://localhost"},
                                       {"postBody", R"(providerId=facebook.com&access_token={"sub":"fb-1"})"}};
    const std::string ann = Account("signUp", password).body["localId"].AsString();
    const std::string bob = Account("signInWithIdp", facebook).body["localId"].AsString();
    const auto signInWith = [&](const Json& signIn) {
        return Account(signIn.Has("email") ? "signInWithPassword" : "signInWithIdp", signIn);
    };
    // Signs in before it looks up, so with room on the disk each call would itself move the time
    // it reports.
    const auto lastLogin = [&](const Json& signIn) {
        const Json idToken = signInWith(signIn).body["idToken"];
        return Account("lookup", Json::Object{{"idToken", idToken}})
            .body["users"][std::size_t{0}]["lastLoginAt"]
            .Dump();
    };
    const std::string annBefore = lastLogin(password);
    const std::string bobBefore = lastLogin(facebook);

    const FullDatabaseDisk disk;
    // A minute later, a saved sign-in would show a different time, so the equal times at the end
    // prove that none was saved.
    Restart(60);
    testing::internal::CaptureStderr();
    for (const auto& [signIn, id] : {std::pair{password, ann}, std::pair{facebook, bob}}) {
        const Answer answer = signInWith(signIn);
        EXPECT_EQ(answer.status, 200) << answer.body.Dump();
        EXPECT_EQ(answer.body["localId"].AsString(), id);
        EXPECT_TRUE(answer.body["idToken"].IsString());
    }
    // A new account would be lost, so it is refused rather than acknowledged.
    EXPECT_EQ(Account("signUp", Json::Object()).status, 500);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, testing::HasSubstr("[Server] A sign-in went ahead without saving its time"));
    // The warning must not give away whose sign-in it was.
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr(ann)));

    EXPECT_EQ(lastLogin(password), annBefore);
    EXPECT_EQ(lastLogin(facebook), bobBefore);
}

// The hash is made while others are answered, so each sign-up finds the e-mail free before its own is done.
TEST_F(AuthServiceTest, SignUpsOfOneEmailAtOnceMakeOneAccount) {
    constexpr int SIGN_UPS = 4;
    server().Stop();
    Server::ServerOptions options;
    options.passwordIterations = 20'000;  // a few milliseconds, enough to overlap
    server().Start(options);

    std::vector<std::unique_ptr<RawExchange>> signUps;
    // All the exchanges are created before the first Wait, so that they overlap. The passwords
    // differ, so no later sign-up repeats the first exactly.
    for (int i = 0; i < SIGN_UPS; ++i) {
        signUps.push_back(std::make_unique<RawExchange>(
            server().url(), "POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k",
            R"({"email":"ann@example.com","password":"secret-)" + std::to_string(i) + R"("})"));
    }
    // Any of the four may win, so outcomes are counted without regard to order.
    std::multiset<std::string> outcomes;
    for (const auto& signUp : signUps) {
        const RawExchange::Answer answer = signUp->Wait();
        if (answer.status == 400) {
            outcomes.insert(ErrorCode(answer.Json()));
        } else {
            // An unexpected status goes in as its number, so that a failure shows it.
            outcomes.insert(answer.status == 200 ? "made" : std::to_string(answer.status));
        }
    }
    EXPECT_EQ(outcomes, (std::multiset<std::string>{"made", "EMAIL_EXISTS", "EMAIL_EXISTS", "EMAIL_EXISTS"}));
}

}  // namespace
}  // namespace Testing

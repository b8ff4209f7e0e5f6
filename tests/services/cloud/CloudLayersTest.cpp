#include <gmock/gmock.h>

#include "platform/identity/GameService.h"
#include "platform/net/Reachability.h"
#include "services/cloud/FirebaseAuthentication.h"
#include "services/cloud/FirebaseDatabaseManager.h"
#include "support/FakeIdentityPrompt.h"
#include "support/OnlineTest.h"

namespace Golf::Services::GolfFirebase {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Each operation's outcome is noted as a text: the user id or the data, or "error: " and the message.
class CloudLayersTest : public Testing::OnlineTest {
protected:
    std::string Outcome() {
        EXPECT_TRUE(StepUntil([this] { return outcome.has_value(); }));
        return std::exchange(outcome, {}).value_or("no answer");
    }
    std::string NewGuest() {
        auth.SignInAnonymous(onUser, onError);
        const std::string userId = Outcome();
        auth.LinkByUserId(userId, onUser, onError);
        return Outcome();
    }
    std::string Download(const std::string& userId) {
        database.GetUserData(userId, onText, onError);
        return Outcome();
    }

    std::optional<std::string> outcome;
    const FirebaseAuthentication::OnUser onUser = [this](const Platform::CloudUser& user) { outcome = user.userId; };
    const FirebaseDatabaseManager::OnText onText = [this](const std::string& text) { outcome = text; };
    const OnError onError = [this](const std::string& message) { outcome = "error: " + message; };

    ConnectionWatch connection{Spawn<Component>()};
    FirebaseAuthentication auth{connection, AccountSettings::Load()};
    FirebaseDatabaseManager database{connection};
};

TEST_F(CloudLayersTest, EveryProviderLeadsBackToItsAccountAndSoDoesTheId) {
    Testing::FakeIdentityPrompt::AnswerWith("Ada");
    Platform::GameService::Authenticate([](bool) {});
    StepFrames();
    const std::string token = Platform::LocalIdentityToken("ada", "Ada");
    const std::function<void()> ways[] = {
        [&] { auth.SignInByFacebook(token, onUser, onError); },
        [&] { auth.SignInByGameCenter(onUser, onError); },
        [&] { auth.SignInByApple(token, "nonce", onUser, onError); },
    };
    for (const auto& signIn : ways) {
        signIn();
        const std::string userId = Outcome();
        ASSERT_THAT(userId, testing::Not(StartsWith("error")));
        auth.SignOut();
        signIn();
        EXPECT_EQ(Outcome(), userId);
        auth.SignOut();
        auth.SignInByUserId(userId, onUser, onError);
        EXPECT_EQ(Outcome(), userId);
    }
    EXPECT_FALSE(log.Has(token));
}

TEST_F(CloudLayersTest, LinkingNeedsAUserAndKeepsTheirId) {
    const std::string token = Platform::LocalIdentityToken("ada", "Ada");
    auth.LinkByFacebook(token, onUser, onError);
    Step(1);
    EXPECT_EQ(outcome, std::nullopt);

    const std::string userId = NewGuest();
    auth.LinkByFacebook(token, onUser, onError);
    EXPECT_EQ(Outcome(), userId);
    auth.LinkByGameCenter(onUser, onError);
    EXPECT_EQ(Outcome(), "error: The local player is not authenticated");
    auth.SetDisplayName("Birdie", onText, onError);
    EXPECT_EQ(Outcome(), "Birdie");
    auth.Reauthenticate([this] { outcome = "again"; }, onError);
    EXPECT_EQ(Outcome(), "again");

    NewGuest();
    auth.LinkByFacebook(token, onUser, onError);
    EXPECT_THAT(Outcome(), StartsWith("error"));
}

TEST_F(CloudLayersTest, WritesReachTheirOwnNodeAndNoOther) {
    const std::string other = NewGuest();
    database.UpdateUserValue(other, "Secret", 1);
    EXPECT_EQ(Download(other), R"({"Secret":1})");

    const std::string me = NewGuest();
    EXPECT_EQ(Download(me), "error: data is epmty or null");
    EXPECT_THAT(Download(other), StartsWith("error"));
    database.UpdateUserValue(other, "Secret", 2);
    database.UpdateUserValue(me, "../" + other + "/Secret", 3);
    database.UpdateUserValue(me + "/Levels", "1", 4);
    database.UpdateUserValueSubValue(me, "Levels", "12", 5);
    database.UpdatePartUserDataValue(me, "Gifts", Json::Object{{"FreeSpinTime", 6}});
    database.UpdateUserMultiplyValues(me, Json::Object{{"UserName", "Me"}});
    EXPECT_EQ(Json::Parse(Download(me)),
              Json::Parse(R"({"Levels":{"12":5},"Gifts":{"FreeSpinTime":6},"UserName":"Me"})"));

    auth.SignInByUserId(other, onUser, onError);
    EXPECT_EQ(Download(Outcome()), R"({"Secret":1})");
}

TEST_F(CloudLayersTest, TheRecordCanBeReadAsItsNodeAndAMissingOneIsAnError) {
    const std::string userId = NewGuest();
    const auto read = [&](const std::string& id) {
        database.GetUserDataSnapshot(
            id, [this](const Json& node) { outcome = node["Coins"].Dump(); }, onError);
        return Outcome();
    };
    EXPECT_EQ(read(userId), "error: dataSnapshot is  null");
    database.UpdateUserValue(userId, "Coins", 7);
    EXPECT_EQ(read(userId), "7");
    EXPECT_EQ(read(""), "error: UserID = null!");
}

TEST_F(CloudLayersTest, CheckThatCannotBeMadeIsNeverANo) {
    const std::string userId = NewGuest();
    const auto check = [&](const std::string& id) {
        database.CheckUserExists(
            id, [this](bool exists) { outcome = exists ? "yes" : "no"; }, onError);
        return Outcome();
    };
    EXPECT_EQ(check(userId), "no");
    EXPECT_EQ(check(""), "error: ");
    EXPECT_EQ(Download(""), "error: UserID = null!");
    server().Stop();
    EXPECT_THAT(check(userId), StartsWith("error"));
    EXPECT_FALSE(connection.IsConnected());
}

TEST_F(CloudLayersTest, OutageIsAnnouncedOnceAndItsEndIsNoticedUnasked) {
    std::vector<std::string> notices;
    connection.OnLost.Add([&] { notices.push_back("lost"); });
    connection.OnReturn.Add([&](bool) { notices.push_back("back"); });
    EXPECT_TRUE(connection.IsConnected());

    Platform::Reachability::SetReachable(false);
    for (int second = 0; second < 12; ++second) {
        EXPECT_FALSE(connection.IsConnected());
        Step(1);
    }
    Platform::Reachability::SetReachable(true);
    Step(12);
    EXPECT_THAT(notices, ElementsAre("lost", "back"));
}

}  // namespace
}  // namespace Golf::Services::GolfFirebase

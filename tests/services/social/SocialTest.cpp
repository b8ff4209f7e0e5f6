/*
 * Checks logging in and reporting achievements through FacebookManager, SocialManager and
 * PlayGames, with a fake prompt in place of the log-in dialog. Most outcomes arrive in a later
 * frame, so the tests step frames between a request and its check. Where no prompt is connected,
 * there is no service to ask and authentication fails. SlowPrompt holds the answer back so that
 * the polling of PlayGames can be counted.
 */
#include <gmock/gmock.h>

#include "foundation/achievements/AchievementManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/PlayGames.h"
#include "services/social/SocialManager.h"
#include "support/EngineTest.h"
#include "support/FakeIdentityPrompt.h"

namespace Services::Socials {
namespace {

using Golf::Services::GolfFacebook::FacebookManager;
using Testing::FakeIdentityPrompt;
using SocialTest = Testing::EngineTest;

TEST_F(SocialTest, SocialLogInLastsAcrossRunsUntilTheLogOut) {
    std::vector<bool> results;
    FacebookManager::instance().OnLogInResult.Add([&](bool isLoggedIn) { results.push_back(isLoggedIn); });
    // The first round cancels the dialog and the second logs in as Ada. The third succeeds as
    // well, but without asking: the name is still Ada after the restart.
    for (const auto& answer : {std::optional<std::string>(), {"Ada"}, {"Never asked"}}) {
        FakeIdentityPrompt::AnswerWith(answer);
        FacebookManager::instance().LogIn();
        StepFrames(3);
    }
    EXPECT_EQ(results, (std::vector{false, true, true}));

    Restart();
    FacebookManager& facebook = FacebookManager::instance();
    // Init alone brings the stored log-in back; LogIn is not called in this run.
    facebook.Init();
    StepFrames(3);
    EXPECT_EQ(facebook.UserName(), "Ada");
    // The token must stay out of the log. An empty one would be found in any line, so this also
    // fails if there is no token.
    EXPECT_FALSE(log.Has(facebook.AccessTOKEN()));

    facebook.LogOut();
    EXPECT_EQ(facebook.AccessTOKEN() + facebook.UserID(), "");
}

TEST_F(SocialTest, OnlyTiersCompletedWhileAuthenticatedAreReported) {
    auto& socials = Spawn<SocialManager>();
    Golf::Achievement& shots = Golf::AchievementManager::instance().achivements().begin()->second;
    socials.Authenticate();
    EXPECT_EQ(socials.Status(), StatusType::InProcess);
    StepFrames();
    EXPECT_EQ(socials.Status(), StatusType::Error);
    // The value goes past the second tier's count while nobody is authenticated, so nothing is
    // reported for the first tier, even later.
    shots.SetValue(shots.data.count[1] + 5);

    FakeIdentityPrompt::AnswerWith("Ada");
    socials.Authenticate();
    StepFrames();
    EXPECT_EQ(socials.Status(), StatusType::Authorized);
    shots.ClaimReward();

    // A fresh GameCenter holds nothing from the earlier calls, so what it loads is what the
    // service has recorded: only the second tier, claimed after the log-in.
    GameCenter later;
    later.LoadAchievements([](bool) {});
    StepFrames();
    EXPECT_THAT(later.achievements, testing::ElementsAre(std::pair(shots.data.storeID[1], 1.f)));
}

TEST_F(SocialTest, PlayGamesAuthenticatesOnlyAfterItsInit) {
    FakeIdentityPrompt::AnswerWith("Ada");
    PlayGames games(Spawn<Engine::Component>());
    games.Init();
    // Init has not finished in this frame, so the request has no effect, although the prompt would
    // answer at once. The same call works two frames later.
    games.Authenticate({});
    StepFrames(2);
    EXPECT_EQ(games.UserName(), "");
    games.Authenticate({});
    StepFrames(2);
    EXPECT_EQ(games.UserName(), "Ada");
}

// Keeps the player's answer until the test gives it.
class SlowPrompt final : public Platform::IdentityPrompt {
public:
    // Only the latest answer is kept, so the count is what reveals a second question.
    void Ask(Platform::IdentityKind, Answer onAnswer) override {
        ++asked;
        answer = std::move(onAnswer);
    }

    Answer answer;
    int asked = 0;
};

TEST_F(SocialTest, PlayGamesLooksForTheAnswerEveryTenthOfASecondUntilItComes) {
    using enum AndroidPlayGamesService_STATUS;
    SlowPrompt& prompt = Engine::Wire<Platform::IdentityPrompt>::Connect<SlowPrompt>();
    PlayGames games(Spawn<Engine::Component>());
    games.CheckerForPlayServiceActivation();
    std::vector<bool> answers;
    // The second call comes while the first still waits, and must not open another dialog.
    for (int call = 0; call < 2; ++call) games.Authenticate([&](bool isSuccess) { answers.push_back(isSuccess); });
    EXPECT_EQ(games.status, None);
    EXPECT_TRUE(log.Has(" In Here Waiting Is Activated Play Games?!"));

    // 0.35 seconds are 21 frames, which hold the looks at 0.1, 0.2 and 0.3 seconds. The next 0.1
    // seconds take in the fourth, which finds the answer.
    Step(0.35);
    EXPECT_EQ(log.Count(" Waiting for Play Games!"), 3);
    EXPECT_FALSE(log.Has("Is Activated Play Games? :"));
    prompt.answer("Ada");
    Step(0.1);
    EXPECT_EQ(log.Count(" Waiting for Play Games!"), 4);
    EXPECT_TRUE(log.Has(" Is Activated Play Games? : Success"));
    // Success shows in the status log and the user name; the callbacks given to Authenticate are
    // not called.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(games.UserName(), "Ada");

    bool isLoaded = false;
    games.LoadAchievements([&](bool isSuccess) { isLoaded = isSuccess; });
    StepFrames();
    EXPECT_TRUE(isLoaded);
    games.Authenticate({});
    EXPECT_EQ(prompt.asked, 1);
}

TEST_F(SocialTest, PlayGamesFailsAtOnceWithoutAServiceToAsk) {
    PlayGames games(Spawn<Engine::Component>());
    games.CheckerForPlayServiceActivation();
    std::vector<bool> answers;
    games.Authenticate([&](bool isSuccess) { answers.push_back(isSuccess); });
    // The failure is there before any frame has run, and no polling begins.
    EXPECT_EQ(games.status, AndroidPlayGamesService_STATUS::Failure);
    EXPECT_TRUE(log.Has(" Play Games has no active social service or local player!"));
    StepFrames();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(log.Has("Waiting"));

    games.LoadAchievements([&](bool isSuccess) { answers.push_back(isSuccess); });
    // Unlike Authenticate, a failed load does call back, and within the call itself.
    EXPECT_EQ(answers, std::vector{false});
}

TEST(PlatformIdTest, CharactersThatNoFileNameMayHaveAreReplaced) {
    // The colon, slash, backslash and newline each become one underscore, while the hyphen and the
    // two-byte é stay whole.
    EXPECT_EQ(SocialManager::ReplaceBadSymbols("G:12/3\\4\n-é"), "G_12_3_4_-é");
}

}  // namespace
}  // namespace Services::Socials

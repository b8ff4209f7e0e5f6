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
    for (const auto& answer : {std::optional<std::string>(), {"Ada"}, {"Never asked"}}) {
        FakeIdentityPrompt::AnswerWith(answer);
        FacebookManager::instance().LogIn();
        StepFrames(3);
    }
    EXPECT_EQ(results, (std::vector{false, true, true}));

    Restart();
    FacebookManager& facebook = FacebookManager::instance();
    facebook.Init();
    StepFrames(3);
    EXPECT_EQ(facebook.UserName(), "Ada");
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
    shots.SetValue(shots.data.count[1] + 5);

    FakeIdentityPrompt::AnswerWith("Ada");
    socials.Authenticate();
    StepFrames();
    EXPECT_EQ(socials.Status(), StatusType::Authorized);
    shots.ClaimReward();

    GameCenter later;
    later.LoadAchievements([](bool) {});
    StepFrames();
    EXPECT_THAT(later.achievements, testing::ElementsAre(std::pair(shots.data.storeID[1], 1.f)));
}

TEST_F(SocialTest, PlayGamesAuthenticatesOnlyAfterItsInit) {
    FakeIdentityPrompt::AnswerWith("Ada");
    PlayGames games;
    games.Init();
    games.Authenticate({});
    StepFrames(2);
    EXPECT_EQ(games.UserName(), "");
    games.Authenticate({});
    StepFrames(2);
    EXPECT_EQ(games.UserName(), "Ada");
}

TEST(PlatformIdTest, CharactersThatNoFileNameMayHaveAreReplaced) {
    EXPECT_EQ(SocialManager::ReplaceBadSymbols("G:12/3\\4\n-é"), "G_12_3_4_-é");
}

}  // namespace
}  // namespace Services::Socials

#include "app/flow/GameManager.h"
#include "play/cloud/CloudTest.h"
#include "services/social/FacebookManager.h"

namespace Golf {
namespace {

// A guest on the phone, and a social account begun on the tablet, each with coins of its own in its cloud copy.
class LateAnswerTest : public CloudTest {
protected:
    static constexpr int GUEST_COINS = 777;
    static constexpr int SOCIAL_COINS = 555;

    LateAnswerTest() {
        StartAsSocial("tablet", "Ada");
        coins().SetValue(SOCIAL_COINS);
        Step(SETTLE_SECONDS);
        socialId = record().UserId;
        socialToken = Core::GameManager::facebook().AccessTOKEN();

        StartAsGuest();
        coins().SetValue(GUEST_COINS);
        Step(SETTLE_SECONDS);
        guestId = record().UserId;
    }

    static FirebaseManager& account() { return FirebaseManager::instance(); }

    // As the signed-in user may read it.
    Json CoinsInTheCopyOf(const std::string& userId) {
        std::optional<Json> node;
        Platform::CloudDatabase::instance().Get({"users", userId, "Currencies", "Coins"},
                                                [&](const auto& answer) { node = answer ? *answer : Json(); });
        EXPECT_TRUE(StepUntil([&] { return node.has_value(); }));
        return node.value_or(Json());
    }

    std::string socialId;
    std::string socialToken;
    std::string guestId;
};

// The guest's copy is asked for again, behind writes that hold the download back into the frames of a sign-in with
// the social account. However the answers fall, the social account's copy keeps its own progress and the phone takes
// it.
TEST_F(LateAnswerTest, DownloadForTheAccountBeforeASwitchIsNotActedOn) {
    Quit();
    for (int writes = 0; writes < 4; ++writes) {
        for (int frames = 0; frames < 2; ++frames) {
            const std::string phone = fmt::format("phone{}{}", writes, frames);
            std::filesystem::copy(folder / "phone", folder / phone, std::filesystem::copy_options::recursive);
            BootDevice(phone);
            UntilPlaying();
            ASSERT_EQ(record().UserId, guestId);
            for (int i = 0; i < writes; ++i) {
                Platform::CloudDatabase::instance().Set({"users", guestId, "Currencies", "Coins"}, GUEST_COINS);
            }
            account().GetUserData(guestId);
            Step(frames * Testing::FRAME);
            account().SignInByFacebook(socialToken);
            Step(SETTLE_SECONDS);

            const std::string round = fmt::format("{} writes, {} frames", writes, frames);
            EXPECT_EQ(record().UserId, socialId) << round;
            EXPECT_EQ(coins().Value(), SOCIAL_COINS) << round;
            EXPECT_EQ(CoinsInTheCopyOf(socialId), SOCIAL_COINS) << round;
            Quit();
        }
    }
}

TEST_F(LateAnswerTest, AnswersAfterASignOutAreDropped) {
    const auto answers = std::make_shared<int>(0);
    const auto count = [answers] {
        account().onPlayerData.Add([answers](bool, const std::string&) { ++*answers; });
        account().onUserSingIn.Add([answers](bool, const std::string&) { ++*answers; });
    };

    count();
    account().GetUserData(guestId);
    account().SignOut();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(*answers, 0);
    EXPECT_TRUE(isSignedIn());  // a sign-out leaves the status as it was

    // A connection that returns after the sign-in has completed checks the copy again.
    BootDevice("phone");
    UntilPlaying();
    count();
    SetNetwork(false);
    account().IsInternetConnected();
    Step(1);
    SetNetwork(true);
    account().IsInternetConnected();
    account().SignOut();
    Step(SETTLE_SECONDS);
    EXPECT_EQ(*answers, 0);
    EXPECT_EQ(coins().Value(), GUEST_COINS);
}

}  // namespace
}  // namespace Golf

/*
 * Plays sign-ins from the first launch to the return on another device, against a server the test
 * can stop, swap or cut off. A test boots a named device, signs in, changes the coins, and boots
 * again to see which account and which progress come back. Coins serve as the mark: the local
 * record and the cloud copy are compared by them. Steps between a change and the next boot matter,
 * because saving and syncing take game time.
 */
#include "app/flow/GameManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/timers/GameTimers.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/Credential.h"
#include "play/cloud/CloudTest.h"
#include "services/social/FacebookManager.h"
#include "support/FullDatabaseDisk.h"

namespace Golf {
namespace {

using SignInTest = CloudTest;

TEST_F(SignInTest, FreshCloneAsksOnceAndThenSignsInByItself) {
    server.reset();  // The game starts its own on the same folder.
    options.server.clear();
    Boot();
    Step(10);
    EXPECT_EQ(Look()["scene"], 0);
    Tap("PanelLoading.OnClickGuest");
    // The greeting carries only the first six characters of the id.
    EXPECT_TRUE(StepUntil([&] { return Shows("Welcome!\nGuest#" + record().UserId.substr(0, 6)); }));
    UntilScene(2);
    const std::string userId = record().UserId;
    EXPECT_FALSE(userId.empty());

    // The log is emptied so that the missing "Need to SignIn" at the end speaks for the second
    // start alone.
    log.Clear();
    Boot();
    UntilPlaying();
    EXPECT_TRUE(isSignedIn());
    EXPECT_EQ(record().UserId, userId);
    EXPECT_FALSE(log.Has("Need to SignIn"));
}

TEST_F(SignInTest, SecondDeviceWithTheSameSocialIdentityGetsTheProgress) {
    StartAsSocial("phone", "Ada");
    coins().SetValue(777);
    ProgressManager::SaveLevel({.ID = 1, .Score = 900, .ScoreMax = 1000, .HitsUsed = 2});
    Step(1);
    const std::string userId = record().UserId;
    EXPECT_FALSE(log.Has(Core::GameManager::facebook().AccessTOKEN()));

    // The same name with other case and with spaces around it has to lead to the same account.
    StartAsSocial("tablet", " ada ");
    EXPECT_EQ(record().UserId, userId);
    EXPECT_EQ(coins().Value(), 777);
    EXPECT_EQ(record().GetLevelSave(1).Score, 900);
    // From here the phone's stored record, with 777 coins, is older than the account's.
    coins().SetValue(888);
    Step(SETTLE_SECONDS);

    // The name makes the stale record dirty before the sign-in, and that must not make it the newest.
    BootDevice("phone");
    record().UserName = "Nickname";
    Step(0.25);
    ProgressManager::CheckIsNeedToSave();
    UntilPlaying();
    EXPECT_EQ(coins().Value(), 888);

    // The other side of the rule: another name on another device must not land in Ada's account.
    StartAsSocial("stranger", "Bob");
    EXPECT_NE(record().UserId, userId);
    EXPECT_EQ(record().CurrentLevel(), 0);
}

TEST_F(SignInTest, AccountBegunSociallyIsEnteredByItsIdAfterALogOut) {
    StartAsSocial("phone", "Ada");
    const std::string userId = record().UserId;
    // With the social session gone, the next start has only the stored id to go by, which is why
    // the log then speaks of a guest.
    Core::GameManager::facebook().LogOut();

    BootDevice("phone");
    UntilPlaying();
    EXPECT_TRUE(log.Has("Try SignIn by Firebase as Guest"));
    EXPECT_EQ(record().UserId, userId);
}

TEST_F(SignInTest, GuestWhoConnectsAnExistingSocialAccountGetsItsProgress) {
    StartAsSocial("tablet", "Ada");
    coins().SetValue(777);
    // The spent energy belongs to the account. After the guest changes over to it, the energy
    // timer has to run there too, though the guest has spent none.
    CurrenciesManager::instance().Energy().SetValue(1);
    Step(1);

    StartAsGuest();
    Core::GameManager::facebook().LogIn();
    LogInAs("Ada");
    Step(SETTLE_SECONDS);
    EXPECT_EQ(coins().Value(), 777);
    EXPECT_TRUE(Core::GameTimers::isTimer(CurrencyEnergy::ENERGY_TIMER_ID));
    // The cloud is checked as well, so that the guest's own record has not replaced the account's
    // coins.
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], 777);
}

TEST_F(SignInTest, CancelledLogInBringsTheButtonsBackUnderTheSignInText) {
    BootDevice("phone");
    Tap("PanelLoading.OnClickFacebook");
    UntilControl("DialogLogIn.OnClickCancel");
    // No name has been given to the dialog yet, so its log-in button must not react.
    EXPECT_FALSE(CanTap("DialogLogIn.OnClickLogIn"));
    Tap("DialogLogIn.OnClickCancel");
    UntilControl("PanelLoading.OnClickGuest");
    Step(1);  // several looks of the start-up's wait
    EXPECT_EQ(FirebaseManager::instance().loginStatus, FirebaseManager::LoginStatus::NeedToSignIn);
    EXPECT_TRUE(Shows("Sign in"));
    EXPECT_FALSE(Shows("Loading..."));
    Tap("PanelLoading.OnClickGuest");
    UntilPlaying();
}

TEST_F(SignInTest, PlatformAndAppleSignInsWorkAgainAndAgain) {
    std::set<std::string> userIds;
    for (const auto signUp : {&Core::GameFlow::SignUpByApple, &Core::GameFlow::SignUpByGameCenter}) {
        for (const char* device : {"phone", "tablet"}) {
            // The bool is formatted as a word, which gives four devices such as "phonetrue" and
            // "tabletfalse". With plain names, the second way of signing up would meet devices
            // that the first had already used.
            BootDevice(fmt::format("{}{}", device, signUp == &Core::GameFlow::SignUpByApple));
            UntilControl("PanelLoading.OnClickGuest");
            (Core::GameFlow::instance().*signUp)();
            LogInAs("Ada");
            UntilPlaying();
            userIds.insert(record().UserId);
        }
    }
    // Four sign-ins end in two accounts: both devices share one for each way of signing up, but
    // the two ways do not share, even under the same name.
    EXPECT_EQ(userIds.size(), 2u);

    // Game Center was the last way used, so this start has to repeat it without a tap.
    Boot();
    UntilPlaying();
    EXPECT_TRUE(log.Has("Try SignIn by GameCenter"));
    EXPECT_EQ(record().UserName, "Ada");
}

TEST_F(SignInTest, IdThatNoAccountCarriesEndsInANewAccountWithTheLocalProgress) {
    StartAsGuest();
    coins().SetValue(777);
    const std::string lostId = record().UserId;
    Quit();

    // The phone keeps its id and its coins, but this server has no account for that id. The start
    // must make a new one and fill it with the phone's 777 coins.
    StartServer("another server");
    BootDevice("phone");
    UntilPlaying();
    const std::string userId = record().UserId;
    EXPECT_NE(userId, lostId);
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], 777);

    // One more start shows that the new id was kept, and that the phone does not get a further
    // account each time.
    BootDevice("phone");
    UntilPlaying();
    EXPECT_EQ(record().UserId, userId);
}

TEST_F(SignInTest, FirstLaunchOfflineGetsItsAccountWhenTheConnectionComes) {
    BootDevice("phone");
    SetNetwork(false);
    UntilPlaying();
    coins().SetValue(777);
    SetNetwork(true);
    Step(SETTLE_SECONDS);
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], 777);

    BootDevice("phone");
    // Read right after the boot, without waiting for play to begin.
    EXPECT_EQ(coins().Value(), 777);
}

// The id credential's password derives from the id and a key that ships with the game.
TEST_F(SignInTest, NeitherTheLogNorAFileOthersCanReadHoldsTheWholeId) {
    StartAsGuest();
    Step(SETTLE_SECONDS);
    const std::string userId = record().UserId;
    BootDevice("phone");
    UntilPlaying();
    Quit();
    // Six characters of the id may be logged, and the next lines hold the log to no more than
    // that.
    EXPECT_TRUE(log.Has("On NewUser Created: " + userId.substr(0, 6)));
    EXPECT_TRUE(log.Has(R"("UserId":")" + userId.substr(0, 6) + '"'));
    EXPECT_EQ(log.Count(userId), 0);

    using std::filesystem::perms;
    int secretFiles = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "phone")) {
        // An entry that gives no text counts as empty and is passed over below.
        const std::string text = Files::Read(entry.path()).value_or("");
        if (!entry.is_regular_file() ||
            (text.find(userId) == std::string::npos && text.find("refreshToken") == std::string::npos))
            continue;
        ++secretFiles;
        // Files that hold the id or a refresh token must give no rights to the group or to others;
        // the remaining files are not held to this.
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry.path();
    }
    // Guards the loop above, which would also pass if it found no such file.
    EXPECT_GE(secretFiles, 2);
}

// This device's id credential is already carried by an account, under another password, so the service refuses it.
TEST_F(SignInTest, RefusalWhenTheConnectionComesToAnOfflineFirstLaunchAsksThePlayer) {
    constexpr const char* DEVICE_ID = "00000000feedface00000000feedface";
    BootDevice("other");
    // Empty until the answer comes, then true if the link succeeded, so the wait below can tell a
    // refusal from silence.
    std::optional<bool> isTaken;
    auto& auth = Platform::CloudAuth::instance();
    // An anonymous account on another device takes the e-mail made from DEVICE_ID under a password
    // of its own. The phone's later attempt with that e-mail then has to fail.
    auth.SignInAnonymously([&](const auto&) {
        const std::string email = DEVICE_ID + Services::GolfFirebase::AccountSettings::Load().emailSuffix;
        auth.Link(Platform::Credential::Password(email, "another password"),
                  [&](const auto& linked) { isTaken = static_cast<bool>(linked); });
    });
    ASSERT_TRUE(StepUntil([&] { return isTaken.has_value(); }));
    ASSERT_TRUE(*isTaken);
    Quit();

    // Written before the boot, so that the phone starts with the id that is already taken. The
    // doubled braces are how fmt writes single ones.
    Files::Write(folder / "phone" / Preferences::FILE_NAME, fmt::format(R"({{"deviceId":"{}"}})", DEVICE_ID));
    BootDevice("phone");
    SetNetwork(false);
    UntilPlaying();
    coins().SetValue(777);
    SetNetwork(true);
    // The refusal can only come once the network is back, long after play began, so the guest
    // button has to return at that point.
    ASSERT_TRUE(StepUntil([&] { return log.Has("SignIn : INVALID_PASSWORD"); }));
    Tap("PanelLoading.OnClickGuest");
    ASSERT_TRUE(StepUntil(isSignedIn));
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(CanTap("PanelLoading.OnClickGuest"));
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], 777);

    BootDevice("phone");
    UntilPlaying();
    EXPECT_EQ(coins().Value(), 777);
}

TEST_F(SignInTest, DamagedRecordIsRestoredFromTheCloudCopy) {
    StartAsGuest();
    coins().SetValue(777);
    Step(1);
    // The first 200 characters leave the record incomplete, so the 777 coins below have to come
    // from the cloud.
    Preferences::SetString("saveData", Preferences::GetString("saveData").substr(0, 200));

    BootDevice("phone");
    UntilPlaying();
    EXPECT_TRUE(log.Has("The stored record is damaged"));
    EXPECT_EQ(coins().Value(), 777);
}

TEST_F(SignInTest, ReturningGuestSignsInToAServerWhoseDiskIsFull) {
    StartAsGuest();
    coins().SetValue(777);
    Step(SETTLE_SECONDS);
    const std::string userId = record().UserId;
    Quit();

    // It needs a name: a temporary would be destroyed at the end of this line, before the server
    // starts.
    const Testing::FullDatabaseDisk disk;
    StartServer();
    testing::internal::CaptureStderr();
    BootDevice("phone");
    UntilPlaying();
    // The wait stays inside the capture, because the server's message about the unsaved time is
    // expected during the sign-in.
    const bool hasSignedIn = StepUntil(isSignedIn);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(hasSignedIn);
    EXPECT_EQ(record().UserId, userId);
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], 777);
    EXPECT_THAT(logged, testing::HasSubstr("[Server] A sign-in went ahead without saving its time"));
}

TEST_F(SignInTest, RemoteSettingsArriveAtStartUp) {
    // Published before the start, since the settings are asked for while the game starts.
    Files::Write(folder / "server/remote-config.json", R"({"version": 2, "balance": {"POINTS_UNUSED_HIT": 125}})");
    StartAsGuest();
    EXPECT_EQ(ProgressManager::gameData().version, 2);
    EXPECT_EQ(ProgressManager::gameData().balance.POINTS_UNUSED_HIT, 125);
}

}  // namespace
}  // namespace Golf

/*
 * Works the options window and the update and rating windows, and checks the outcome in the
 * player's record, the sounds, the opened links and the sent events. Link settings are put in
 * place with SetLinks before the tap that uses them. Opened links and sent events add up over a
 * test, so an expected list holds all of them so far, in order.
 */
#include <algorithm>

#include "engine/storage/AppSettings.h"
#include "platform/net/Links.h"
#include "play/menu/MenuTest.h"
#include "support/SentEvents.h"
#include "ui/options/WindowOptions.h"
#include "ui/options/WindowRateUs.h"
#include "ui/windows/WindowsManager.h"

namespace Golf {
namespace {

using testing::ElementsAre;

constexpr const char* ABOUT = "WindowOptions.OnAboutPress";

class OptionsTest : public MenuTest {
protected:
    // Keys that are left out keep their earlier values. In the links test the last call names just
    // a storeId, and the webSite from the call before it still opens.
    static void SetLinks(const char* links) { AppSettings::Override(Json::Object{{"links", Json::Parse(links)}}); }
};

TEST_F(OptionsTest, EverySwitchSurvivesARestart) {
    StartAtHome();
    Press("WindowOptions.Open");
    for (const char* control : {"[Toggle] Sound", "[Toggle] Music", "[Switch] Power Indicator"}) Tap(control);
    // Read after the tap, so this is the changed value that has to come back after the restart.
    const int indicator = record().Settings.PowerIndicator;

    Restart();
    Press("WindowOptions.Open");
    const UI::WindowOptions& window = *FindComponent<UI::WindowOptions>();
    // Both switches start out on, so one tap each leaves them off.
    EXPECT_FALSE(window.buttonSound->IsChecked() || window.buttonMusic->IsChecked());
    EXPECT_EQ(window.buttonPowerIndicator->State(), indicator);
    EXPECT_TRUE(Shows("ID: " + record().UserId));

    // The indicator has three states and wraps round: from 1 it goes to 2, 0 and back to 1. Three
    // taps thus visit each state and end at the first.
    for (int step = 1; step <= 3; ++step) {
        Tap("[Switch] Power Indicator");
        EXPECT_EQ(record().Settings.PowerIndicator, (indicator + step) % 3);
    }
    Press("WindowOptions.Close");
    EXPECT_TRUE(Windows().empty());
}

// The sound switch clicks only when it turns sound back on, so that the click is heard.
TEST_F(OptionsTest, ButtonsClickExceptTheOneThatTurnsSoundOff) {
    StartAtHome();
    // The first TakeSounds throws away what was played earlier, so the count covers this one tap.
    const auto clicksOf = [this](const char* control) {
        driver->TakeSounds();
        Tap(control);
        return std::ranges::count(driver->TakeSounds(), std::string("buttonClick"));
    };
    EXPECT_EQ(clicksOf("WindowOptions.Open"), 1);
    EXPECT_EQ(clicksOf("[Toggle] Sound"), 0);
    EXPECT_EQ(clicksOf("[Toggle] Sound"), 1);
    EXPECT_EQ(clicksOf("[Toggle] Music"), 1);
    EXPECT_EQ(clicksOf("[Switch] Power Indicator"), 1);
    EXPECT_EQ(clicksOf("WindowOptions.Close"), 1);
}

TEST_F(OptionsTest, LinksOpenWhatTheSettingsNameAndNothingWhenEmpty) {
    StartAtHome();
    Press("WindowOptions.Open");
    SetLinks(R"({"storeId": "", "storeUrl": "", "webSite": ""})");
    Tap("WindowOptions.OnClickRateUs");
    Tap(ABOUT);
    EXPECT_TRUE(Platform::Links::opened().empty());

    SetLinks(R"({"storeUrl": "https://store.example/golf", "webSite": "https://maker.example"})");
    Tap("WindowOptions.OnClickSupport");
    // The storeUrl from the call above is still set, yet the rating button now opens the market
    // link built from the storeId.
    SetLinks(R"({"storeId": "golf"})");
    Tap("WindowOptions.OnClickRateUs");
    Tap(ABOUT);
    EXPECT_THAT(Platform::Links::opened(),
                ElementsAre("https://store.example/golf", "market://details?id=golf", "https://maker.example"));
}

TEST_F(OptionsTest, HoldingAboutOpensItsWindowAndNoLink) {
    StartAtHome();
    SetLinks(R"({"webSite": "https://maker.example"})");
    Press("WindowOptions.Open");
    Drag(PlaceOf(ABOUT), PlaceOf(ABOUT), 186);
    Step(1);
    // The options window is no longer listed beside the pop-up, which is why closing the pop-up
    // leaves no window at all.
    EXPECT_THAT(Windows(), ElementsAre("WindowPopUp"));
    EXPECT_TRUE(Platform::Links::opened().empty());
    Press("WindowPopUp.Close");
    EXPECT_TRUE(Windows().empty());
}

TEST_F(OptionsTest, LockedVersionShowsAnUpdateWindowThatStays) {
    StartAtHome();
    SetLinks(R"({"storeId": "golf"})");
    // The lock is set on a copy, handed back, and takes effect when the main menu is loaded again.
    GameData settings = ProgressManager::gameData();
    settings.security.HARD_LOCK_CHINA = 1;
    ProgressManager::SetGameData(settings);
    Core::GameFlow::instance().LoadMainMenu(UI::ScreenID::quest, false);
    SettleAtHome();
    Screenshot("update");
    Press("WindowUpdateNeed.OnClickOk");
    EXPECT_EQ(Platform::Links::opened().size(), 1u);
    // The button opens the store but leaves the window up. A single control in all means that
    // nothing of the menu beneath can be tapped.
    EXPECT_EQ(UiInspector::Controls().size(), 1u);
    EXPECT_THAT(Windows(), ElementsAre("WindowUpdateNeed"));
}

TEST_F(OptionsTest, RateUsReportsEitherAnswerAndOpensTheStoreForALike) {
    StartAtHome();
    SetLinks(R"({"storeId": "golf"})");
    Do(R"({"do":"level","number":2})");
    // The dislike has to come first: it opens no link, so the check at the head of the loop holds
    // in the second round too.
    for (const char* answer : {"WindowRateUs.OnClickDontLike", "WindowRateUs.OnClickLike"}) {
        EXPECT_TRUE(Platform::Links::opened().empty());
        UntilWindow("WindowPlayLevel");
        UI::WindowsManager::instance().windowRateUs->Open();
        Step(1);
        Screenshot("rate-us");
        Press(answer);
        EXPECT_THAT(Windows(), ElementsAre("WindowPlayLevel"));
    }
    EXPECT_EQ(Platform::Links::opened().size(), 1u);
    // Each answer sends one event with a key of its own, NO with 0 and YES with 1.
    EXPECT_THAT(Testing::SentEvents("Rate Us"), ElementsAre(Json::Object{{"NO", 0}}, Json::Object{{"YES", 1}}));
}

}  // namespace
}  // namespace Golf

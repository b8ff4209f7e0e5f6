/*
 * Drives the loading panel by stepping time and reads its text, buttons and logo. The panel gets
 * its parts in the fixture's constructor, before the first step. The logo's two triggers write
 * into logoPlayed, so that string shows which animations ran and in what order.
 */
#include "ui/loading/PanelLoading.h"

#include "support/EngineTest.h"

namespace Golf::UI {
namespace {

class PanelLoadingTest : public Testing::EngineTest {
protected:
    PanelLoadingTest() {
        panel.textLoading = Spawn<Text>();
        panel.skeletonLogo = Spawn<Animator>()
                                 .OnTrigger("1.Intro", Clip().Call(0, [this] { logoPlayed += "intro "; }))
                                 .OnTrigger("2.Idle", Clip().Call(0, [this] { logoPlayed += "idle "; }));
        panel.particleLoading = GameObject::Create("Balls");
        for (auto* button : {&panel.buttomGuest, &panel.buttomFacebook, &panel.buttomApple, &panel.buttomGameCenter}) {
            *button = Spawn<Button>();
        }
    }

    std::string TextAfter(double seconds) {
        Step(seconds);
        return panel.textLoading->text();
    }

    bool isLogoShown() const { return panel.skeletonLogo->gameObject().activeSelf(); }

    std::string logoPlayed;
    PanelLoading& panel = Spawn<PanelLoading>();
};

TEST_F(PanelLoadingTest, QueuedTextsTakeTurnsAndAnUrgentOneCutsIn) {
    for (const char* text : {"one", "two", "one", "three"}) panel.SetText(text, true);
    EXPECT_EQ(TextAfter(0.2), "one");
    panel.SetText("urgent");
    // The urgent text shows within 0.1 s but leaves the queue alone: "two" is on show at 0.5 s in
    // all and "three" at 0.9 s.
    EXPECT_EQ(TextAfter(0.1), "urgent");
    EXPECT_EQ(TextAfter(0.2), "two");
    EXPECT_EQ(TextAfter(0.4), "three");  // the second "one" was on show when it came, and was dropped
}

TEST_F(PanelLoadingTest, SignInOffersOnlyGuestAndSocial) {
    panel.ShowSignIn();
    // A second call in a row must leave the same buttons on offer.
    panel.ShowSignIn();
    EXPECT_TRUE(panel.buttomGuest->isActiveAndEnabled() && panel.buttomFacebook->isActiveAndEnabled());
    EXPECT_FALSE(panel.buttomApple->isActiveAndEnabled() || panel.buttomGameCenter->isActiveAndEnabled());
    EXPECT_FALSE(panel.particleLoading->activeSelf());

    panel.ShowLoading();
    EXPECT_FALSE(panel.buttomGuest->isActiveAndEnabled());
    EXPECT_TRUE(panel.particleLoading->activeSelf());
}

TEST_F(PanelLoadingTest, LogoAppearsAfterAPauseAndPlaysItsIntroOnce) {
    Step(0.3);
    EXPECT_FALSE(isLogoShown());
    panel.PlayLogoAnimation();  // still running: the pause must not begin again
    // Now 0.6 s have passed since the start but only 0.3 s since the call, so a pause begun anew
    // would still hide the logo.
    Step(0.3);
    EXPECT_TRUE(isLogoShown());
    EXPECT_EQ(logoPlayed, "intro ");
    Step(2.6);
    EXPECT_EQ(logoPlayed, "intro idle ");
}

}  // namespace
}  // namespace Golf::UI

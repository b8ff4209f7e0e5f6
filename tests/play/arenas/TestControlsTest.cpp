/*
 * Finds the testers' controls by object name, checks that they are hidden during ordinary play,
 * then switches them on and uses them. The three tests cover the energy buttons of the top bar,
 * the bot button of the search window and the readout of a battle. Each looks at the hidden state
 * first, since showing the controls changes it for the rest of the test.
 */
#include "play/arenas/ArenasTest.h"
#include "ui/battle/lobby/WindowBattleSearch.h"
#include "ui/battle/overlay/UIMultiplayer.h"
#include "ui/menu/PanelTopMainMenu.h"

namespace Golf {
namespace {

constexpr const char* ENERGY_PLUS = "PanelTopMainMenu.OnClickEnergyPlus";
constexpr const char* ENERGY_MINUS = "PanelTopMainMenu.OnClickEnergyMinus";
constexpr const char* ADD_BOT = "WindowBattleSearch.OnClickAddBot";

// Testers' controls are built into the shipped scenes and never shown there; a tester who shows them gets what they
// say.
class TestControlsTest : public ArenasTest {
protected:
    // Searches depth first and answers the first object of that name, or null if there is none.
    // The starting object itself is not compared.
    static GameObject* Descendant(GameObject& from, std::string_view name) {
        for (GameObject* child : from.children()) {
            if (child->name == name) return child;
            if (GameObject* found = Descendant(*child, name)) return found;
        }
        return nullptr;
    }

    // The top bar's energy buttons of every top bar in the scene stay hidden.
    void ExpectNoEnergyButtons(std::string_view where) {
        EXPECT_FALSE(CanTap(ENERGY_PLUS) || CanTap(ENERGY_MINUS)) << where;
        const auto bars = FindComponents<UI::PanelTopMainMenu>(true);
        // Without a bar the loop below would pass having checked nothing.
        EXPECT_FALSE(bars.empty()) << where;
        for (const UI::PanelTopMainMenu* bar : bars) {
            const GameObject* controls = Descendant(bar->gameObject(), "Test Controls");
            // A failed ASSERT leaves only this helper, and the test that called it goes on.
            ASSERT_TRUE(controls) << where;
            EXPECT_FALSE(controls->activeSelf()) << where;
        }
    }
};

TEST_F(TestControlsTest, EnergyButtonsAreHiddenInTheMenusAndInALevelAndWorkWhenShown) {
    StartAtHome(3);
    ExpectNoEnergyButtons("home");
    Do(R"({"do":"level","number":2})");
    Tap("WindowPlayLevel.OnPressPlay");
    UntilState("Aiming");
    ExpectNoEnergyButtons("level");

    Core::GameFlow::instance().LoadMainMenu(UI::ScreenID::quest, false);
    SettleAtHome();
    Descendant(FindComponent<UI::PanelTopMainMenu>()->gameObject(), "Test Controls")->SetActive(true);
    energy().SetValue(1);
    Step(1);  // the revealed row is laid out in the next frame
    Press(ENERGY_PLUS);
    EXPECT_EQ(energy().Value(), 2);
    // From 2 the three taps go to 1, to 0 and stay at 0, so the last one shows that energy does
    // not turn negative.
    for (int tap = 0; tap < 3; ++tap) Press(ENERGY_MINUS);
    EXPECT_EQ(energy().Value(), 0) << "spends only what there is";
}

TEST_F(TestControlsTest, TheSearchHidesItsBotButtonWhichBringsOrSendsAwayABot) {
    OpenArenas();
    Tap(ENTER);
    UntilControl(CANCEL);
    Step(1);
    EXPECT_FALSE(CanTap(ADD_BOT));

    auto& search = *FindComponent<UI::WindowBattleSearch>();
    // Checks the button's own flag as well, because a control can be out of reach for other
    // reasons than being switched off.
    ASSERT_FALSE(search.buttonBot->activeSelf());
    search.buttonBot->SetActive(true);
    Tap(ADD_BOT);
    EXPECT_TRUE(StepUntil([] { return battle().IsBotConnected(); }, 10));
}

TEST_F(TestControlsTest, TheBattleKeepsItsReadoutOfBothPlayersHiddenAndFillsItWhenShown) {
    EnterBattleWithRival();
    Step(1);
    const auto& hub = *FindComponent<UI::UIMultiplayer>();
    for (const Text* label : {hub.labelLocalData.get(), hub.labelOpponentData.get(), hub.timeStamp.get()}) {
        // Asks about the whole chain of parents, because a label can be active itself and still be
        // hidden by an ancestor. It is the "Debug" object above the labels that is switched on
        // below.
        EXPECT_FALSE(label->gameObject().activeInHierarchy());
    }
    EXPECT_FALSE(Shows("STATE: ")) << "no readout is drawn";

    Descendant(FindComponent<UI::UIMultiplayer>()->gameObject(), "Debug")->SetActive(true);
    // Gives the readout time to be filled before its texts are read.
    Step(0.5);
    EXPECT_FALSE(hub.timeStamp->text().empty());
    EXPECT_TRUE(Shows("STATE: ") && Shows("TOTAL"));
}

}  // namespace
}  // namespace Golf

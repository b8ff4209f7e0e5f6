/*
 * Clicks a switch of several states and a toggle of two, and checks what they report and which
 * picture and text they show. Click gathers the reported values, and the tests then look at the
 * icon and text left by the last of them.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "ui/widgets/ButtonSwitch.h"
#include "ui/widgets/ButtonToggle.h"

namespace Golf::UI {
namespace {

using testing::ElementsAre;

class SwitchesTest : public Testing::EngineTest {
protected:
    // What the control reported, one a click.
    template <class Reported, class Control>
    std::vector<Reported> Click(Control& control, int times) {
        std::vector<Reported> reported;
        control.OnClick.Add([&reported](Reported value) { reported.push_back(value); });
        // Calls the handler directly, so no pointer position or hit test plays a part.
        for (int i = 0; i < times; ++i) control.OnPointerClick({});
        return reported;
    }
};

TEST_F(SwitchesTest, SwitchGoesRoundItsStatesShowingEach) {
    auto& power = Spawn<ButtonSwitch>();
    power.icon = Spawn<Image>();
    power.text = Spawn<Text>();
    power.sprites = {"glyphs/none", "glyphs/world", "glyphs/gauge"};
    power.texts = {"Off", "On the course", "On the screen"};

    // From state 0 the clicks give 1 and 2, and the third wraps round to 0.
    EXPECT_THAT(Click<int>(power, 3), ElementsAre(1, 2, 0));
    EXPECT_EQ(power.icon->sprite.name(), "glyphs/none");
    EXPECT_EQ(power.text->text(), "Off");

    power.SetState(7);  // as a record from a build with more states would have it
    // With three states 7 is out of range, and the switch falls back to the first.
    EXPECT_EQ(power.State(), 0);
    power.SetState(2);
    EXPECT_EQ(power.text->text(), "On the screen");
}

TEST_F(SwitchesTest, SwitchWithoutPicturesStaysInItsFirstState) {
    auto& bare = Spawn<ButtonSwitch>();
    EXPECT_THAT(Click<int>(bare, 2), ElementsAre(0, 0));
}

TEST_F(SwitchesTest, ToggleShowsItsInitialStateAndReportsEachFlip) {
    auto& sound = Spawn<ButtonToggle>();
    sound.icon = Spawn<Image>();
    sound.iconOn = "glyphs/sound";
    sound.iconOff = "glyphs/mute";
    sound.SetIsChecked(false);
    StepFrames();
    EXPECT_EQ(sound.icon->sprite.name(), "glyphs/mute");

    // From off, two flips report true and then false, which brings the mute picture back.
    EXPECT_THAT(Click<bool>(sound, 2), ElementsAre(true, false));
    EXPECT_EQ(sound.icon->sprite.name(), "glyphs/mute");
}

}  // namespace
}  // namespace Golf::UI

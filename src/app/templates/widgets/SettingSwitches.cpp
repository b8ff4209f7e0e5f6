/*
 * Builds the row of setting switches for sound, music and the power indicator. AddCaptionedButton
 * makes the cell with its caption and button, the two helpers add the switching component, and
 * AddSettingSwitches stores the results in the window.
 */
#include "app/templates/widgets/SettingSwitches.h"

#include "app/templates/kit/Kit.h"

namespace Golf::App {
namespace {

Node AddToggle(Node row, const std::string& name, std::string_view term, const std::string& glyph) {
    const Node button = AddCaptionedButton(row, Theme::VIOLET, {}, term).Named("[Toggle] " + name);
    auto& toggle = button.Add<UI::ButtonToggle>();
    toggle.icon = button;
    // The glyph is a stem: "glyphs/sound" gives "glyphs/sound_on" and "glyphs/sound_off".
    toggle.iconOn = glyph + "_on";
    toggle.iconOff = glyph + "_off";
    return button;
}

Node AddPowerSwitch(Node row) {
    const Node button = AddCaptionedButton(row, Theme::VIOLET, {}, {}).Named("[Switch] Power Indicator");
    auto& power = button.Add<UI::ButtonSwitch>();
    power.icon = button;
    // The caption belongs to the cell, not to the button, so the text is looked up from the
    // button's parent.
    power.text = Node(*button.object().parent());
    // Sprites and texts match by index, so a new state needs an entry in both.
    power.sprites = {"glyphs/power_off", "glyphs/power_world", "glyphs/power_gauge"};
    power.texts = {Term("switch_power_off"), Term("switch_power_number"), Term("switch_power_gauge")};
    return button;
}

}  // namespace

Node AddCaptionedButton(Node row, const Theme::Surface& surface, Sprite icon, std::string_view term) {
    constexpr float CELL_SIZE = 220, BUTTON_SIZE = 148;
    const Node cell = row.Group("Cell", CELL_SIZE, CELL_SIZE);
    cell.Label(Term(term), 34).Sentence().MaxWidth(CELL_SIZE).Bottom(0, 16);
    return cell.IconButton(surface, BUTTON_SIZE, std::move(icon)).Top(0, BUTTON_SIZE / 2);
}

Node AddSettingSwitches(Node card, UI::WindowSwitches& window) {
    const Node well = card.Well(720, 264);
    // Three cells of 220 and two gaps of 8 take 676 of the well's 720.
    const Node row = well.Row(8);
    window.buttonSound = AddToggle(row, "Sound", "switch_sound", "glyphs/sound").Silent();
    window.buttonMusic = AddToggle(row, "Music", "switch_music", "glyphs/music");
    window.buttonPowerIndicator = AddPowerSwitch(row);
    return well;
}

}  // namespace Golf::App

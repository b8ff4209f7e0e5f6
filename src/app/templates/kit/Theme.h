#pragma once

#include "engine/draw2d/Paint.h"
#include "foundation/Namespaces.h"

// The one look of the interface. Lengths are units of the 1080 x 1920 canvas.
namespace Golf::App::Theme {

// A raised surface: a gradient face on a darker lip, which is also the outline of its labels.
struct Surface {
    Color top;
    Color bottom;
    Color lip;

    constexpr Gradient face() const { return {top, bottom}; }
};

inline constexpr Surface GREEN{Color::Hex(0x8BE847), Color::Hex(0x45C12E), Color::Hex(0x268A2A)};   // go, buy
inline constexpr Surface BLUE{Color::Hex(0x55C4FF), Color::Hex(0x2B8CF0), Color::Hex(0x1C5CC0)};    // neutral
inline constexpr Surface GOLD{Color::Hex(0xFFE05A), Color::Hex(0xFFAE1F), Color::Hex(0xD0730C)};    // rewards
inline constexpr Surface RED{Color::Hex(0xFF8577), Color::Hex(0xF5484F), Color::Hex(0xB8283F)};     // ribbons, rivals
inline constexpr Surface VIOLET{Color::Hex(0xB58BFF), Color::Hex(0x8253F0), Color::Hex(0x5632B5)};  // special
inline constexpr Surface CREAM{Color::Hex(0xFFFFFF), Color::Hex(0xFFEFD2), Color::Hex(0xD9B78F)};   // power-ups
inline constexpr Surface GREY{Color::Hex(0xC3C9E2), Color::Hex(0x9AA2C8), Color::Hex(0x6B729F)};    // locked
inline constexpr Surface NAVY{Color::Hex(0x414A9B), Color::Hex(0x30377C), Color::Hex(0x1B1F4B)};    // quiet
inline constexpr Surface CARD{Color::Hex(0xFFFDF7), Color::Hex(0xFFF1D9), Color::Hex(0xDDBF9A)};

inline constexpr Color WHITE = Color::White();
inline constexpr Color INK = Color::Hex(0x23285A);       // the darkest colour there is
inline constexpr Color SOFT_INK = Color::Hex(0x6B729F);  // remarks on cream
inline constexpr Color DEEP_INK = Color::Hex(0x12153A);  // grooves in dark bars
inline constexpr Color ACCENT = Color::Hex(0xF0663F);    // headings on cream
inline constexpr Color WELL = Color::Hex(0xF6E3C2);
inline constexpr Color DIMMER = Color::Hex(0x221570, 0.76f);

inline constexpr Gradient DARK_BAR{Color::Hex(0x343C8A), INK};
inline constexpr Gradient BATTLE_BACKDROP{Color::Hex(0x6A4BE0), Color::Hex(0x2E2F8F)};
inline constexpr Gradient SHOP_BACKDROP{Color::Hex(0x2F9BF0), Color::Hex(0x2B3FA8)};

inline constexpr float RADIUS_WINDOW = 60;
inline constexpr float RADIUS_LARGE_CARD = 56;
inline constexpr float RADIUS_CARD = 44;
inline constexpr float RADIUS_WELL = 36;
inline constexpr float RADIUS_CHIP = 20;
inline constexpr float ROUND = 10'000;  // as round as the size allows: a pill or a disc

inline constexpr float MARGIN = 40;
inline constexpr float GAP = 24;

inline constexpr float PRESS_SECONDS = 0.06f;
inline constexpr float RELEASE_SECONDS = 0.18f;
inline constexpr float PRESSED_SCALE = 0.9f;  // of a control that has no lip to sink onto

// Sorting orders of the root canvases.
inline constexpr int ORDER_PLAY_AREA = -10;
inline constexpr int ORDER_SCENE = 0;
inline constexpr int ORDER_LOADING = 100;
inline constexpr int ORDER_SYSTEM = 200;  // what the device itself would show: ads, log-in dialogs

}  // namespace Golf::App::Theme

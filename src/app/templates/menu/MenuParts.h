#pragma once

#include "app/templates/kit/Frames.h"
#include "ui/menu/ScreenBase.h"

// The builders that the home scene is put together from.
namespace Golf::App {

// What a screen must leave free for the two bars.
inline constexpr float TOP_BAR_ROOM = 224;
inline constexpr float BOTTOM_BAR_ROOM = 180;

// Gives a screen's object what it needs to slide and fade, and answers the object.
Node DressScreen(UI::ScreenBase& screen);

template <class T>
struct MenuScreen {
    T& screen;
    Node node;  // as large as the display
};

template <class T, class... Args>
MenuScreen<T> AddScreen(Node screens, std::string name, Args... args) {
    T& screen = screens.Layer("[Screen] " + name).template Add<T>(args...);
    return {screen, DressScreen(screen)};
}

// The part of a screen that lies between the bars.
Node AddScreenArea(Node screen);

void AddBottomBar(Node parent);
void AddShopScreen(Node screens);
void AddBattleScreen(Node screens, const Interface& ui);
void AddLeaderBoardScreen(Node screens);

// Each adds its window to the interface, and the button that opens it to `parent`.
Node AddSpinWheel(const Interface& ui, Node parent);
Node AddOptions(const Interface& ui, Node parent);
// Lifts the counters of `topBar`, and the coins that fly to them, above the wheel's window while it is up.
void KeepCountersAboveWheel(const Interface& ui, GameObject& topBar);

void AddUpdateWindow(const Interface& ui);
// The quest level's win window opens it.
void AddRateUsWindow(const Interface& ui);

}  // namespace Golf::App

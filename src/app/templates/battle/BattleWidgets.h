#pragma once

#include "app/templates/kit/Node.h"

// What the battle's screens and windows share. A builder's node turns into a Handle of its component.
namespace Golf::App {

// The player is always blue and on the left, the opponent red and on the right.
struct Side {
    const Theme::Surface& surface;
    float sign;  // of x
};

inline constexpr Side LOCAL_SIDE{Theme::BLUE, -1};
inline constexpr Side OPPONENT_SIDE{Theme::RED, 1};

// UI::PanelPlayerInfo without a name: the avatar in a white frame.
Node AddAvatar(Node parent, const Theme::Surface& surface, float size);
// UI::PanelPlayerInfo: the avatar with its flag, and the nickname beneath.
Node AddProfile(Node parent, const Theme::Surface& surface, float size);
// UI::PanelBattlePlayer, 500 by 190: avatar, name and coins on a plate, and under it a time for each course.
Node AddPlayerStrip(Node parent, Side side);
// The golden "VS" between two players.
Node AddVersus(Node parent);
// A button that presses itself once its dial, `fill`, is full.
Node AddCountdownButton(Node parent, float width, std::string text, Handle<Image>& fill);
// The button in the bottom left corner of `parent`, and the UI::UIPanelChat that it opens.
void AddChat(Node parent);
// Hidden; it pops up whenever it is switched on.
Node PoppingUp(Node node);

}  // namespace Golf::App

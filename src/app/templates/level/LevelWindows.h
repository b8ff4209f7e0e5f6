#pragma once

#include "app/templates/kit/Frames.h"

namespace Golf::App {

// The windows of a quest level. Each builder answers the window's node, which turns into a Handle of the window.

Node AddPlayWindow(Node windows);
Node AddPauseWindow(Node windows);
Node AddReplyWindow(Node windows);

Node AddWinWindow(Node windows);
Node AddLoseWindow(Node windows);

Node AddAdditionalHitsWindow(Node windows);
Node AddNoCurrencyWindow(Node windows);
Node AddGiftWindow(Node windows);
Node AddPowerUpInfoWindow(Node windows);

}  // namespace Golf::App

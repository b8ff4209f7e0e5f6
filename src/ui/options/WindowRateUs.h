#pragma once

#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Asks, once, whether the player likes the game.
class WindowRateUs final : public WindowPopUp {
public:
    void OnClickLike();
    void OnClickDontLike();
};

}  // namespace Golf::UI

#pragma once

#include "ui/windows/WindowSwitches.h"

namespace Golf::UI {

// The player's switches, and the ways out of a level in play.
class WindowPause final : public WindowSwitches {
public:
    void OnClickReplay();
    void OnClickMap();
    void OnClickArenas();
};

}  // namespace Golf::UI

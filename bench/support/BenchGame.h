#pragma once

#include <optional>
#include <string_view>

#include "drive/Driver.h"
#include "foundation/flow/ScreenID.h"
#include "support/TempFolder.h"

namespace Bench {

// The whole game at 540x960 on a simulated clock, signed in as a guest. A step that fails throws.
class BenchGame {
public:
    BenchGame();

    Drive::Driver& driver() { return *running; }

    // Each returns when the loading screen has gone.
    void ShowMenu(Golf::UI::ScreenID screen);
    void LoadLevel(int number);

    // Waits for the control first.
    void Tap(std::string_view control);
    // From the loaded level's opening window to its first aim.
    void PressPlay();
    // From there to the ball in the hole.
    void Replay(int number);

    // Returns once the last pixel is drawn.
    void Draw();

private:
    void Do(std::string_view command);

    Testing::TempFolder folder;
    std::optional<Drive::Driver> running;
};

}  // namespace Bench

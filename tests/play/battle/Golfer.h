#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/Json.h"

namespace Testing {

// Somebody who plays battles through the driver's commands alone, so in this process or in another.
class Golfer {
public:
    // Must throw when the command fails.
    using Commands = std::function<Engine::Json(const Engine::Json&)>;

    explicit Golfer(Commands commands) : Do(std::move(commands)) {}

    // From a fresh start to the list of arenas, as a guest who has won the first level.
    void SignUp(std::string_view nickname);
    void EnterFirstArena() { Tap("PanelBattleArena.OnClickBattle"); }
    void UntilPlayBegins();
    // Plays the shots that the course has recorded for the bot, until the ball is holed or the time is up. Before each
    // shot, `beforeShot` hears how far the ball lies from the hole.
    void HoleOut(const std::function<void(float distance)>& beforeShot = {});
    void SendEmoji();

    void Tap(std::string_view control);
    void Until(std::string_view kind, const Engine::Json& what);
    void Step(double seconds);
    Engine::Json Look();

    Commands Do;
};

}  // namespace Testing

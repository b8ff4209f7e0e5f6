#pragma once

#include <cstdint>
#include <optional>

#include "drive/Driver.h"
#include "soak/Journal.h"

namespace Soak {

using namespace Engine;

// The game has done what it never may.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The game in the random player's hands, through any number of restarts. Every call throws a Failure when the game
// has logged an uncaught error.
class Phone {
public:
    Phone(std::filesystem::path dataFolder, std::uint64_t seed, Journal& journal);

    // Quits the game if it runs, and starts it that much later.
    void Start(glm::ivec2 screen, std::int64_t secondsLater);
    void Quit();
    // Quits, and throws away all that the game has stored. The server keeps its accounts.
    void Uninstall();

    // A command of the driver. False when it could not be done, which is no fault of the game.
    bool Try(std::string_view verb, Json arguments = Json::Object());
    void Wait(double seconds) { Try("step", Json::Object{{"seconds", seconds}}); }
    void Touch(std::string_view phase, Vec2 position, int finger);
    void Resize(glm::ivec2 screen);
    void Draw();
    // The driver's answer to "look". The places that it names go into the journal.
    Json Look();

    // Of game time, over all starts.
    double secondsPlayed() const;

private:
    void CheckLog() const;

    Journal& journal;
    Golf::App::Options options;
    std::optional<Drive::Driver> driver;
    double secondsBefore = 0;
};

}  // namespace Soak

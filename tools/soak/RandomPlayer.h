#pragma once

#include "soak/Hands.h"

namespace Soak {

// Plays the whole game at random, on a phone that loses its focus, its network and its sense of time. The same seed
// plays the same game.
class RandomPlayer {
public:
    // The data folder should be empty.
    RandomPlayer(const std::filesystem::path& dataFolder, std::uint64_t seed, Journal& journal);

    // For at least that much game time. Throws a Failure for an uncaught error, for a screen that cannot be left and
    // for a level that does not go on.
    void Play(double seconds);

    double secondsPlayed() const { return phone.secondsPlayed(); }

private:
    void SetOut();
    void MakeMove(float restlessness);
    void Fidget(const Json& look);
    void Mishap();
    void Restart();
    void CalmDown();
    void FindWayHome();
    Json Look();

    Dice dice;
    Phone phone;
    Hands hands;
    // The same level state has been seen since then, with nothing over it.
    std::string lastState;
    double lastChange = 0;
};

}  // namespace Soak

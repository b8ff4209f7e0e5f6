#pragma once

#include "soak/Dice.h"
#include "soak/Phone.h"

namespace Soak {

// What fingers can do to the game. Each move takes what the player has just seen, the driver's "look".
class Hands {
public:
    Hands(Phone& phone, Dice& dice, Journal& journal) : phone(phone), dice(dice), journal(journal) {}

    // Those that have seldom been tapped are preferred, so that the far corners of the menus are reached.
    void TapControl(const Json& look);
    // Prefers what closes, cancels or leads back.
    void TapWayOut(const Json& look);
    // Taps faster than the screen can answer.
    void Hammer(const Json& look);
    void PressTwoControls(const Json& look);
    void TapAnywhere(const Json& look);
    void Drag(const Json& look);
    void Pinch(const Json& look);
    // Puts a finger down and leaves it there through the next moves, or lifts that finger.
    void RestOrLiftFinger(const Json& look);
    void Type(const Json& look);
    // Mostly as the course's recorded round goes, so that levels are won too; else at the hole, or anywhere.
    void Shoot(const Json& look);

    void LiftFinger();
    // For a game that starts anew, and knows of no finger.
    void Forget() { restingFinger.reset(); }

private:
    void Tap(const Json& control);
    Vec2 AnyPoint();
    // On the ball, on a control or anywhere.
    Vec2 PointOfInterest(const Json& look);

    Phone& phone;
    Dice& dice;
    Journal& journal;
    std::optional<Vec2> restingFinger;
};

}  // namespace Soak

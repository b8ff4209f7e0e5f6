#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "courses/proof/Stage.h"
#include "courses/simulation/Shot.h"
#include "engine/physics/Collider.h"

namespace Golf::World {
class Ball;
class PropClock;
class TrackConstructor;
}  // namespace Golf::World

namespace Courses {

// Tries shots from any lie, thousands a second, and gives bit for bit what the game would. It enters the real level,
// switches off all that cannot move the ball, and keeps the books of whatever a ball uses up, so that nothing needs
// building again between two shots.
class Simulator {
public:
    struct Door {
        Handle<GameObject> wall;
        Things keys;
    };

    explicit Simulator(const TrackData& course);

    Outcome Play(const Lie& lie, const Shot& shot);
    // Whether a prop would push a ball that is left lying there.
    bool IsSwept(const Lie& lie);

    const Lie& tee() const { return firstLie; }
    Vec3 hole() const;
    TrackConstructor& track() const { return *course; }
    const std::vector<Thing>& things() const { return allThings; }
    Things ThingsOf(Thing::Kind kind) const;
    int HitsGivenBy(const Things& taken) const;
    const std::vector<Door>& doors() const { return allDoors; }
    // Beats in the longest cycle of a prop; 0 on a course where nothing moves.
    int cycle() const { return propCycle; }

private:
    class Probe;

    void ListThings();
    void Strip();
    void Place(const Lie& lie, int beat);
    void Step();
    Outcome::End Roll(int& frames);
    void OnTouch(const Collider& trigger);
    void SetDoors();
    void CleanUp();

    Stage stage;
    Handle<TrackConstructor> course;
    Handle<Ball> ball;
    Handle<PropClock> clock;
    std::vector<Thing> allThings;
    std::vector<Door> allDoors;
    std::unordered_map<const Collider*, size_t> thingAt;
    std::unordered_map<const Collider*, Outcome::End> endAt;
    Lie firstLie;
    int propCycle = 0;

    // Of the running shot.
    Things taken;
    std::optional<Outcome::End> end;
    bool isUnderWay = false;
    int pause = 0;  // beats until the player can shoot again
};

}  // namespace Courses

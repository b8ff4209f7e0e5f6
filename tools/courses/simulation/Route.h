#pragma once

#include <map>
#include <unordered_map>

#include "courses/simulation/Ground.h"

namespace Courses {

// How far it is from any lie to the hole, by way of the things that the player is after and the keys that are needed.
class Route {
public:
    struct Leg {
        float length = Ground::UNREACHABLE;  // of the whole way, not only to the stop
        Vec3 stop;                           // the next one
        const Ground::Field* field = nullptr;
    };

    Route(const Simulator& simulator, const Ground& ground, Things wanted = {});

    Leg From(const Lie& lie);
    // An estimate of the shots still to play.
    float HitsFrom(const Lie& lie);

private:
    unsigned OpenDoors(const Things& taken) const;
    Vec3 PositionOf(size_t stop) const;
    const Ground::Field& FieldTo(size_t stop, unsigned openDoors);
    std::vector<size_t> NextStops(Vec3 from, const Things& taken);
    float Onward(size_t stop, Things taken);

    const Simulator& simulator;
    const Ground& ground;
    const Things wanted;
    const Things keys;
    const size_t hole;  // as a stop, it comes after the things
    std::map<std::pair<size_t, unsigned>, Ground::Field> fields;
    std::vector<std::unordered_map<Things, float>> onward;
};

}  // namespace Courses

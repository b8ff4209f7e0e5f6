/*
 * Searches for the shortest way from a lie to the hole: From tries the stops that NextStops
 * offers, and Onward adds the rest by calling From again with that stop taken. Distance fields and
 * onward lengths are kept between calls, since the same stops come up again and again. The
 * simulator and the ground are held by reference and must outlive the route.
 */
#include "courses/simulation/Route.h"

namespace Courses {
namespace {

// The way that an ordinary shot gains, and the detours that stand for the trouble of hitting a thing.
constexpr float SHOT_LENGTH = 4;
constexpr float THING_DETOUR = 0.7f;
constexpr float KEY_DETOUR = 2;

// A coin costs 0.7, a key 2 and a gift 4 + 0.7 = 4.7.
float DetourOf(const Thing& thing) {
    if (thing.kind == Thing::Kind::Gift) return SHOT_LENGTH + THING_DETOUR;  // it ends the shot
    return thing.kind == Thing::Kind::Key ? KEY_DETOUR : THING_DETOUR;
}

}  // namespace

Route::Route(const Simulator& simulator, const Ground& ground, Things wanted)
    : simulator(simulator),
      ground(ground),
      wanted(wanted),
      keys(simulator.ThingsOf(Thing::Kind::Key)),
      hole(simulator.things().size()),
      onward(hole) {}

Route::Leg Route::From(const Lie& lie) {
    // Things that are neither wanted nor keys are dropped, so that lies that differ only in them
    // share the same remembered lengths.
    const Things taken = lie.taken & (wanted | keys);
    // If no stop gives a finite way, this leg to the hole remains, with the length UNREACHABLE.
    Leg best{.stop = simulator.hole(), .field = &FieldTo(hole, OpenDoors(taken))};
    for (const size_t stop : NextStops(lie.ball, taken)) {
        const Ground::Field& field = FieldTo(stop, OpenDoors(taken));
        const float length = ground.Distance(field, lie.ball) + Onward(stop, taken);
        if (length < best.length) best = {length, PositionOf(stop), &field};
    }
    return best;
}

float Route::HitsFrom(const Lie& lie) {
    // A way of 6 gives 1 + 6 / 4 = 2.5.
    return 1 + From(lie).length / SHOT_LENGTH;
}

unsigned Route::OpenDoors(const Things& taken) const {
    unsigned open = 0;
    // Bit i is set once no key of door i is missing, so a door without keys counts as open.
    for (size_t i = 0; i < simulator.doors().size(); ++i)
        open |= unsigned{(simulator.doors()[i].keys & ~taken).none()} << i;
    return open;
}

Vec3 Route::PositionOf(size_t stop) const {
    return stop == hole ? simulator.hole() : simulator.things()[stop].position;
}

const Ground::Field& Route::FieldTo(size_t stop, unsigned openDoors) {
    // References into a std::map survive later insertions. From relies on that, as it holds a
    // field while Onward adds others.
    const auto [entry, isNew] = fields.try_emplace({stop, openDoors});
    if (isNew) entry->second = ground.FieldTo(PositionOf(stop), openDoors);
    return entry->second;
}

// Every key is worth a thought, but of the other things only the nearest and the one farthest from the hole: to try
// all orders would take too long.
std::vector<size_t> Route::NextStops(Vec3 from, const Things& taken) {
    std::vector<size_t> stops;
    std::vector<size_t> inReach;
    const auto fromHere = [&](size_t stop) { return ground.Distance(FieldTo(stop, OpenDoors(taken)), from); };
    for (size_t thing = 0; thing < hole; ++thing) {
        if (taken[thing] || !(keys[thing] || wanted[thing]) || fromHere(thing) >= Ground::UNREACHABLE) continue;
        (keys[thing] ? stops : inReach).push_back(thing);
    }
    // The nearest thing may also be the farthest from the hole. It is then listed twice, and the
    // second time costs only a lookup.
    if (!inReach.empty()) {
        const auto toHole = [&](size_t stop) { return ground.Distance(FieldTo(hole, ~0u), PositionOf(stop)); };
        stops.push_back(std::ranges::min(inReach, {}, fromHere));
        stops.push_back(std::ranges::max(inReach, {}, toHole));
    }
    // The hole is on offer only when all wanted things are taken; keys need not be.
    if ((wanted & ~taken).none()) stops.push_back(hole);
    return stops;
}

// The recursion ends because each round adds a thing to the taken ones.
float Route::Onward(size_t stop, Things taken) {
    if (stop == hole) return 0;
    if (const auto known = onward[stop].find(taken); known != onward[stop].end()) return known->second;
    const Thing& thing = simulator.things()[stop];
    const float length = DetourOf(thing) + From({.ball = thing.position, .taken = Things(taken).set(stop)}).length;
    return onward[stop][taken] = length;
}

}  // namespace Courses

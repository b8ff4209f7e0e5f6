/*
 * Plays random shots from random resting places and describes those that end badly: a ball that
 * never stops, one inside a wall, or one with no way left to the hole. A tap settles the ball
 * first, so the real shot starts from a lie that the simulator itself produced. The random stream
 * has a fixed seed, so its draws repeat from run to run.
 */
#include "courses/players/Stress.h"

#include "course/authoring/Footprint.h"
#include "course/ball/Ball.h"
#include "course/data/GameLayer.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartBase.h"
#include "courses/simulation/Route.h"
#include "engine/core/Random.h"
#include "engine/physics/KinematicMover.h"
#include "engine/physics/Physics.h"

namespace Courses {
namespace {

constexpr float STRESS_SPACING = 0.3f;
constexpr float DEEPEST_TOUCH = 0.02f;
// Of the spots tried, since a ball cannot lie on a slope, a pad or water.
constexpr int DRAWS_PER_SHOT = 20;

bool IsInWall(Vec3 ball) {
    // The sphere is slightly smaller than the ball, so that the floor it rests on and a wall it
    // merely touches do not count.
    const auto touched = Physics::OverlapSphere(ball, Ball::RADIUS - DEEPEST_TOUCH, ~MaskOf(GameLayer::DECORATION_ID));
    return std::ranges::any_of(touched, [](const auto& solid) {
        // Solids that belong to a mover are passed over.
        return !solid->gameObject().template GetComponentInParent<KinematicMover>();
    });
}

// Null means no fault. The wall and the route are looked at only for a ball that came to rest, so
// an end that is neither Stuck nor Rest is no fault here.
const char* FaultOf(const Outcome& outcome, Route& route) {
    if (outcome.end == Outcome::End::Stuck) return "never comes to rest";
    if (outcome.end != Outcome::End::Rest) return nullptr;
    if (IsInWall(outcome.endedAt)) return "ends inside a wall";
    return route.From(outcome.lie).length >= Ground::UNREACHABLE ? "ends with no way to the hole" : nullptr;
}

}  // namespace

std::vector<std::string> Stress(Simulator& simulator, const Ground& ground, int shots) {
    Route route(simulator, ground);
    RandomStream random(1);
    const auto anyShot = [&] {
        return Shot{random.Range(0.f, 360.f), random.Range(0.f, 1.f), random.Range(0, simulator.cycle())}.Rounded();
    };
    const std::vector<Vec3> spots = ground.Spots(STRESS_SPACING);

    std::vector<std::string> faults;
    // Both limits are needed: where few spots let a ball rest, the draws run out first and fewer
    // shots are played. For 100 shots there are at most 2000 draws.
    for (int draw = 0, played = 0; played < shots && draw < shots * DRAWS_PER_SHOT; ++draw) {
        // A resting place is where a tap from any spot ends. Half of the balls have every key.
        Lie spot{spots[random.Range(0, static_cast<int>(spots.size()))], simulator.tee().beat};
        if (draw % 2) spot.taken = simulator.ThingsOf(Thing::Kind::Key);
        if (route.From(spot).length >= Ground::UNREACHABLE) continue;
        const Outcome tap = simulator.Play(spot, {anyShot().yaw});
        // A tap that ends badly only rules out the spot as a start; it is neither reported nor
        // counted as played.
        if (tap.end != Outcome::End::Rest || FaultOf(tap, route)) continue;

        ++played;
        const Shot shot = anyShot();
        const Outcome outcome = simulator.Play(tap.lie, shot);
        if (const char* fault = FaultOf(outcome, route)) {
            faults.push_back(fmt::format("a shot from {} (yaw {}, power {}) {} at {}",
                                         DescribePlace(simulator, tap.lie.ball), shot.yaw, shot.power, fault,
                                         DescribePlace(simulator, outcome.endedAt)));
        }
    }
    return faults;
}

// Names the part whose footprint is nearest, counted from 1, and the place within it. The track
// must have at least one part.
std::string DescribePlace(const Simulator& simulator, Vec3 point) {
    const TrackConstructor& track = simulator.track();
    const Vec3 onCourse = point - track.transform().position();
    const auto part = std::ranges::min_element(track.data.parts, {}, [&](const TrackPartData& one) {
        return Footprint(one).DistanceTo({onCourse.x, onCourse.z});
    });
    // Takes away the part's position and then its turn, which leaves the point in the part's own
    // axes.
    const Vec3 local =
        glm::inverse(Euler(part->transform.localEulerAngles)) * (onCourse - part->transform.localPosition);
    // The x is mirrored and the z is measured back from the end at half the length. On a part of
    // length 4, a local x of 0.5 and z of 1.5 read as -0.5,0.5.
    return fmt::format("part {} ({}) {:.1f},{:.1f}", part - track.data.parts.begin() + 1, part->id, -local.x,
                       part->length / 2 - local.z);
}

}  // namespace Courses

/*
 * Imitates an unskilled player to measure how many starting hits a course takes. Aim proposes
 * shots along the route, tries them in the simulator, and searches more widely only while the best
 * gains too little. Play sends the chosen shot off with random errors and goes on from where the
 * ball ends. Waits, blind shots and errors share one random stream, so an added or reordered draw
 * changes what follows.
 */
#include "courses/players/CasualPlayer.h"

namespace Courses {
namespace {

// Of the power that the way would take on level grass; sand and slopes take more.
constexpr float STRENGTHS[] = {1, 1.2f, 1.6f, 2.4f};
constexpr float SIDESTEPS[] = {-20, -9, 9, 20};  // degrees
// How much of the way beyond the point in sight a shot is meant to cover.
constexpr float ROUND_THE_BEND = 1.5f;
// A stop within this angle of the best line in sight is aimed at directly.
constexpr float IN_SIGHT = 12;
constexpr size_t SHORTLIST = 2;

// In hits.
constexpr float LOSS = 0.5f;
constexpr float LEAST_GAIN = 0.15f;
constexpr float DEAD_END = 10;
constexpr int SHOTS_ALL_AROUND = 90;

// Turns the whole list by each sidestep and keeps the powers, so five plain shots become twenty.
// Choose sets the waits later.
std::vector<Shot> ToEitherSide(const std::vector<Shot>& shots) {
    std::vector<Shot> turned;
    for (const float angle : SIDESTEPS) {
        for (const Shot& shot : shots) turned.push_back({shot.yaw + angle, shot.power});
    }
    return turned;
}

}  // namespace

CasualPlayer::CasualPlayer(Simulator& simulator, const Ground& ground)
    : simulator(simulator), ground(ground), route(simulator, ground) {}

float CasualPlayer::HitsAfter(const Lie& lie, const Shot& shot) {
    const Outcome outcome = simulator.Play(lie, shot);
    if (outcome.isHoled()) return 0;
    // The cost is capped so that a hopeless place can still be compared and averaged. From a lie
    // worth 3 hits it stops at 13, or at 13.5 when the shot also failed.
    return std::min(route.HitsFrom(outcome.lie), route.HitsFrom(lie) + DEAD_END) + (outcome.isFailure() ? LOSS : 0);
}

// Ranks the shots by one exact try each, then scores the best two again by the mean of four
// typical misses, so that a shot which works only when exact can lose to a steadier one. It needs
// at least SHORTLIST shots, or resize would add blank ideas.
CasualPlayer::Idea CasualPlayer::Choose(const Lie& lie, const std::vector<Shot>& shots) {
    std::vector<Idea> ideas;
    for (Shot shot : shots) {
        shot.wait = random.Range(0, simulator.cycle());
        ideas.push_back({shot.Rounded(), HitsAfter(lie, shot.Rounded())});
    }
    std::ranges::stable_sort(ideas, {}, &Idea::hits);
    ideas.resize(SHORTLIST);
    for (Idea& idea : ideas) idea.hits = HAND.Expect(idea.shot, [&](const Shot& miss) { return HitsAfter(lie, miss); });
    return std::ranges::min(ideas, {}, &Idea::hits);
}

std::vector<Shot> CasualPlayer::PlainShots(const Lie& lie) {
    const Route::Leg leg = route.From(lie);
    const Vec3 sight = ground.BestInSight(*leg.field, lie.ball) - lie.ball;
    const float direct = YawOf(leg.stop - lie.ball);
    // With the sight line at 50 degrees, a stop at 58 is aimed at directly, while one at 70 leaves
    // the yaw at 50.
    const float yaw = std::abs(DeltaAngle(YawOf(sight), direct)) < IN_SIGHT ? direct : YawOf(sight);

    std::vector<Shot> shots{{yaw, PowerToRoll(glm::length(sight))}};
    // With 4 in sight and 10 still to go, the power is meant for 5.5, which is about 0.44 before
    // the strengths scale it.
    const float power = PowerToRoll(std::min(leg.length, glm::length(sight) + ROUND_THE_BEND));
    for (const float strength : STRENGTHS) shots.push_back({yaw, power * strength});
    return shots;
}

std::vector<Shot> CasualPlayer::ShotsAllAround() {
    std::vector<Shot> shots(SHOTS_ALL_AROUND);
    for (Shot& shot : shots) shot = {random.Range(0.f, 360.f), random.Range(LEAST_POWER, 1.f)};
    return shots;
}

Shot CasualPlayer::Aim(const Lie& lie) {
    // Fewer hits are better: from a lie worth 2.4, a shot must bring the expectation down to 2.25
    // to end the search. Each wider search competes with the best so far, so it cannot make the
    // choice worse.
    const float goodEnough = route.HitsFrom(lie) - LEAST_GAIN;
    const std::vector<Shot> plain = PlainShots(lie);
    Idea best = Choose(lie, plain);
    if (best.hits > goodEnough) best = std::ranges::min(best, Choose(lie, ToEitherSide(plain)), {}, &Idea::hits);
    if (best.hits > goodEnough) best = std::ranges::min(best, Choose(lie, ShotsAllAround()), {}, &Idea::hits);
    return best.shot;
}

// Nearly normal: three even draws from -1 to 1 add up to a variance of 1.
float CasualPlayer::Deviation() {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += random.Range(-1.f, 1.f);
    return sum;
}

int CasualPlayer::Play() {
    Lie lie = simulator.tee();
    int needed = 0;
    for (int hits = 1; hits <= PATIENCE && route.From(lie).length < Ground::UNREACHABLE; ++hits) {
        // Keeps the largest shortfall met so far. If hit 3 came before any pickup, the need stays
        // 3 even when things worth 2 hits bring hit 4 down to 2.
        needed = std::max(needed, hits - simulator.HitsGivenBy(lie.taken));
        const Shot meant = Aim(lie);
        // The errors are drawn in statements of their own because C++ leaves the order of
        // evaluating arguments open, and the stream must be used in a fixed order.
        const float yawError = Deviation();
        const float powerError = Deviation();
        const Outcome outcome = simulator.Play(lie, HAND.Miss(meant, yawError, powerError, random.Range(-1, 2)));
        if (outcome.isHoled()) return needed;
        lie = outcome.lie;
    }
    return PATIENCE + 1;
}

CasualTries CasualTries::Play(Simulator& simulator, const Ground& ground, int tries) {
    // One player makes all the tries, so the random stream runs on and the tries differ.
    CasualPlayer player(simulator, ground);
    CasualTries played;
    for (int i = 0; i < tries; ++i) played.hitsNeeded.push_back(player.Play());
    return played;
}

float CasualTries::WinRate(int startHits) const {
    const auto wins = std::ranges::count_if(hitsNeeded, [&](int needed) { return needed <= startHits; });
    return static_cast<float>(wins) / static_cast<float>(hitsNeeded.size());
}

// Needs at least one try and a rate of at most 1. If tries needed 2, 3, 3 and 5 hits, a rate of
// 0.7 gives 3, where three of four are won. The loop ends at PATIENCE + 1 at the latest, the most
// that a try can return.
int CasualTries::HitsFor(float winRate) const {
    int hits = 1;
    while (WinRate(hits) < winRate) ++hits;
    return hits;
}

}  // namespace Courses

/*
 * Searches for a round that meets a goal and holds up under near misses, by playing candidate
 * shots in the simulator. Each turn makes the surviving rounds one hit longer: shots are
 * scattered, the cheapest are polished, the list is thinned, and what remains is charged for its
 * risk. The best finished round sets the bar for those still open. The whole search is repeated
 * with more effort until a round turns up or the efforts run out.
 */
#include "courses/players/RoundSearch.h"

#include "courses/players/Hand.h"
#include "courses/simulation/Route.h"
#include "engine/core/Random.h"

namespace Courses {
namespace {

constexpr Hand GOOD_HAND{1.5f, 0.04f};

// Costs are in hits.
constexpr float IMPOSSIBLE = 1000;
constexpr float COIN_WORTH = 0.35f;
constexpr float MISHAP = 1;
// A round is still followed up when its estimate is this much worse than one that has ended.
constexpr float HOPE = 0.2f;

struct Effort {
    size_t rounds;  // followed up at a time
    int shots;      // tried blindly from each lie
    // Scales the extra cost of near misses. A risk of 0.8 hits adds 0.8 at the first effort but
    // only 0.08 at the last, so riskier shots become acceptable once steadier ones have led
    // nowhere.
    float riskWeight;
};
constexpr Effort EFFORTS[] = {{3, 240, 1}, {6, 700, 0.5f}, {10, 2500, 0.1f}};

constexpr float AIMED_POWERS[] = {0.8f, 1, 1.15f, 1.4f, 2, 3};  // of what it takes on level grass
constexpr size_t POLISHED_SHOTS = 8;
constexpr size_t FINALISTS = 14;
constexpr float SAME_PLACE = 0.35f;

// A beam search: from each of the best few rounds so far it tries shots all around, polishes the best, and weighs the
// risk of those that remain.
class RoundSearch {
public:
    RoundSearch(Simulator& simulator, const Ground& ground, const Goal& goal)
        : simulator(simulator),
          goal(goal),
          route(simulator, ground, goal.wanted),
          coins(goal.likesCoins ? simulator.ThingsOf(Thing::Kind::Coin) : Things()) {}

    std::optional<Round> Run(const Effort& newEffort) {
        effort = newEffort;
        std::optional<Node> best;
        std::vector<Node> beam{{.lie = simulator.tee()}};
        // The first shot waits for the pause as well; Expand adds it for the later ones.
        beam[0].lie.beat += goal.pause;
        for (int hits = 1; hits <= goal.mostHits && !beam.empty(); ++hits) {
            std::vector<Node> next;
            for (const Node& node : beam) Expand(node, next);
            std::ranges::stable_sort(next, {}, &Node::cost);

            beam.clear();
            for (Node& node : next) {
                // An open round's cost is partly an estimate, so it gets some leeway. With the
                // best finished round at 5.0, an open one at 5.1 stays and a holed one at 5.1 is
                // dropped.
                if (best && node.cost > best->cost + (node.isHoled ? 0 : HOPE)) continue;
                if (node.isHoled) {
                    best = node;
                } else if (beam.size() < effort.rounds && IsNew(node.lie, beam) && !simulator.IsSwept(node.lie)) {
                    beam.push_back(std::move(node));
                }
            }
        }
        return best ? std::optional(Round{best->strokes, best->lie.taken}) : std::nullopt;
    }

private:
    // A round so far, with the lie that its next shot is played from.
    struct Node {
        std::vector<Round::Stroke> strokes;
        Lie lie;
        bool isHoled = false;
        float spent = 0;  // hits and risks
        float cost = 0;   // with the estimate of the rest
    };
    // One shot played from a node. Its cost covers only what is left afterwards, not the hit
    // itself.
    struct Trial {
        Shot shot;
        Lie lie;
        bool isHoled;
        float cost;
    };

    static bool IsNew(const Lie& lie, const auto& others) {
        return std::ranges::none_of(others, [&](const auto& other) {
            // The beat is not compared, so two rounds that differ only in timing count as one.
            return other.lie.taken == lie.taken && glm::distance(other.lie.ball, lie.ball) < SAME_PLACE;
        });
    }

    // The hits still to come, less the worth of the coins held: 2 hits away with two coins gives
    // 1.3. The coins are counted afresh from the lie each time, so they must not go into spent as
    // well.
    float Estimate(const Lie& lie, bool isHoled) {
        return (isHoled ? 0 : route.HitsFrom(lie)) - COIN_WORTH * static_cast<float>((lie.taken & coins).count());
    }

    bool IsAllowed(const Outcome& outcome, int hits) const {
        const Things& taken = outcome.lie.taken;
        if (outcome.isFailure() || (taken & goal.shunned).any()) return false;
        // The ball must go in on the last hit and on no other. Starting with 3 hits and holding
        // things that give 2, hit 5 has to hole, and a ball that drops on hit 4 is refused.
        if (goal.hitsToUseUp && outcome.isHoled() != (hits == *goal.hitsToUseUp + simulator.HitsGivenBy(taken)))
            return false;
        // Wanted things may still be missing while the round is open; only a holed ball must have
        // them all.
        return !outcome.isHoled() || (goal.wanted & ~taken).none();
    }

    Trial Try(const Node& node, Shot shot) {
        shot = shot.Rounded();
        const Outcome outcome = simulator.Play(node.lie, shot);
        const bool isAllowed = IsAllowed(outcome, static_cast<int>(node.strokes.size()) + 1);
        return {shot, outcome.lie, outcome.isHoled(),
                isAllowed ? Estimate(outcome.lie, outcome.isHoled()) : IMPOSSIBLE};
    }

    std::vector<Trial> Scatter(const Node& node) {
        std::vector<Trial> trials;
        const auto add = [&](float yaw, float power) {
            trials.push_back(Try(node, {yaw, power, random.Range(0, simulator.cycle())}));
        };
        for (int i = 0; i < effort.shots; ++i) {
            // Multiplying two draws favours gentle shots: the mean is 0.375, though full power
            // stays possible.
            const float gentle = random.Value() * random.Range(0.5f, 1.f);
            // Draws one yaw within each of equal slices, so that no direction is left out. With
            // 240 shots a slice is 1.5 degrees wide.
            add(360 * (static_cast<float>(i) + random.Value()) / static_cast<float>(effort.shots),
                Lerp(LEAST_POWER, 1.f, gentle));
        }
        // Aims at the route's next stop and straight at the hole, with six powers each, which adds
        // 12 trials to the blind ones.
        for (const Vec3& target : {route.From(node.lie).stop, simulator.hole()}) {
            const Vec3 way = target - node.lie.ball;
            for (const float share : AIMED_POWERS) add(YawOf(way), share * PowerToRoll(glm::length(way)));
        }
        return trials;
    }

    void Polish(const Node& node, std::vector<Trial>& trials) {
        std::ranges::stable_sort(trials, {}, &Trial::cost);
        for (size_t i = 0; i < POLISHED_SHOTS; ++i) {
            // A copy, because the push_back below can move the vector's storage. New trials go to
            // the back, so the indexes of the starting shots still hold.
            Trial best = trials[i];
            for (int step = 0; step < effort.shots / 12; ++step) {
                // One reach scales both errors, so some steps stay close to the best shot and
                // others stray up to four deviations, which is 6 degrees of yaw.
                const float reach = random.Range(0.f, 4.f);
                trials.push_back(Try(node, GOOD_HAND.Miss(best.shot, reach * random.Range(-1.f, 1.f),
                                                          reach * random.Range(-1.f, 1.f), 0)));
                if (trials.back().cost < best.cost) best = trials.back();
            }
        }
        std::ranges::stable_sort(trials, {}, &Trial::cost);
    }

    // Shots that hole differ only in their risk, so a spread of them goes through as well.
    static std::vector<Trial> Finalists(const std::vector<Trial>& trials, size_t count) {
        std::vector<Trial> holing;
        std::vector<Trial> others;
        for (const Trial& trial : trials) {
            // The trials must come sorted by cost, as Polish leaves them; everything from here on
            // is impossible too.
            if (trial.cost >= IMPOSSIBLE) break;
            if (trial.isHoled) {
                holing.push_back(trial);
            } else if (others.size() < count && IsNew(trial.lie, others)) {
                others.push_back(trial);
            }
        }
        // Up to 13 holing shots all pass a count of 14. With 30 the stride is 3, and 10 spread
        // over the list go through.
        const size_t stride = holing.size() / count + 1;
        for (size_t i = 0; i < holing.size(); i += stride) others.push_back(holing[i]);
        return others;
    }

    void Expand(const Node& node, std::vector<Node>& next) {
        std::vector<Trial> trials = Scatter(node);
        Polish(node, trials);

        // A miss counts for no more than playing again from here at the price of a mishap. From a
        // node worth 2, an impossible miss costs 3 rather than 1000, which would swamp the mean.
        const float afterMishap = Estimate(node.lie, false) + MISHAP;
        for (const Trial& trial : Finalists(trials, FINALISTS)) {
            const float expected = GOOD_HAND.Expect(
                trial.shot, [&](const Shot& miss) { return std::min(Try(node, miss).cost, afterMishap); });
            Node& child = next.emplace_back(node.strokes, trial.lie, trial.isHoled);
            child.strokes.push_back({node.lie, trial.shot});
            child.lie.beat += goal.pause;
            // A shot left with 1.0 whose misses average 1.6 adds 1.3 at a weight of 0.5: the hit
            // itself and half the difference. Misses that do better on average earn no discount.
            child.spent = node.spent + 1 + effort.riskWeight * std::max(0.f, expected - trial.cost);
            child.cost = child.spent + trial.cost;
        }
    }

    Simulator& simulator;
    // A reference, so the goal must outlive the search.
    const Goal& goal;
    Route route;
    // Empty unless the goal likes coins, which makes their credit in Estimate zero.
    const Things coins;
    Effort effort{};
    RandomStream random{1};
};

}  // namespace

std::optional<Round> FindRound(Simulator& simulator, const Ground& ground, const Goal& goal) {
    RoundSearch search(simulator, ground, goal);
    for (const Effort& effort : EFFORTS) {
        if (auto round = search.Run(effort)) return round;
    }
    return std::nullopt;
}

}  // namespace Courses

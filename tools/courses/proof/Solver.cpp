/*
 * Solves a course in two stages. Study searches for rounds in the simulator, writes them as
 * replays and sets the starting hits; PlayForReal then plays those replays in the game and takes
 * par, coins, score and the quest's verdict from there. Both write into one Solution, whose course
 * changes along the way, so the order of the steps matters. A course that cannot be holed throws,
 * while lesser trouble is added to the proof's faults.
 */
#include "courses/proof/Solver.h"

#include "course/level/LevelData.h"
#include "courses/players/BotShots.h"
#include "courses/players/CasualPlayer.h"
#include "courses/players/Stress.h"
#include "courses/proof/Script.h"
#include "courses/simulation/Route.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/GameData.h"

namespace Courses {
namespace {

using Core::GameFlow;

constexpr int FIRST_STEPS = 10;  // levels
constexpr int WORLD_LENGTH = 40;
// The win rates aimed at. Hits are whole, so a level gets the number that comes nearest without being a risk.
constexpr float WORLD_START_RATE = 0.95f;
constexpr float WORLD_END_RATE = 0.68f;
constexpr float RATE_MARGIN = 0.08f;
constexpr int LEAST_HITS = 3;
constexpr int MOST_SPARE_HITS = 6;

constexpr int SCORE_STEP = 10;
// What three stars forgive of the good round's coins, and the least share of its score that they ask for.
constexpr int COINS_PER_MISSED_COIN = 4;
constexpr float LEAST_STAR_SHARE = 0.5f;
constexpr size_t FAULTS_SHOWN = 3;

// Falls in a straight line across each world of 40 levels and starts high again in the next. Level
// 50 lies in the world from 41 to 80, so it is 9/39 of the way from 0.95 to 0.68, about 0.89,
// unless the total number of levels cuts that world short.
float AimedWinRate(int level) {
    if (level <= FIRST_STEPS) return 1;
    const int first = (level - 1) / WORLD_LENGTH * WORLD_LENGTH + 1;
    const int last = std::min(first + WORLD_LENGTH - 1, GameFlow::LEVEL_NUM_TOTAL_HARDCODE);
    return Lerp(WORLD_START_RATE, WORLD_END_RATE, static_cast<float>(level - first) / static_cast<float>(last - first));
}

// Starts from the least hits allowed, then adds hits while that brings the win rate nearer to the
// aim. With par 3 on level 20 it starts at 4 or more, and the cap holds the answer to 9. The cap
// comes last and overrides the win rate.
int StartHits(int level, int par, const CasualTries& casual) {
    const int spare = level <= FIRST_STEPS ? 2 : 1;
    int hits = std::max({par + spare, LEAST_HITS, casual.HitsFor(LeastWinRate(level) + RATE_MARGIN)});
    // More hits that win nothing more are no better, so the first of equals stays.
    const auto miss = [&](int with) { return std::abs(casual.WinRate(with) - AimedWinRate(level)); };
    while (miss(hits + 1) < miss(hits)) ++hits;
    return std::min(hits, par + MOST_SPARE_HITS);
}

// Three stars allow one hit more than the good round took and a few coins fewer, and never ask for its hole in one.
int ScoreBar(const Replay::Result& good) {
    const auto balance = GameData().balance;
    // The bonus for a hole in one is taken out first, so that the bar does not rest on a lucky
    // shot.
    const int plain = good.score - (good.hitsUsed == 1 ? balance.POINTS_HOLE_IN_ONE : 0);
    const int forgiven = balance.POINTS_UNUSED_HIT + good.coins / COINS_PER_MISSED_COIN * balance.POINTS_PICK_UP_COIN;
    const float asked = std::max(static_cast<float>(plain - forgiven), LEAST_STAR_SHARE * static_cast<float>(plain));
    // Divides by the share that earns three stars, because the bar is the full score and not the
    // three-star score. The result is cut down to a multiple of 10, but is at least 10: a quotient
    // of 437 gives 430, and 7 gives 10.
    return std::max(1, static_cast<int>((asked - 1) / LevelData::PERCENT_STAR_3) / SCORE_STEP) * SCORE_STEP;
}

std::optional<PowerUpID> PowerUpOf(const Quest& quest) {
    if (quest.type != Quest::Type::UsePowerUps) return std::nullopt;
    // The quest counts power-ups from 0 and the ids start at 1, so value 0 means id 1.
    return static_cast<PowerUpID>(quest.value + 1);
}

// All that is found out in the simulator, which must have ended before the real game can run.
class Study {
public:
    Study(const CoursePlan& plan, Solution& solution)
        : plan(plan), course(solution.course), solution(solution), simulator(course), ground(simulator) {}

    void Run() {
        const Round round = FindGoodRound();
        solution.replay = Script(simulator, round);
        const CasualTries casual = CasualTries::Play(simulator, ground, CASUAL_TRIES);
        solution.proof.casualHits = casual.HitsFor(0.5f);
        if (IsBattleCourse(course)) {
            RecordBotShots(simulator, ground, course);
        } else {
            // Must come before MeetQuest, whose goal may depend on the starting hits, and
            // JudgeDifficulty must come last, since MeetQuest may raise them.
            course.startHits = plan.startHits.value_or(StartHits(course.num, round.hits(), casual));
            MeetQuest(round);
            JudgeDifficulty(casual.WinRate(course.startHits));
        }
        ReportStuckShots();
    }

private:
    Round FindGoodRound() {
        const Things gift = simulator.ThingsOf(Thing::Kind::Gift);
        // A cheap look at the map before the search. It tells a course with no way through from
        // one where the search merely found no round.
        if (Route(simulator, ground, gift).From(simulator.tee()).length >= Ground::UNREACHABLE) {
            throw std::runtime_error("no way leads from the tee to the hole, by its keys and its gift");
        }
        if (simulator.IsSwept(simulator.tee())) throw std::runtime_error("a prop pushes the ball off the tee");
        const auto round = FindRound(simulator, ground, {.wanted = gift, .likesCoins = true});
        if (!round) throw std::runtime_error("no round was found that holes the ball");
        return *round;
    }

    // Hazards need no goal: no round loses its ball.
    Goal QuestGoal() const {
        const Quest& quest = course.quest;
        Goal goal;
        if (quest.type == Quest::Type::Coins) {
            (quest.value == Quest::NO_COIN ? goal.shunned : goal.wanted) = simulator.ThingsOf(Thing::Kind::Coin);
        } else if (quest.type == Quest::Type::Hits && quest.value == Quest::LAST_HIT) {
            goal.hitsToUseUp = course.startHits;
        } else if (quest.type == Quest::Type::Hits) {
            goal.mostHits = std::max(quest.value, 1);
        } else if (PowerUpOf(quest)) {
            goal = {.wanted = simulator.ThingsOf(Thing::Kind::Gift), .pause = POWER_UP_PAUSE};
        }
        return goal;
    }

    void MeetQuest(const Round& good) {
        const Goal goal = QuestGoal();
        // When the good round already meets the goal, no second replay is needed. Quests to use up
        // the hits or to use a power-up always get a search of their own, as the good round is not
        // played for them.
        const bool isMet = (goal.wanted & ~good.taken).none() && (goal.shunned & good.taken).none() &&
                           good.hits() <= goal.mostHits && !goal.hitsToUseUp && !PowerUpOf(course.quest);
        if (isMet) return;
        const std::optional<Round> round = FindRound(simulator, ground, goal);
        // No fault is added here. PlayForReal then judges the quest by the good round and reports
        // it if unmet.
        if (!round) return;
        solution.questReplay = Script(simulator, *round, PowerUpOf(course.quest));
        // Counts as 1 for a step back, because Script puts an extra shot into that replay. A round
        // of 3 hits then needs at least 4 to start with.
        const int spare = PowerUpOf(course.quest) == PowerUpID::step_back;
        // Hits fixed by the plan stay. For a quest that uses up the hits, the round was searched
        // for the present number, so that must stay too.
        if (!plan.startHits && !goal.hitsToUseUp) course.startHits = std::max(course.startHits, round->hits() + spare);
    }

    void JudgeDifficulty(float winRate) {
        solution.proof.casualWinPercent = static_cast<int>(std::lround(winRate * 100));
        if (winRate < LeastWinRate(course.num)) solution.proof.faults.push_back("it is too hard for the casual player");
    }

    void ReportStuckShots() {
        const std::vector<std::string> stuck = Stress(simulator, ground);
        std::vector<std::string>& faults = solution.proof.faults;
        // With 7 stuck shots, the first three are listed and a fourth line gives the total.
        std::copy_n(stuck.begin(), std::min(stuck.size(), FAULTS_SHOWN), std::back_inserter(faults));
        if (stuck.size() > FAULTS_SHOWN)
            faults.push_back(fmt::format("{} such shots of {}", stuck.size(), STRESS_SHOTS));
    }

    const CoursePlan& plan;
    TrackData& course;
    Solution& solution;
    // Members are built in the order declared here: the simulator reads the course and the ground
    // reads the simulator, so these two must stay in this order.
    Simulator simulator;
    Ground ground;
};

void PlayForReal(const CoursePlan& plan, Solution& solution) {
    TrackData& course = solution.course;
    Proof& proof = solution.proof;
    // Each replay gets a fresh stage that is gone when the call returns, since only one may exist
    // at a time.
    const auto play = [&](const Replay& replay) {
        Stage stage;
        return replay.Play(stage, course);
    };

    const Replay::Result good = play(solution.replay);
    proof.par = good.hitsUsed;
    if (IsBattleCourse(course)) return;
    proof.coins = good.coins;
    proof.score = good.score;
    // Set before the quest replay is played, so that round already runs with the final bar.
    course.scoreMax = plan.scoreMax.value_or(ScoreBar(good));
    if (static_cast<float>(good.score) < LevelData::PERCENT_STAR_3 * static_cast<float>(course.scoreMax)) {
        proof.faults.push_back("the plan's score leaves the round short of three stars");
    }

    const Replay::Result quest = solution.questReplay ? play(*solution.questReplay) : good;
    proof.questHits = quest.isQuestMet ? quest.hitsUsed : 0;
    if (!quest.isQuestMet) proof.faults.push_back("no round was found that meets the quest");
}

}  // namespace

float LeastWinRate(int level) {
    return level <= FIRST_STEPS ? 0.9f : 0.5f;
}

Solution Solve(const CoursePlan& plan) {
    Solution solution{.course = plan.course};
    // The Study is a temporary that ends with this statement, and its simulator with it, before
    // the game starts in the next one.
    Study(plan, solution).Run();
    PlayForReal(plan, solution);
    solution.proof.fingerprint = Proof::FingerprintOf(solution.course);
    return solution;
}

}  // namespace Courses

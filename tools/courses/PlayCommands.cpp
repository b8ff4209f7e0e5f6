// The commands that play courses.
#include "courses/Commands.h"
#include "courses/Jobs.h"
#include "courses/Shipped.h"
#include "courses/Workshop.h"
#include "courses/players/BotShots.h"
#include "courses/players/CasualPlayer.h"
#include "courses/players/Stress.h"
#include "courses/proof/Solver.h"

namespace Courses {
namespace {

struct Selection {
    std::vector<std::string> ranges;
    int jobs = 1;
};

// Declares the options that all of these commands share.
Action ForSelectedCourses(CLI::App& line, std::function<bool(const TrackData&)> work) {
    const auto selection = std::make_shared<Selection>();
    line.add_option("courses", selection->ranges, "Numbers and ranges like 1-40; all by default");
    line.add_option("-j,--jobs", selection->jobs, "Courses played at a time")->check(CLI::PositiveNumber);
    return [selection, work] {
        // The temporary Workshop lives until the end of this statement. It is there while the
        // numbers are read and gone before ForEachCourse forks, which requires that no game is
        // running.
        const std::vector<int> numbers = (Workshop(), Shipped::Numbers(selection->ranges));
        // Runs in the child process, so the course is read there and an exception ends that course
        // only.
        return ForEachCourse(numbers, selection->jobs, [&](int num) { return work(*Shipped::Read(num)); });
    };
}

// The course as it is shipped, with whatever its plan fixes.
CoursePlan PlanOf(const TrackData& course) {
    const Workshop workshop;
    // A course without a plan gets an empty one here, so nothing is fixed for it.
    CoursePlan plan = Shipped::ReadPlans().plans[course.num];
    // The shipped course takes the place of the plan's own, so the solver works on what players
    // get.
    plan.course = course;
    return plan;
}

// The game may have changed under a course that has not.
bool DoReplaysHold(const TrackData& course, const Proof& proof) try {
    const auto play = [&](const Replay& replay) {
        // Each replay gets a new stage, so nothing carries over from the one before.
        Stage stage;
        return replay.Play(stage, course);
    };
    // A missing replay makes value() throw, and the handler below turns that into false.
    const Replay::Result good = play(Replay::Read(Replay::PathOf(course.num)).value());
    // For a battle course it is enough that the replay plays through without an exception.
    if (IsBattleCourse(course)) return true;
    const auto quest = Replay::Read(Replay::QuestPathOf(course.num));
    // The score must match the proof exactly. The quest may have a replay of its own; without one,
    // the main replay has to meet it.
    return good.score == proof.score && (quest ? play(*quest) : good).isQuestMet;
} catch (const std::exception&) {
    // Whatever went wrong, the answer is that the replays do not hold, and SolveCourse then solves
    // the course anew.
    return false;
}

bool SolveCourse(const TrackData& course, bool isForced) {
    // An earlier solution is kept only if it has no faults and its replays still hold. Playing
    // them is the last condition, so a forced run or a course without a proof skips it.
    if (const auto known = Proof::Read(course);
        !isForced && known && known->faults.empty() && DoReplaysHold(course, *known)) {
        fmt::print("{}\n", known->Describe(course));
        return true;
    }

    const Solution solution = Solve(PlanOf(course));
    // Written even when the proof has faults. The stored faults make the next run solve the course
    // again.
    Shipped::Write(solution.course);
    solution.proof.Write(course.num);
    solution.replay.Write(Replay::PathOf(course.num));
    // Removed first, because a new solution may come without a quest replay, and DoReplaysHold
    // would then play the old one.
    std::filesystem::remove(Replay::QuestPathOf(course.num));
    if (solution.questReplay) solution.questReplay->Write(Replay::QuestPathOf(course.num));
    fmt::print("{}\n", solution.proof.Describe(solution.course));
    return solution.proof.faults.empty();
}

}  // namespace

Action SolveCommand(CLI::App& line) {
    const auto isForced = std::make_shared<bool>();
    line.add_flag("--force", *isForced, "Also those that have not changed");
    return ForSelectedCourses(line, [isForced](const TrackData& course) { return SolveCourse(course, *isForced); });
}

Action RecordCommand(CLI::App& line) {
    // Takes the course by value, since the recording changes it before it is written back.
    return ForSelectedCourses(line, [](TrackData course) {
        // Other courses have no bot, so passing them over counts as success.
        if (!IsBattleCourse(course)) return true;
        Simulator simulator(course);
        RecordBotShots(simulator, Ground(simulator), course);
        Shipped::Write(course);
        fmt::print("{:3} {} bot shots\n", course.num, course.botData->MovesList.size());
        return true;
    });
}

Action StressCommand(CLI::App& line) {
    const auto shots = std::make_shared<int>(STRESS_SHOTS);
    line.add_option("--shots", *shots, "On each course")->capture_default_str();
    return ForSelectedCourses(line, [shots](const TrackData& course) {
        Simulator simulator(course);
        const std::vector<std::string> faults = Stress(simulator, Ground(simulator), *shots);
        // Stress gives one fault for each shot that got stuck, so their number is the count
        // printed.
        fmt::print("{:3} {} of {} shots stuck\n", course.num, faults.size(), *shots);
        return Report(course.num, faults);
    });
}

Action CasualCommand(CLI::App& line) {
    const auto count = std::make_shared<int>(CASUAL_TRIES);
    line.add_option("--tries", *count, "On each course")->check(CLI::PositiveNumber)->capture_default_str();
    return ForSelectedCourses(line, [count](const TrackData& course) {
        Simulator simulator(course);
        const CasualTries tries = CasualTries::Play(simulator, Ground(simulator), *count);
        std::string rates;
        // Lists the hit counts between the 1 % and 98 % marks, where the outcome is still open. A
        // star marks the number the course starts with, and a rate of 0.63 prints as "63 %".
        for (int hits = tries.HitsFor(0.01f); hits <= tries.HitsFor(0.98f); ++hits) {
            rates +=
                fmt::format("  {}{}: {:.0f} %", hits == course.startHits ? "*" : "", hits, 100 * tries.WinRate(hits));
        }
        fmt::print("{:3} wins by hits{}\n", course.num, rates);
        // Battle courses pass whatever their rates. The others must reach the least rate for their
        // number with the hits they start with.
        return IsBattleCourse(course) || tries.WinRate(course.startHits) >= LeastWinRate(course.num);
    });
}

}  // namespace Courses

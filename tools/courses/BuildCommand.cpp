/*
 * Turns course plans into shipped courses and checks the shipped ones. Building merges each plan
 * with the measurements of the course already shipped under its number, reports faults and writes
 * the result. Both commands print faults through Report and answer false when a course has some.
 */
#include "course/authoring/plan/CoursePlan.h"
#include "courses/Commands.h"
#include "courses/Shipped.h"
#include "courses/Workshop.h"

namespace Courses {
namespace {

// What was measured by playing the course outlasts a change to its plan.
TrackData WithMeasurements(const CoursePlan& plan) {
    TrackData course = plan.course;
    if (const std::optional<TrackData> old = Shipped::Read(course.num)) {
        // A value fixed by the plan goes before the measured one. The bot data has no such choice
        // and comes from the old course.
        course.startHits = plan.startHits.value_or(old->startHits);
        course.scoreMax = plan.scoreMax.value_or(old->scoreMax);
        course.botData = old->botData;
    }
    return course;
}

bool BuildCourses(const std::vector<std::string>& ranges) {
    Workshop workshop;
    const auto [plans, errors] = Shipped::ReadPlans();
    for (const std::string& error : errors) fmt::print("{}\n", error);
    // A plan that cannot be read fails the command, but the others are still built.
    bool isSound = errors.empty();
    int written = 0;
    for (const auto& [num, plan] : plans) {
        if (!Shipped::IsInRanges(num, ranges)) continue;
        // Even with faults: its picture is the quickest way to see them.
        const TrackData course = WithMeasurements(plan);
        // Unlike &&, this runs Report for each selected course even after one has failed.
        isSound &= Report(num, workshop.Check(course));
        Shipped::Write(course);
        ++written;
    }
    fmt::print("{} built\n", written);
    // A selection that matches no plan counts as a failure.
    return isSound && written > 0;
}

}  // namespace

Action BuildCommand(CLI::App& line) {
    // The options are filled in after this function has returned, so the returned action shares
    // ownership of them.
    const auto ranges = std::make_shared<std::vector<std::string>>();
    line.add_option("courses", *ranges, "Numbers and ranges like 1-40; all by default");
    return [ranges] { return BuildCourses(*ranges); };
}

Action CheckCommand(CLI::App& line) {
    const auto ranges = std::make_shared<std::vector<std::string>>();
    line.add_option("courses", *ranges, "Numbers and ranges like 1-40; all by default");
    return [ranges] {
        Workshop workshop;
        const std::vector<int> numbers = Shipped::Numbers(*ranges);
        size_t sound = 0;
        // Report's answer adds 1 for a sound course and 0 for a faulty one.
        for (int num : numbers) sound += Report(num, workshop.Check(*Shipped::Read(num)));
        fmt::print("{} of {} sound\n", sound, numbers.size());
        return sound == numbers.size();
    };
}

bool Report(int num, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) fmt::print("course {}: {}\n", num, fault);
    return faults.empty();
}

}  // namespace Courses

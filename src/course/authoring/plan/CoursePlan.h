#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "course/authoring/plan/Statement.h"
#include "course/data/TrackData.h"

namespace Golf::World {

// A course as it is written down in a few lines of text; docs/courses.md describes the language.
struct CoursePlan {
    std::string idea;
    // With its scenery.
    TrackData course;
    // Set when the plan fixes them itself, rather than leave them to be measured.
    std::optional<int> startHits;
    std::optional<int> scoreMax;

    // Every course of a plan file. Throws PlanError.
    static std::vector<CoursePlan> Parse(std::string_view text, std::string_view fileName);
    // The course of a text that holds one, which may leave out its `course` line: "start; line 2; finish".
    static TrackData Compile(std::string_view text);
};

// "Quest" or "Battle".
std::string_view PackOfCourse(int num);

}  // namespace Golf::World

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "course/authoring/plan/CoursePlan.h"

// The course files below assets/. In a checkout's build these are the checkout's own.
namespace Courses::Shipped {

using Golf::World::TrackData;

// The shipped numbers among ranges like "7" and "41-80"; all of them for no range.
std::vector<int> Numbers(const std::vector<std::string>& ranges);
bool IsInRanges(int num, const std::vector<std::string>& ranges);

// None when there is no such file; a broken one throws.
std::optional<TrackData> Read(int num);
// Throws when the file cannot be written.
void Write(const TrackData& course);

struct Plans {
    std::map<int, Golf::World::CoursePlan> plans;
    // A file with a mistake is left out, so that it does not hold up the others.
    std::vector<std::string> errors;
};
Plans ReadPlans();

// The folder that holds assets/, docs/ and tests/.
std::filesystem::path Checkout();
// Makes its folder too, and throws when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view text);

}  // namespace Courses::Shipped

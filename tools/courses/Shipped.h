#pragma once

#include <optional>
#include <string>
#include <vector>

#include "course/data/TrackData.h"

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

}  // namespace Courses::Shipped

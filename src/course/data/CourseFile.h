#pragma once

#include <string>
#include <string_view>

#include "course/data/TrackData.h"

// Where the shipped courses are, and their text.
namespace Golf::World::CourseFile {

// Names below assets/: "courses/quest" and "courses/quest/7.json".
std::string PackFolder(std::string_view packId);
std::string AssetName(std::string_view packId, int num);

// Throws a JsonError that names the field for what is not a course, or has sizes that nothing can be built from.
TrackData Read(const Json& json);

// A text for version control: a line to a part or item, millimetre precision, and nothing that a reader would fill in
// by itself.
std::string WriteCompact(TrackData course);

}  // namespace Golf::World::CourseFile

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Golf::World {

class TrackConstructor;
struct TrackData;

// An author's course files, which lie directly in the data folder. A name that would lead outside it is refused with
// an error.
namespace TrackFiles {

inline constexpr std::string_view JSON_EXT = ".json";

std::string GetTrackFileName(const TrackData& course);
std::optional<std::filesystem::path> GetTrackFilePath(std::string_view fileName);
bool CheckFileExist(std::string_view fileName);
std::vector<std::string> LoadAllSavedTracksFileNames();

// Both answer whether they did it. A missing or broken file leaves the course as it is.
bool SaveTrackToJSON(TrackConstructor& track);
bool LoadTrackFromJson(TrackConstructor& track, std::string_view fileName);
void DeleteTrackFile(std::string_view fileName);

}  // namespace TrackFiles
}  // namespace Golf::World

/*
 * Keeps courses as JSON files in the data folder. Saving, loading and deleting get their path from
 * GetTrackFilePath, which answers nothing for a name it refuses. A load builds a complete course
 * on the side and only then hands it to TrackEditor.
 */
#include "course/authoring/TrackFiles.h"

#include "course/data/CourseFile.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackEditor.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Golf::World::TrackFiles {
namespace {

bool MentionsExtension(std::string_view name) {
    return name.find(JSON_EXT) != std::string_view::npos;
}

}  // namespace

// "Cup" becomes "Cup.json", while a name that already mentions the extension is used unchanged.
std::string GetTrackFileName(const TrackData& course) {
    return MentionsExtension(course.trackName) ? course.trackName : course.trackName + std::string(JSON_EXT);
}

std::optional<std::filesystem::path> GetTrackFilePath(std::string_view fileName) {
    auto path = Files::InDataFolder(fileName);
    if (!path) Log::Error("[ Track Constructor ] Not a file of the data folder: {}", fileName);
    return path;
}

bool CheckFileExist(std::string_view fileName) {
    const auto path = GetTrackFilePath(fileName);
    std::error_code error;
    // With an error code, a failing file system query answers false instead of throwing.
    return path && std::filesystem::is_regular_file(*path, error);
}

std::vector<std::string> LoadAllSavedTracksFileNames() {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that can't be opened yields an empty list, as the iterator then equals its end.
    for (const auto& entry : std::filesystem::directory_iterator(Files::dataFolder(), error)) {
        std::string name = entry.path().filename();
        if (entry.is_regular_file(error) && MentionsExtension(name)) names.push_back(std::move(name));
    }
    return names;
}

bool SaveTrackToJSON(TrackConstructor& track) {
    // Comes first, since the file name and the text are both taken from this data.
    track.data.UpdateFromTrack(track);
    const std::string fileName = GetTrackFileName(track.data);
    const auto path = GetTrackFilePath(fileName);
    const bool isSaved = path && Files::Write(*path, ToJson(track.data).Dump());
    Log::Info("{} {}", isSaved ? "[SAVED]" : "[NOT SAVED]", path ? path->string() : fileName);
    return isSaved;
}

bool LoadTrackFromJson(TrackConstructor& track, std::string_view fileName) {
    const auto path = GetTrackFilePath(fileName);
    const auto text = path ? Files::Read(*path) : std::nullopt;
    if (!text) return false;

    // Parsed into a local, so a JsonError halfway through leaves the track untouched.
    TrackData course;
    try {
        course = CourseFile::Read(Json::Parse(*text));
    } catch (const JsonError& error) {
        Log::Error("[NOT LOADED] {}: {}", path->string(), error.what());
        return false;
    }
    TrackEditor(track).LoadTrackFromData(std::move(course));
    Log::Info("[LOADED] {}", *text);
    return true;
}

void DeleteTrackFile(std::string_view fileName) {
    std::error_code error;
    // The existence check also ensures that the path dereferenced here has a value. A file that
    // isn't there is passed over without an error.
    if (CheckFileExist(fileName) && std::filesystem::remove(*GetTrackFilePath(fileName), error)) {
        Log::Info("[DELETED] {}", fileName);
    }
}

}  // namespace Golf::World::TrackFiles

/*
 * Finds the game's files from the place of the running program, not from the working directory,
 * and reads them whole. Path and GeneratedPath both start from ShareFolder, and the readers report
 * failures as AssetError.
 */
#include "engine/storage/Assets.h"

#include <algorithm>
#include <sstream>

#include "engine/storage/Files.h"

namespace Engine::Assets {
namespace {

std::filesystem::path ShareFolder() {
    // A program in /opt/game/bin looks below /opt/game/share.
    return ProgramFolder().parent_path() / "share" / "minigolf";
}

}  // namespace

std::filesystem::path ProgramFolder() {
    // On Linux this link leads to the running executable. It is resolved once, on the first call.
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path Path(std::string_view name) {
    return ShareFolder() / "assets" / name;
}

std::filesystem::path GeneratedPath(std::string_view name) {
    return ShareFolder() / "generated" / name;
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // Given an error code, the iterator for a folder that can't be opened is already at its end
    // instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder), missing)) {
        if (entry.is_regular_file()) names.push_back(fmt::format("{}/{}", folder, entry.path().filename().string()));
    }
    // Directories are listed in no particular order, so without sorting the result could differ
    // between machines.
    std::sort(names.begin(), names.end());
    return names;
}

void CheckComplete() {
    // Read puts the assets folder in front, but joining a path with an absolute one yields the
    // absolute one, so the generated path passes through unchanged.
    std::istringstream names(Read(GeneratedPath("files.txt").string()));
    for (std::string name; std::getline(names, name);) {
        const std::filesystem::path file = ShareFolder() / name;
        std::error_code error;
        if (!std::filesystem::exists(file, error)) throw AssetError(fmt::format("{} is missing", file.string()));
    }
}

std::string Read(std::string_view name) {
    if (auto bytes = Files::Read(Path(name))) return std::move(*bytes);
    throw AssetError(fmt::format("Can't read {}", Path(name).string()));
}

void ReadJson(std::string_view name, const std::function<void(const Json&)>& read) {
    try {
        // Parsing and reading both stand inside the try, so broken text and a field of the wrong
        // type each get the file's name.
        read(Json::Parse(Read(name)));
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace Engine::Assets

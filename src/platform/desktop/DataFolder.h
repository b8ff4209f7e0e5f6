#pragma once

#include <filesystem>

namespace Platform {

// The folder for what the game saves, held for one game at a time: two would overwrite each other's progress.
class DataFolder {
public:
    // An empty path stands for the user's own place for application data. Throws std::runtime_error, with one line
    // for the player, when the folder cannot be written or another game holds it.
    explicit DataFolder(const std::filesystem::path& wanted);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    int lockFile = -1;
};

}  // namespace Platform

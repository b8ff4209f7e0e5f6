#pragma once

#include <filesystem>

namespace Server {

// The data folder, held for one server at a time: two on one database would each overwrite what the other had
// just acknowledged.
class ServerFolder {
public:
    // Creates the folder if need be. Throws std::runtime_error, in one line that names the folder, when it cannot
    // be written or another server holds it.
    explicit ServerFolder(const std::filesystem::path& wanted);
    ServerFolder(const ServerFolder&) = delete;
    ~ServerFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
    int lockFile = -1;
};

}  // namespace Server

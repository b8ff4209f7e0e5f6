#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files, as bytes. Nothing here throws: a failed write is logged with its reason and answers false.
namespace Engine::Files {

// Where the run keeps what it saves.
const std::filesystem::path& dataFolder();
void SetDataFolder(std::filesystem::path folder);
// None for a name that would lead outside the data folder.
std::optional<std::filesystem::path> InDataFolder(std::string_view fileName);

// Who else on the machine may read a file that is written.
enum class Access {
    Shared,
    OwnerOnly,  // for what holds an account's id or tokens
};

// The reason given for a folder, pipe, device or socket where a file was expected: such a thing is never opened
// for its bytes, since a pipe would hold the reader until somebody writes to it.
const std::error_code& NotRegularFile();
// The line that says why a file could not be read: "… is not a regular file", "Can't read …: Permission denied".
std::string WhyUnread(const std::filesystem::path& path, std::error_code error);
inline bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

// A regular file's bytes. Any other failure than a missing file is logged with WhyUnread.
std::optional<std::string> Read(const std::filesystem::path& path);
// The same, but it answers the reason for a failure and logs nothing.
std::optional<std::string> TryRead(const std::filesystem::path& path, std::error_code& error);
// Replaces the file in one step, so that a kill at any moment leaves the old content or the new.
bool Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);
// The same, but it answers the reason for a failure and logs nothing.
std::error_code TryWrite(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);
bool Append(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine::Files

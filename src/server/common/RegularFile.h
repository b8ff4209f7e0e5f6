#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// The files that the server reads, refused unless they are regular files: a pipe or a device in the place of one
// would hold the request thread, and with it every client and the stop, until somebody wrote to it.
namespace Server::RegularFile {

// What is given for a folder, pipe, device or socket where a file was expected.
const std::error_code& NotRegular();

// The whole file, opened without waiting. Nothing, with the reason, when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error);

// NotRegular() when something that is no regular file stands at `file`, a link to nowhere included; nothing when it
// is missing.
std::error_code Check(const std::filesystem::path& file);

// The line that names the file: "… is not a regular file", "Can't read …: Permission denied".
std::string WhyUnread(const std::string& name, std::error_code error);

}  // namespace Server::RegularFile

#include "server/common/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Server::RegularFile {
namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "regular file"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Closes what it holds, on every path out.
struct Descriptor {
    int number;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

}  // namespace

const std::error_code& NotRegular() {
    static const Category category;
    static const std::error_code error(1, category);
    return error;
}

std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error) {
    error.clear();
    // O_NONBLOCK makes the open of a pipe return at once; a regular file reads as ever with it.
    const Descriptor opened{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    if (opened.number < 0 || fstat(opened.number, &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = NotRegular();
        return std::nullopt;
    }
    std::string bytes;
    char block[1 << 16];
    for (;;) {
        const ssize_t count = read(opened.number, block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = LastError();
            return std::nullopt;
        }
        bytes.append(block, static_cast<std::size_t>(count));
    }
}

std::error_code Check(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        // A link to nowhere, as to a disk that is not mounted, would have the file made at its end.
        const bool isLink = std::filesystem::is_symlink(std::filesystem::symlink_status(file, error));
        return isLink ? NotRegular() : std::error_code();
    }
    if (error) return error;
    return std::filesystem::is_regular_file(status) ? std::error_code() : NotRegular();
}

std::string WhyUnread(const std::string& name, std::error_code error) {
    if (error == NotRegular()) return name + " is not a regular file";
    return "Can't read " + name + ": " + error.message();
}

}  // namespace Server::RegularFile

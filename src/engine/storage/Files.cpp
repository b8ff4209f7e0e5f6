#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

struct DataFolder {
    fs::path path;
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

class FileErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "not a regular file"; }
};

// Opened without waiting, and kept only when it is a regular file: a pipe would otherwise hold the caller until a
// writer or reader came.
File OpenRegular(const fs::path& path, int flags, mode_t mode, const char* fileMode, std::error_code& error) {
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    struct stat status {};
    if (descriptor < 0 && errno == ENXIO) {
        // What a pipe without a reader, or a device without its driver, answers to an open that may not wait.
        error = NotRegularFile();
        return {nullptr, std::fclose};
    }
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        error = {errno, std::generic_category()};
        if (descriptor >= 0) close(descriptor);
        return {nullptr, std::fclose};
    }
    if (!S_ISREG(status.st_mode)) {
        close(descriptor);
        error = NotRegularFile();
        return {nullptr, std::fclose};
    }
    // A regular file never waits, but the flag would stay with the stream.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    File file{fdopen(descriptor, fileMode), std::fclose};
    if (!file) {
        error = {errno, std::generic_category()};
        close(descriptor);
    }
    return file;
}

File Open(const fs::path& path, const char* mode, std::error_code& error) {
    // A draft is made anew: a link left in its place would carry the bytes to wherever it points.
    const int flags =
        mode[0] == 'r' ? O_RDONLY : O_WRONLY | O_CREAT | (mode[0] == 'a' ? O_APPEND : O_TRUNC | O_NOFOLLOW);
    return OpenRegular(path, flags, 0666, mode, error);
}

// Made so from the start: a file that is opened first and narrowed after could be read in between.
File OpenOwnerOnly(const fs::path& path, std::error_code& error) {
    File file = OpenRegular(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, OWNER_ONLY, "wb", error);
    // The file may have been there before, with a wider mode.
    struct stat status {};
    const bool isWide = file && fstat(fileno(file.get()), &status) == 0 && (status.st_mode & 0777) != OWNER_ONLY;
    if (isWide && fchmod(fileno(file.get()), OWNER_ONLY) != 0) {
        error = {errno, std::generic_category()};
        return {nullptr, std::fclose};
    }
    return file;
}

std::error_code Put(const fs::path& path, const char* mode, std::string_view bytes, bool mustOutlastPowerCut,
                    Access access = Access::Shared) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::error_code error;
    const File file = access == Access::OwnerOnly ? OpenOwnerOnly(path, error) : Open(path, mode, error);
    if (!file) return error;
    const bool isWritten = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                           std::fflush(file.get()) == 0 && (!mustOutlastPowerCut || fsync(fileno(file.get())) == 0);
    return {isWritten ? 0 : errno, std::generic_category()};
}

bool Succeeded(std::error_code error, const fs::path& path) {
    if (error) Log::Error("Can't write {}: {}", path.string(), error.message());
    return !error;
}

}  // namespace

const fs::path& dataFolder() {
    return PerRun<DataFolder>().path;
}

void SetDataFolder(fs::path folder) {
    PerRun<DataFolder>().path = std::move(folder);
}

std::optional<fs::path> InDataFolder(std::string_view fileName) {
    using namespace std::string_view_literals;
    const bool isPlain = !fileName.empty() && fileName != "." && fileName != ".." &&
                         fileName.find_first_of("/\\\0"sv) == std::string_view::npos;
    if (!isPlain) return std::nullopt;
    return dataFolder() / fileName;
}

const std::error_code& NotRegularFile() {
    static const FileErrors category;
    static const std::error_code error(1, category);
    return error;
}

std::string WhyUnread(const fs::path& path, std::error_code error) {
    if (error == NotRegularFile()) return fmt::format("{} is not a regular file", path.string());
    return fmt::format("Can't read {}: {}", path.string(), error.message());
}

std::optional<std::string> Read(const fs::path& path) {
    std::error_code error;
    std::optional<std::string> bytes = TryRead(path, error);
    if (error && !IsMissing(error)) Log::Error("{}", WhyUnread(path, error));
    return bytes;
}

std::optional<std::string> TryRead(const fs::path& path, std::error_code& error) {
    error.clear();
    const File file = Open(path, "rb", error);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) {
        error = {errno ? errno : EIO, std::generic_category()};
        return std::nullopt;
    }
    return bytes;
}

bool Write(const fs::path& path, std::string_view bytes, Access access) {
    return Succeeded(TryWrite(path, bytes, access), path);
}

std::error_code TryWrite(const fs::path& path, std::string_view bytes, Access access) {
    const fs::path draft = path.string() + ".new";
    // A simulated run saves hundreds of times a second, and waiting for the disk would be most of its work.
    std::error_code error = Put(draft, "wb", bytes, !Clock::IsSimulated(), access);
    if (!error) fs::rename(draft, path, error);
    if (error) std::remove(draft.c_str());
    return error;
}

bool Append(const fs::path& path, std::string_view bytes) {
    return Succeeded(Put(path, "ab", bytes, false), path);
}

}  // namespace Engine::Files

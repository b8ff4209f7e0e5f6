#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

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

File Open(const fs::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

// Made so from the start: a file that is opened first and narrowed after could be read in between.
File OpenOwnerOnly(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OWNER_ONLY);
    if (descriptor < 0) return {nullptr, std::fclose};
    // The file may have been there before, with a wider mode. Only a plain file: never a device behind a link.
    struct stat status {};
    const bool isWide =
        fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0777) != OWNER_ONLY;
    if (isWide && fchmod(descriptor, OWNER_ONLY) != 0) {
        close(descriptor);
        return {nullptr, std::fclose};
    }
    File file{fdopen(descriptor, "wb"), std::fclose};
    if (!file) close(descriptor);
    return file;
}

std::error_code Put(const fs::path& path, const char* mode, std::string_view bytes, bool mustOutlastPowerCut,
                    Access access = Access::Shared) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const File file = access == Access::OwnerOnly ? OpenOwnerOnly(path) : Open(path, mode);
    const bool isWritten = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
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

std::optional<std::string> Read(const fs::path& path) {
    const File file = Open(path, "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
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

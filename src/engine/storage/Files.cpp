#include "engine/storage/Files.h"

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

File Open(const fs::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

std::error_code Put(const fs::path& path, const char* mode, std::string_view bytes, bool mustOutlastPowerCut) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const File file = Open(path, mode);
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

bool Write(const fs::path& path, std::string_view bytes) {
    return Succeeded(TryWrite(path, bytes), path);
}

std::error_code TryWrite(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    // A simulated run saves hundreds of times a second, and waiting for the disk would be most of its work.
    std::error_code error = Put(draft, "wb", bytes, !Clock::IsSimulated());
    if (!error) fs::rename(draft, path, error);
    if (error) std::remove(draft.c_str());
    return error;
}

bool Append(const fs::path& path, std::string_view bytes) {
    return Succeeded(Put(path, "ab", bytes, false), path);
}

}  // namespace Engine::Files

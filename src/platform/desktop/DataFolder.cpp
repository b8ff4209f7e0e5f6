/*
 * Claims a data folder for one running game: it creates the folder, locks a file in it and tries a
 * write, and throws a readable message if one of these steps shows that the folder can't be used.
 * The trial comes after the lock, so two games do not handle the trial file at once. The lock
 * lasts as long as the object.
 */
#include "platform/desktop/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace Platform {
namespace {

std::filesystem::path UsersFolder() {
    // SDL allocates the text, so it must be released with SDL_free, on the failing path too.
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "minigolf"), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("Can't find a place for saved games: {}", SDL_GetError()));
    return path.get();
}

std::runtime_error CannotSave(const std::filesystem::path& folder, std::error_code reason) {
    return std::runtime_error(fmt::format("Can't save to {}: {}", folder.string(), reason.message()));
}

// A full disk still takes an empty file, so it is tried with about as much as a finished campaign needs.
std::error_code TrySaving(const std::filesystem::path& folder) {
    constexpr std::size_t TRIAL_BYTES = 32 * 1024;
    const std::filesystem::path trial = folder / "trial";
    std::error_code error = Engine::Files::TryWrite(trial, std::string(TRIAL_BYTES, ' '));
    // A trial file that can't be removed counts as a refusal as well, since the result lands in
    // the same error.
    if (!error) std::filesystem::remove(trial, error);
    return error;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& wanted)
    : folder(wanted.empty() ? UsersFolder() : std::filesystem::absolute(wanted)) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // O_CLOEXEC keeps programs started by the game from inheriting the file, which would hold
        // the lock after the game has ended.
        lockFile = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (lockFile < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw CannotSave(folder, error);

    // The system lets go of the lock when the process ends, however it ends.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the file is closed by hand here
        // and before the throw below.
        close(lockFile);
        throw std::runtime_error(
            fmt::format("Another Minigolf is running on {}; give this one its own --data-dir", folder.string()));
    }
    if (const std::error_code refusal = TrySaving(folder)) {
        close(lockFile);
        throw CannotSave(folder, refusal);
    }
}

DataFolder::~DataFolder() {
    close(lockFile);
}

}  // namespace Platform

/*
 * Claims the data folder for one process: creates it, locks a file in it, then proves that new
 * files can be made there. The open descriptor carries the lock for as long as the object lives.
 * Each refusal becomes an exception that names the folder.
 */
#include "server/common/ServerFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Server {
namespace {

constexpr const char* LOCK_FILE = "server.lock";
constexpr const char* TRIAL_FILE = "trial";

std::runtime_error CannotWrite(const std::filesystem::path& folder, std::error_code reason) {
    return std::runtime_error("Can't write to " + folder.string() + ": " + reason.message());
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// SQLite makes files of its own beside the database, so an existing one that opens is not proof enough.
std::error_code TryMakingAFile(const std::filesystem::path& folder) {
    const std::filesystem::path trial = folder / TRIAL_FILE;
    const int file = open(trial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return LastError();
    close(file);
    std::error_code error;
    std::filesystem::remove(trial, error);
    return error;
}

}  // namespace

// Made absolute, so a later change of the working directory does not move it.
ServerFolder::ServerFolder(const std::filesystem::path& wanted) : folder(std::filesystem::absolute(wanted)) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // O_CLOEXEC matters to the lock: a program started from here would otherwise inherit the
        // descriptor and could hold the lock after this process ends.
        lockFile = open((folder / LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (lockFile < 0) error = LastError();
    }
    if (error) throw CannotWrite(folder, error);

    // The system lets go of the lock when the process ends, however it ends.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws runs no destructor, so the descriptor is closed by hand here
        // and below.
        close(lockFile);
        throw std::runtime_error("Another minigolf-server is running on " + folder.string() +
                                 "; give this one its own --data-dir");
    }
    // Comes after the lock, so that a second server turned away above never touches the trial
    // file.
    if (const std::error_code refusal = TryMakingAFile(folder)) {
        close(lockFile);
        throw CannotWrite(folder, refusal);
    }
}

ServerFolder::~ServerFolder() {
    // Closing gives up the lock; the lock file itself stays in the folder.
    close(lockFile);
}

}  // namespace Server

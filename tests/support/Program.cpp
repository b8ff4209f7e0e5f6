/*
 * Starts a built program with its input and output joined to one end of a socket pair, while the
 * test keeps the other end in `line`. WriteLine and ReadLine talk over that end, and Logged reads
 * the file that takes the standard error. The destructor ends the process, so its lifetime is that
 * of the object.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/storage/Assets.h"

namespace Testing {

Program::Program(const std::string& name, std::vector<std::string> arguments, std::filesystem::path log)
    : logFile(std::move(log)) {
    arguments.insert(arguments.begin(), Engine::Assets::ProgramFolder() / "../bin" / name);
    std::vector<char*> argv;
    // These pointers go into the strings of `arguments`, so the list must not change between here
    // and the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // SOCK_CLOEXEC keeps both ends out of the new program, except for the copies that adddup2
    // makes as its input and output.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    const int error = posix_spawn(&process, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // With our copy of its end closed, a read on `line` sees the end of the stream once the
    // program is gone.
    close(ends[1]);
    line = ends[0];
    if (error != 0) throw std::runtime_error("Cannot start " + arguments[0]);
}

Program::~Program() {
    kill(process, SIGKILL);
    // Collects the killed process, which would otherwise stay behind as a zombie.
    waitpid(process, nullptr, 0);
    close(line);
}

void Program::WriteLine(const std::string& text) {
    const std::string bytes = text + '\n';
    // MSG_NOSIGNAL turns a write to an ended program into an error here instead of a SIGPIPE that
    // would kill the test.
    if (send(line, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::runtime_error("The program has ended");
}

// The programs speak only when spoken to, so nothing follows a line's end.
std::string Program::ReadLine() {
    std::string text;
    // One read may bring only part of a line, so the pieces are joined until the newline comes.
    while (!text.ends_with('\n')) {
        char buffer[4096];
        const ssize_t count = read(line, buffer, sizeof buffer);
        if (count <= 0) throw std::runtime_error("The program has ended");
        text.append(buffer, count);
    }
    text.pop_back();
    return text;
}

std::vector<std::string> Program::Logged(std::string_view text) const {
    std::vector<std::string> rests;
    std::ifstream log(logFile);
    for (std::string entry; std::getline(log, entry);) {
        // Only the first match in an entry counts: "port " in "on port 80" gives "80".
        if (const auto at = entry.find(text); at != std::string::npos) rests.push_back(entry.substr(at + text.size()));
    }
    return rests;
}

}  // namespace Testing

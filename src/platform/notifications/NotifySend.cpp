/*
 * Starts one notify-send process for a notification and learns its outcome on a thread that reads
 * the process's output to the end. These threads leave clicks and failures in an inbox behind a
 * mutex, which TakeClicks empties. The list of waiting entries has no lock, so Show, Withdraw,
 * TakeClicks and the destructor must not run at the same time. An entry goes once its thread has
 * marked it as read, when the next Show or TakeClicks joins that thread.
 */
#include "platform/notifications/NotifySend.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include "engine/core/Log.h"

namespace Platform {

using namespace Engine;

namespace {

// Whatever the service tells notify-send, the player has nothing to read in it.
constexpr const char* DISCARD = "/dev/null";

std::string TrimmedLine(std::string said) {
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' ')) said.pop_back();
    return said;
}

}  // namespace

NotifySend::~NotifySend() {
    Withdraw({});
    // Joined only after the processes were told to end: a reader blocks on its process's output,
    // so without the signal this would last until the player closed the notification.
    for (const auto& shown : waiting) shown->reader.join();
}

// The texts are arguments of their own behind "--", so nothing in them can act as a command or an option.
void NotifySend::Show(int id, const NotificationRecord& record, bool isQuiet) {
    JoinRead();
    const std::string action = std::string("--action=") + DEFAULT_ACTION + "=Open Minigolf";
    const char* arguments[] = {PROGRAM,
                               "--app-name=Minigolf",
                               "--icon=minigolf",
                               isQuiet ? "--urgency=low" : "--urgency=normal",
                               action.c_str(),
                               "--",
                               record.title.c_str(),
                               record.text.c_str(),
                               nullptr};
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        Log::Warning("Can't show a notification: no pipe for its answer");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate lacks O_CLOEXEC, so it is the one end of the pipe that survives into
    // notify-send.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, DISCARD, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, DISCARD, O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, PROGRAM, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With a write end still open in this process, the reader would never see the end of the
    // output.
    close(output[1]);
    if (failure != 0) {
        close(output[0]);
        Log::Warning("Can't show a notification: {} is missing", PROGRAM);
        return;
    }
    // Held by pointer, so that the reader's reference stays valid when the vector grows or drops
    // other entries.
    auto& shown = *waiting.emplace_back(std::make_unique<Waiting>());
    shown.id = id;
    shown.child = child;
    shown.reader = std::thread([this, &shown, from = output[0]] { Read(shown, from); });
}

void NotifySend::Withdraw(std::optional<int> id) {
    for (const auto& shown : waiting) {
        if (id && shown->id != *id) continue;
        // Set before the signal, so that the reader doesn't take the killed process for a service
        // that failed to answer.
        shown->isWithdrawn = true;
        const std::scoped_lock lock(shown->mutex);
        if (!shown->hasEnded) kill(shown->child, SIGTERM);
    }
}

std::vector<int> NotifySend::TakeClicks() {
    JoinRead();
    const std::scoped_lock lock(inbox);
    for (; unanswered > 0; --unanswered) Log::Warning("Can't show a notification: no notification service answered");
    return std::exchange(clicks, {});
}

// On the notification's own thread: notify-send names the invoked action on its output, and ends when the
// notification is gone.
void NotifySend::Read(Waiting& shown, int output) {
    std::string said;
    char buffer[64];
    for (ssize_t count; (count = read(output, buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            said.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(output);
    // Waited for without reaping first, so that Withdraw never signals a pid that has passed to another process.
    siginfo_t ended{};
    waitid(P_PID, static_cast<id_t>(shown.child), &ended, WEXITED | WNOWAIT);
    int status = 0;
    {
        // Under this lock Withdraw finds either a child not yet reaped, whose pid is still its
        // own, or one marked as ended.
        const std::scoped_lock lock(shown.mutex);
        waitpid(shown.child, &status, 0);
        shown.hasEnded = true;
    }
    if (!shown.isWithdrawn) {
        const std::scoped_lock lock(inbox);
        // "default\n" is trimmed to "default" and is a click; other output with exit status 0 is
        // neither a click nor a failure.
        if (TrimmedLine(said) == DEFAULT_ACTION)
            clicks.push_back(shown.id);
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++unanswered;
    }
    // Comes last: from here the thread uses nothing of the entry, which JoinRead may then destroy.
    shown.isRead = true;
}

void NotifySend::JoinRead() {
    std::erase_if(waiting, [](const std::unique_ptr<Waiting>& shown) {
        if (!shown->isRead) return false;
        shown->reader.join();
        return true;
    });
}

}  // namespace Platform

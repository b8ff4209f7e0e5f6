#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/notifications/DesktopNotifications.h"

namespace Platform {

// The desktop's notification service reached through notify-send: one process a shown notification, which offers the
// service's default action and waits until the notification is clicked or closed. Without notify-send or a service
// that answers it, a warning is logged and nothing is shown.
class NotifySend final : public DesktopNotifications {
public:
    static constexpr const char* PROGRAM = "notify-send";
    // The action that the service invokes for a click on the notification itself.
    static constexpr const char* DEFAULT_ACTION = "default";

    NotifySend() = default;
    NotifySend(const NotifySend&) = delete;
    // Stops waiting for the clicks of the notifications still up.
    ~NotifySend() override;

    void Show(int id, const NotificationRecord& record, bool isQuiet) override;
    void Withdraw(std::optional<int> id) override;
    std::vector<int> TakeClicks() override;

private:
    struct Waiting {
        int id = 0;
        pid_t child = 0;
        std::mutex mutex;
        bool hasEnded = false;  // reaped: from then on its pid may belong to another process
        std::atomic<bool> isWithdrawn = false;
        std::atomic<bool> isRead = false;
        std::thread reader;
    };

    void Read(Waiting& shown, int output);
    void JoinRead();

    std::vector<std::unique_ptr<Waiting>> waiting;
    std::mutex inbox;
    std::vector<int> clicks;
    int unanswered = 0;  // notifications that no service showed
};

}  // namespace Platform

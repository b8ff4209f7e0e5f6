#pragma once

#include <optional>
#include <vector>

#include "platform/notifications/NotificationRecord.h"

namespace Platform {

// Where a shown notification reaches the player's eye, and from where a click on one comes back. The game's own
// schedule and tray stay in NotificationCenter; this only mirrors them on the desktop.
class DesktopNotifications {
public:
    virtual ~DesktopNotifications() = default;

    // Offers a click that opens the game, for as long as the notification is up.
    virtual void Show(int id, const NotificationRecord& record, bool isQuiet) = 0;
    // Without an id: all. A click on a withdrawn one is no longer heard.
    virtual void Withdraw(std::optional<int> id) = 0;
    // The ids of the notifications clicked since the last call; read on the main thread.
    virtual std::vector<int> TakeClicks() = 0;
};

}  // namespace Platform

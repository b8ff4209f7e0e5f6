#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/notifications/LocalTime.h"

namespace Golf::Services::Internal {

// One local notification, as every platform has it. Made by INotifyPlatform::CreateNotification.
class INotification {
public:
    virtual ~INotification() = default;

    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Group;  // the channel's id
    std::optional<int> BadgeNumber;
    // No platform can schedule without one, so it cannot be cleared.
    LocalTime DeliveryTime;
    bool Reschedule = false;  // survives a return to the game
    std::string SmallIcon;
    std::string LargeIcon;

    // Not every platform shows one.
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(std::string subtitle) = 0;
    virtual bool Scheduled() const = 0;
    virtual std::string ToString() const = 0;

    // Empty without an id.
    std::string IdText() const { return Id ? std::to_string(*Id) : ""; }
};

using NotificationPtr = std::shared_ptr<INotification>;
using Notifications = std::vector<NotificationPtr>;

}  // namespace Golf::Services::Internal

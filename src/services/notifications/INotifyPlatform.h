#pragma once

#include "engine/core/Event.h"
#include "services/notifications/INotification.h"

namespace Golf::Services::Internal {

// A platform's local-notification service.
class INotifyPlatform {
public:
    virtual ~INotifyPlatform() = default;

    Engine::Event<const INotification&> OnNotificationReceived;

    // The one whose tap opened the game, or null.
    virtual NotificationPtr GetLastNotification() = 0;
    virtual NotificationPtr CreateNotification() const = 0;
    // Marks it scheduled, and gives it an id when it has none.
    virtual void ScheduleNotification(INotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}
};

}  // namespace Golf::Services::Internal

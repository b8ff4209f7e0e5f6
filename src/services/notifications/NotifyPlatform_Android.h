/*
 * Binds a platform layer to the shared notification center for as long as it lives: it subscribes
 * when made and unsubscribes when destroyed.
 */
#pragma once

#include "platform/notifications/NotificationCenter.h"
#include "services/notifications/INotifyPlatform.h"

namespace Golf::Services::Internal {

// The layer over Platform::NotificationCenter.
class NotifyPlatform_Android final : public INotifyPlatform {
public:
    NotifyPlatform_Android();
    // The center is given this object's address, so a copy would not be subscribed.
    NotifyPlatform_Android(const NotifyPlatform_Android&) = delete;
    ~NotifyPlatform_Android() override { Dispose(); }

    // Goes into each new notification as its Group; empty until the manager sets it.
    std::string DefaultChannelId;

    void Dispose();

    NotificationPtr GetLastNotification() override;
    NotificationPtr CreateNotification() const override;
    void ScheduleNotification(INotification& notification) override;
    void CancelNotification(int id) override { center->Cancel(id); }
    void DismissNotification(int id) override { center->Dismiss(id); }
    void CancelAllScheduledNotifications() override { center->Cancel(); }
    void DismissAllDisplayedNotifications() override { center->Dismiss(); }

private:
    void OnDelivered(const Platform::PostedNotification& delivered);

    Engine::Handle<Platform::NotificationCenter> center = Platform::NotificationCenter::instance();
};

}  // namespace Golf::Services::Internal

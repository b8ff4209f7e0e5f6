#pragma once

#include "platform/notifications/NotificationCenter.h"
#include "services/notifications/INotification.h"

namespace Golf::Services::Internal {

// A notification of the platform with channels and without subtitles.
class Notification_Android final : public INotification {
public:
    Notification_Android() = default;
    explicit Notification_Android(const Platform::PostedNotification& delivered);

    // As the platform's service takes it.
    Platform::NotificationRecord Internal() const;
    void OnScheduled() { isScheduled = true; }

    std::string Subtitle() const override { return {}; }
    void SetSubtitle(std::string) override {}
    bool Scheduled() const override { return isScheduled; }
    std::string ToString() const override;

private:
    bool isScheduled = false;
};

}  // namespace Golf::Services::Internal

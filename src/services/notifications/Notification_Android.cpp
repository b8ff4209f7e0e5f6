/*
 * Converts between the platform's record and the game's notification, in both directions. The
 * record holds Unix milliseconds and the notification local time, and NO_NUMBER in the record
 * stands for an empty BadgeNumber.
 */
#include "services/notifications/Notification_Android.h"

namespace Golf::Services::Internal {

using Platform::NotificationRecord;

// The scheduled mark stays false, as this describes a delivery and is not the queued object.
Notification_Android::Notification_Android(const Platform::PostedNotification& delivered) {
    const NotificationRecord& record = delivered.record;
    Id = delivered.id;
    Group = delivered.channel;
    Title = record.title;
    Body = record.text;
    SmallIcon = record.smallIcon;
    LargeIcon = record.largeIcon;
    DeliveryTime = FromUnixMilliseconds(record.fireTime);
    if (record.number != NotificationRecord::NO_NUMBER) BadgeNumber = record.number;
}

NotificationRecord Notification_Android::Internal() const {
    // The values fill the record by position, so their order must follow its fields.
    return {Title,
            Body,
            SmallIcon,
            LargeIcon,
            ToUnixMilliseconds(DeliveryTime),
            BadgeNumber.value_or(NotificationRecord::NO_NUMBER)};
}

std::string Notification_Android::ToString() const {
    return fmt::format("id={} title={} message={}", IdText(), Title, Body);
}

}  // namespace Golf::Services::Internal

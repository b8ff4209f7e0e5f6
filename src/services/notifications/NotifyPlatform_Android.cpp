/*
 * Passes the manager's calls to the platform's notification center and turns what the center
 * delivers into Notification_Android objects. A delivery goes from OnDelivered to the listeners of
 * OnNotificationReceived. Scheduling works on the caller's object itself, which comes back with
 * its id, its final texts and its scheduled mark.
 */
#include "services/notifications/NotifyPlatform_Android.h"

#include "services/notifications/NotificationData.h"
#include "services/notifications/Notification_Android.h"

namespace Golf::Services::Internal {

NotifyPlatform_Android::NotifyPlatform_Android() {
    center->OnDelivered.Add(this, &NotifyPlatform_Android::OnDelivered);
}

void NotifyPlatform_Android::Dispose() {
    if (center) center->OnDelivered.RemoveAll(this);
}

// The object lives only for the call, so a listener that needs it later must copy it.
void NotifyPlatform_Android::OnDelivered(const Platform::PostedNotification& delivered) {
    OnNotificationReceived(Notification_Android(delivered));
}

NotificationPtr NotifyPlatform_Android::GetLastNotification() {
    const auto tapped = center->TakeTapped();
    return tapped ? std::make_shared<Notification_Android>(*tapped) : nullptr;
}

NotificationPtr NotifyPlatform_Android::CreateNotification() const {
    auto notification = std::make_shared<Notification_Android>();
    notification->Group = DefaultChannelId;
    return notification;
}

void NotifyPlatform_Android::ScheduleNotification(INotification& notification) {
    auto* own = dynamic_cast<Notification_Android*>(&notification);
    // A notification of another class is left unscheduled.
    if (!own) return;
    // The texts are replaced before Internal copies them into the record.
    own->Title = NotificationData::EncodeEmoji(own->Title);
    own->Body = NotificationData::EncodeEmoji(own->Body);
    own->Id = center->Schedule(own->Id, own->Group, own->Internal());
    own->OnScheduled();
}

}  // namespace Golf::Services::Internal

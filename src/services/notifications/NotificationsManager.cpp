/*
 * Keeps a queue of reminders and moves it between the game and the platform as the focus changes.
 * Initialize builds the platform layer, registers the channels and runs OnForegrounding, which
 * drops what the platform holds and refills the queue from the save file and the automatic
 * samples. OnBackgrounding drops what is due too soon, numbers the badges, schedules the rest and
 * saves those that are to survive. Between the two, CheckNotifications removes what has passed its
 * time and tells the listeners.
 */
#include "services/notifications/NotificationsManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Files.h"
#include "foundation/Namespaces.h"
#include "services/analytics/Analytics.h"
#include "services/notifications/NotifyPlatform_Android.h"

namespace Golf::Services {

using namespace Internal;

namespace {

struct DebugSwitch {
    bool isOn = false;
};

// The arguments are worked out even when the switch is off; only the formatting is spared.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (NotificationsManager::IsDebug())
        Log::Info("[Notification] {}", fmt::format(format, std::forward<Args>(args)...));
}

std::string IdAndTime(const INotification& notification) {
    return fmt::format("{} time={}", notification.IdText(), ToText(notification.DeliveryTime));
}

// A copy, so that its callers can erase from the queue while they walk it; the shared pointers
// keep an erased notification alive until the walk ends.
Notifications LastFirst(const Notifications& notifications) {
    return {notifications.rbegin(), notifications.rend()};
}

}  // namespace

bool& NotificationsManager::IsDebug() {
    return PerRun<DebugSwitch>().isOn;
}

// Both core and serializer must be set before OnForegrounding, which uses them without a check. A
// second call changes nothing, and its channels are not registered.
void NotificationsManager::Initialize(const std::vector<NotificationChannel>& channelsToRegister) {
    if (Initialized()) return Log::Warning("[Notifications] NotificationsManager already initialized.");
    Debug("Initialize...");
    auto platform = std::make_unique<NotifyPlatform_Android>();
    platform->DefaultChannelId = NotificationChannel::DEFAULT_ID;
    platform->OnNotificationReceived.Add(this, &NotificationsManager::OnNotificationReceived);
    core = std::move(platform);
    for (const NotificationChannel& channel : channelsToRegister) channel.Init();
    serializer.emplace(Files::dataFolder() / SAVE_FILE);
    // No focus notice comes for the focus that the game starts with.
    isInForeground = Runtime::hasFocus();
    OnForegrounding();
}

// Without core, Initialized turns false, which ends CheckNotifications at its next turn and lets
// Initialize run again.
void NotificationsManager::OnDestroy() {
    core.reset();
    isInForeground = false;
}

void NotificationsManager::OnApplicationFocus(bool hasFocus) {
    if (!Initialized()) return;
    isInForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void NotificationsManager::OnApplicationQuit() {
    // A phone takes the focus away before it ends a game; a desktop window closes while it has it.
    if (Runtime::hasFocus()) OnApplicationFocus(false);
}

void NotificationsManager::OnForegrounding() {
    Debug("OnForegrounding...");
    core->OnForeground();
    if (const NotificationPtr last = core->GetLastNotification()) {
        Debug("Last Notification: {}", last->ToString());
        Analytics::SendNotificationOpen(last->IdText());
    } else {
        Debug("No last Notification...");
    }
    // The queue starts from nothing here, so a notification that was not saved and comes from no
    // automatic sample is gone after this.
    CancelAllNotifications();
    DismissAllNotifications();

    if (const auto stored = serializer->Deserialize(*core)) {
        Debug("Loaded Notification num = {}", stored->size());
        for (const NotificationPtr& notification : *stored) {
            // The file does not hold Reschedule, but only notifications that have it are saved, so
            // it is set again here. Those already due are left out.
            if (notification->DeliveryTime > LocalNow()) ScheduleNotification(notification)->Reschedule = true;
        }
    }
    // Comes after the stored ones, so a sample takes the place of a stored notification with the
    // same id.
    for (const NotificationData& sample : samplesNotifications) {
        if (sample.Type == NotificationData::TriggerType::Automatic) SendNotification(sample);
    }
    // The focus can return many times; without this each return would leave one more check
    // running.
    expiryCheck.Stop();
    expiryCheck = StartCoroutine(CheckNotifications());
}

void NotificationsManager::OnBackgrounding() {
    Debug("OnBackgrounding...");
    core->OnBackground();
    for (const NotificationPtr& notification : LastFirst(queue)) {
        // One due in 1.5 seconds is dropped, one due in exactly 2 is kept. One already scheduled
        // stays whatever its time.
        if (notification->Scheduled() || notification->DeliveryTime - LocalNow() >= MIN_NOTIFY_TIME) continue;
        Debug("Pending Notification Expired = {}", IdAndTime(*notification));
        std::erase(queue, notification);
    }

    // Must come before scheduling, since the platform's record takes the badge number along.
    const bool hasNumbered = NumberBadges();
    for (const NotificationPtr& notification : LastFirst(queue)) {
        if (notification->Scheduled()) {
            Debug("Pending Notification already Scheduled = {}", IdAndTime(*notification));
        } else {
            Debug("Schedule Notification id={}", IdAndTime(*notification));
            core->ScheduleNotification(*notification);
        }
        // The next stay in the background numbers them anew.
        if (hasNumbered) notification->BadgeNumber.reset();
    }

    // Copied after scheduling, which marks a notification as scheduled and gives it an id if it
    // had none.
    Notifications toSave = queue;
    std::erase_if(toSave, [](const NotificationPtr& queued) { return !queued->Reschedule || !queued->Scheduled(); });
    Debug("Saving Notifications num = {}", toSave.size());
    serializer->Serialize(toSave);
}

// The badge counts up as the notifications arrive, unless the game has given one a number of its own.
bool NotificationsManager::NumberBadges() {
    if (std::ranges::any_of(queue, [](const NotificationPtr& queued) { return queued->BadgeNumber.has_value(); })) {
        return false;
    }
    // With the earliest first, reminders for 18:00, 19:00 and 20:00 get 1, 2 and 3. One already
    // scheduled is passed over and uses up no number.
    std::ranges::sort(queue, {}, &INotification::DeliveryTime);
    int next = 1;
    for (const NotificationPtr& notification : queue) {
        if (!notification->Scheduled()) notification->BadgeNumber = next++;
    }
    Debug("Set badge number = {}", next);
    return true;
}

Routine NotificationsManager::CheckNotifications() {
    Debug("Start Check Notifications...");
    while (Initialized()) {
        co_await Seconds(UPDATE_DELTA_TIME);
        for (const NotificationPtr& notification : LastFirst(queue)) {
            // Erased before the event, so a listener may queue the same id anew. When nothing was
            // erased, a listener called earlier in this walk has already removed it, and no event
            // is due.
            if (notification->DeliveryTime >= LocalNow() || std::erase(queue, notification) == 0) continue;
            Debug("OnNotificationExpired = {}", notification->IdText());
            OnNotificationExpired(*notification);
        }
    }
}

// Passes a delivery on only while the game has the focus and still has that id in its queue.
void NotificationsManager::OnNotificationReceived(const INotification& delivered) {
    Debug("OnNotificationReceived: {}", delivered.ToString());
    const auto found = FindQueued(delivered.Id);
    if (!isInForeground || found == queue.end()) return;
    // Holds the notification itself, as a listener may change the queue and leave the iterator
    // dangling.
    const NotificationPtr queued = *found;
    OnNotificationResieved(*queued);
    Analytics::SendNotificationReceive(delivered.IdText());
}

void NotificationsManager::SendNotification(NotificationID id) {
    SendSample(static_cast<int>(id), EnumName(id));
}

void NotificationsManager::SendNotification(int id) {
    SendSample(id, std::to_string(id));
}

void NotificationsManager::SendSample(int id, std::string_view idText) {
    const auto sample = std::ranges::find(samplesNotifications, id, &NotificationData::Id);
    if (sample == samplesNotifications.end()) {
        return Log::Error("[Notification] Can't find notification with ID = {}", idText);
    }
    SendNotification(*sample);
}

void NotificationsManager::SendNotification(const NotificationData& data) {
    Debug("Send Notification - {}", data.ToString());
    // A manual sample is marked to survive; an automatic one is not, since OnForegrounding queues
    // it again from the sample. The badge stays empty so that NumberBadges can fill it.
    SendNotification(data.Id, data.Title, data.Body, data.GetDeliveryTime(), std::nullopt,
                     data.Type == NotificationData::TriggerType::Manual, data.ChannelID, data.SmallIcon,
                     data.LargeIcon);
}

void NotificationsManager::SendNotification(int id, std::string title, std::string body, LocalTime deliveryTime,
                                            std::optional<int> badgeNumber, bool reschedule, std::string channelId,
                                            std::string smallIcon, std::string largeIcon) {
    const NotificationPtr notification = CreateNotification();
    if (!notification) return;
    notification->Id = id;
    notification->Title = std::move(title);
    notification->Body = std::move(body);
    notification->Group = channelId.empty() ? NotificationChannel::DEFAULT_ID : std::move(channelId);
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = std::move(smallIcon);
    notification->LargeIcon = std::move(largeIcon);
    notification->Reschedule = reschedule;
    notification->BadgeNumber = badgeNumber;
    ScheduleNotification(notification);
}

NotificationPtr NotificationsManager::CreateNotification() const {
    return Initialized() ? core->CreateNotification() : nullptr;
}

// Two empty ids are equal too, so a notification without an id finds a queued one without an id.
Notifications::iterator NotificationsManager::FindQueued(std::optional<int> id) {
    return std::ranges::find(queue, id, &INotification::Id);
}

// Puts it in the queue alone; the platform gets it when the game loses the focus. The queue keeps
// the same object, so the caller may still change it through the returned pointer.
NotificationPtr NotificationsManager::ScheduleNotification(NotificationPtr notification) {
    if (!notification || !Initialized()) return nullptr;
    const auto queued = FindQueued(notification->Id);
    const bool isNew = queued == queue.end();
    Debug("{} and Schedule Notification - {}", isNew ? "Add" : "Update", IdAndTime(*notification));
    return isNew ? queue.emplace_back(notification) : (*queued = notification);
}

// Clears both places, for after OnBackgrounding a notification is with the platform and still in
// the queue.
void NotificationsManager::CancelNotification(int id) {
    if (!Initialized()) return;
    core->CancelNotification(id);
    if (const auto queued = FindQueued(id); queued != queue.end()) queue.erase(queued);
}

void NotificationsManager::CancelAllNotifications() {
    if (Initialized()) core->CancelAllScheduledNotifications();
    queue.clear();
}

void NotificationsManager::DismissNotification(int id) {
    if (Initialized()) core->DismissNotification(id);
}

void NotificationsManager::DismissAllNotifications() {
    if (Initialized()) core->DismissAllDisplayedNotifications();
}

int NotificationsManager::GetNewID() const {
    int largest = std::numeric_limits<int>::min();
    for (const NotificationData& sample : samplesNotifications) largest = std::max(largest, sample.Id);
    return largest + 1;
}

}  // namespace Golf::Services

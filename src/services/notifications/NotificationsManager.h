#pragma once

#include <chrono>

#include "engine/scene/Component.h"
#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationsSettings.h"
#include "services/notifications/Serializer.h"

namespace Golf::Services {

enum class NotificationID { DAY_ONE = 1, DAY_THREE = 2, DAY_SEVEN = 3, LIVES_REFILL = 4 };

// Reminds a player who has left. While the game has the focus the queue lives only here; when it loses the focus the
// queue goes to the platform, and on the player's return it is taken back and built anew.
class NotificationsManager final : public Engine::Component {
public:
    using INotification = Internal::INotification;
    using NotificationPtr = Internal::NotificationPtr;

    // What is due sooner than this after the player left is not worth showing.
    static constexpr std::chrono::seconds MIN_NOTIFY_TIME{2};
    static constexpr float UPDATE_DELTA_TIME = 0.5f;
    static constexpr const char* SAVE_FILE = "notifications.bin";
    static constexpr const char* SMALL_ICON_ID = Internal::NotificationData::SMALL_ICON_ID;
    static constexpr const char* LARGE_ICON_ID = Internal::NotificationData::LARGE_ICON_ID;

    static bool& IsDebug();

    Internal::NotificationsSettings vantaNotificationSettings;
    std::vector<Internal::DrawableResourceData> SmallIcons;
    std::vector<Internal::DrawableResourceData> LargeIcons;
    std::vector<Internal::NotificationChannel> channels;
    std::vector<Internal::NotificationData> samplesNotifications;

    JSON_FIELDS(vantaNotificationSettings, SmallIcons, LargeIcons, channels, samplesNotifications)

    // A queued notification arrived, or its time passed, while the game runs.
    Engine::Event<const INotification&> OnNotificationResieved;
    Engine::Event<const INotification&> OnNotificationExpired;

    bool Initialized() const { return core != nullptr; }
    bool InForeground() const { return isInForeground; }
    // No two share an id.
    const Internal::Notifications& PendingNotifications() const { return queue; }

    void Initialize(const std::vector<Internal::NotificationChannel>& channelsToRegister);

    // Before Initialize, these all do nothing and answer null.
    void SendNotification(NotificationID id);
    void SendNotification(int id);
    void SendNotification(const Internal::NotificationData& data);
    void SendNotification(int id, std::string title, std::string body, Internal::LocalTime deliveryTime,
                          std::optional<int> badgeNumber = {}, bool reschedule = false, std::string channelId = {},
                          std::string smallIcon = SMALL_ICON_ID, std::string largeIcon = LARGE_ICON_ID);
    NotificationPtr CreateNotification() const;
    // Queues it, in the place of one with the same id.
    NotificationPtr ScheduleNotification(NotificationPtr notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();

    int GetNewID() const;

    void Awake() override { Initialize(channels); }
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    Internal::Notifications::iterator FindQueued(std::optional<int> id);
    void SendSample(int id, std::string_view idText);
    void OnForegrounding();
    void OnBackgrounding();
    bool NumberBadges();
    void OnNotificationReceived(const INotification& delivered);
    Engine::Routine CheckNotifications();

    std::unique_ptr<Internal::INotifyPlatform> core;
    std::optional<Internal::Serializer> serializer;
    Internal::Notifications queue;
    Engine::RoutineHandle expiryCheck;
    bool isInForeground = false;
};

}  // namespace Golf::Services

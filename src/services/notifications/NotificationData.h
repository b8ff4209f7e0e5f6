#pragma once

#include <string>

#include "services/notifications/LocalTime.h"
#include "services/notifications/NotificationChannel.h"

namespace Golf::Services::Internal {

// The authored template of a notification.
struct NotificationData {
    // An automatic one is queued anew at every return to the game, a manual one when the game asks.
    enum class TriggerType { Manual = 0, Automatic = 1 };
    // The four numbers below are a delay, or else days ahead and a time of that day.
    enum class DeliveryType { TimeSpan = 0, SpecificTime = 2 };

    static constexpr const char* SMALL_ICON_ID = "icon_small";
    static constexpr const char* LARGE_ICON_ID = "icon_large";

    std::string Name = "Notification";
    std::string ChannelID = NotificationChannel::DEFAULT_ID;
    int Id = 0;
    std::string nameID;
    TriggerType Type = TriggerType::Manual;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string SmallIcon = SMALL_ICON_ID;
    std::string LargeIcon = LARGE_ICON_ID;
    bool Reschedule = false;
    DeliveryType deliveryType = DeliveryType::TimeSpan;
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    JSON_FIELDS(Name, ChannelID, Id, nameID, Type, Title, Body, Subtitle, SmallIcon, LargeIcon, Reschedule,
                deliveryType, Days, Hours, Minutes, Seconds)

    // Of a notification made now; a time of day may already have passed.
    LocalTime GetDeliveryTime() const;
    bool IsValid() const { return Id > 0 && !Title.empty() && Days + Hours + Minutes + Seconds > 0; }
    std::string ToString() const;

    // Turns each "U+1F600" into its character. A code that is no character stays as it is.
    static std::string EncodeEmoji(std::string_view text);
};

}  // namespace Golf::Services::Internal

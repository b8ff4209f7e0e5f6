/*
 * Holds the settings of one channel as plain values that JSON can fill, and hands them to the
 * platform's notification center. NotificationsManager calls Init on each channel it is given
 * before it rebuilds its queue, so the channels are registered before a notification is handed
 * over. A notification points to its channel through its Group, which holds the channel's Id.
 */
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"
#include "platform/notifications/NotificationCenter.h"

namespace Golf::Services::Internal {

// A kind of notification, which the player can tune as one. The enumerations have the platform's own numbers.
struct NotificationChannel {
    // Init passes these as bare integers, so renumbering a value changes what the platform is
    // told.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    static constexpr const char* DEFAULT_ID = "Default";

    std::string Id = DEFAULT_ID;
    std::string Name = DEFAULT_ID;
    std::string Description = "Default notification channel";
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;

    JSON_FIELDS(Id, Name, Description, ShowsBadge, ShowLights, Vibrates, HighPriority, Style, Privacy)

    NotificationChannel() = default;
    // Leaves style, privacy and the switches at the defaults above.
    NotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    NotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                        bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy)
        : Id(std::move(id)),
          Name(std::move(name)),
          Description(std::move(description)),
          ShowsBadge(showsBadge),
          ShowLights(showLights),
          Vibrates(vibrates),
          HighPriority(highPriority),
          Style(style),
          Privacy(privacy) {}

    // A description may be empty; an id and a name may not.
    bool IsValid() const { return !Id.empty() && !Name.empty(); }

    // Registers the channel with the platform.
    void Init() const {
        // The values go by position, and the order differs from the fields above: style comes
        // fourth and HighPriority stands before ShowsBadge.
        Platform::NotificationCenter::instance().RegisterChannel({Id, Name, Description, static_cast<int>(Style),
                                                                  HighPriority, ShowsBadge, ShowLights, Vibrates,
                                                                  static_cast<int>(Privacy)});
    }
};

}  // namespace Golf::Services::Internal

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/storage/JsonRecord.h"

namespace Platform {

struct NotificationRecord {
    static constexpr int NO_NUMBER = -1;

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;  // Unix milliseconds
    int number = NO_NUMBER;     // for the badge on the game's icon

    JSON_FIELDS(title, text, smallIcon, largeIcon, fireTime, number)
};

struct PostedNotification {
    int id = 0;
    std::string channel;
    NotificationRecord record;

    JSON_FIELDS(id, channel, record)
};

struct NotificationChannelRecord {
    static constexpr int IMPORTANCE_NONE = 0;
    static constexpr int IMPORTANCE_LOW = 2;

    std::string id;
    std::string name;
    std::string description;
    int importance = IMPORTANCE_NONE;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    int lockScreenVisibility = 0;
};

// The local-notification service: a schedule kept in the data folder, shown through the desktop's notifications for
// as long as the process lives. A simulated run shows nothing on the desktop.
class NotificationCenter final : public Engine::Component {
public:
    static NotificationCenter& instance();

    Engine::Event<const PostedNotification&> OnDelivered;

    void RegisterChannel(NotificationChannelRecord channel);
    // Replaces the scheduled one of the same id. Without an id a free one is chosen; either is answered.
    int Schedule(std::optional<int> id, std::string channel, NotificationRecord record);
    // Without an id: all.
    void Cancel(std::optional<int> id = {});
    void Dismiss(std::optional<int> id = {});

    const std::vector<PostedNotification>& scheduled() const { return schedule; }
    const std::vector<PostedNotification>& displayed() const { return tray; }

    // The player has tapped that shown notification. Only a window layer that hears of such taps calls it.
    void Tap(int id);
    // The notification whose tap brought the player here, answered once.
    std::optional<PostedNotification> TakeTapped() { return std::exchange(tapped, std::nullopt); }

    void Awake() override;
    void Update() override;

private:
    void Store() const;
    void Show(const PostedNotification& notification);

    std::map<std::string, NotificationChannelRecord> channels;
    std::vector<PostedNotification> schedule;
    std::vector<PostedNotification> tray;
    std::optional<PostedNotification> tapped;
};

}  // namespace Platform

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/notifications/DesktopNotifications.h"

namespace Platform {

// The local-notification service: a schedule kept in the data folder, shown through the desktop's notifications for
// as long as the process lives, where a click on one brings the player back. A simulated run shows nothing on the
// desktop.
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

    // The player has tapped that shown notification.
    void Tap(int id);
    // A click on that shown notification: the tap that opens the game, so its window is brought to the front. False
    // when it is no longer shown.
    bool Click(int id);
    // Brings the game's window to the front; whoever owns the window sets it.
    std::function<void()> bringToFront;

    // A test's stand-in for the desktop, or none to show nothing there.
    void UseDesktop(std::unique_ptr<DesktopNotifications> shownOn) { desktop = std::move(shownOn); }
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
    std::unique_ptr<DesktopNotifications> desktop;
};

}  // namespace Platform

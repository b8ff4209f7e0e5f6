#pragma once

#include "services/notifications/NotificationsManager.h"

namespace Golf::Services::Demo {

// Queues one of the authored notifications by hand.
class Demo final : public Engine::Component {
public:
    Engine::Handle<NotificationsManager> notificationsManager;

    void OnButton_TestNotification(int id) { notificationsManager->SendNotification(id); }
};

}  // namespace Golf::Services::Demo

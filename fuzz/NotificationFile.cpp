// The input is the file of queued notifications.
#include "engine/scene/GameObject.h"
#include "engine/storage/Files.h"
#include "fuzz/support/Sandbox.h"
#include "services/notifications/NotificationsManager.h"

void Fuzz::Try(std::string_view input) {
    using namespace Engine;
    using Golf::Services::NotificationsManager;
    Sandbox game;
    Files::Write(Files::dataFolder() / NotificationsManager::SAVE_FILE, input);
    GameObject::Create("Notifications").AddComponent<NotificationsManager>();
    game.StepFrames();
    // The end of the run schedules the queue and writes it anew.
}

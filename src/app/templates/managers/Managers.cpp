/*
 * Ties the template path of each manager to a function that puts its components on a given object.
 * Simple managers share one generic builder, while the game, loading and sound managers have their
 * own, which also connect the parts. The log-in dialog is registered here too, with its builder
 * from the loading templates.
 */
#include "app/templates/managers/Managers.h"

#include "app/flow/GameManager.h"
#include "app/flow/LoadingManager.h"
#include "app/templates/loading/LoadingScreen.h"
#include "app/templates/loading/LogInDialog.h"
#include "course/data/TracksContainer.h"
#include "engine/scene/Template.h"
#include "engine/storage/Assets.h"
#include "foundation/achievements/AchievementManager.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/sound/SoundSystem.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/cloud/FirebaseManager.h"
#include "ui/loading/DialogLogIn.h"

namespace Golf::App {
namespace {

using Services::Audio::SoundSystem;

// For a manager that needs nothing but its own file of data.
template <class Manager>
void RegisterPlain() {
    // The path comes from the class itself, so a new plain manager needs only a TEMPLATE_PATH and
    // a line in RegisterManagers.
    Resources::Register(Manager::TEMPLATE_PATH, [](GameObject& object) { object.AddComponent<Manager>(); });
}

void BuildGameManager(GameObject& object) {
    auto& game = object.AddComponent<Core::GameManager>();
    game.notifications = object.AddComponent<Services::NotificationsManager>();
    // The component has to exist by now, as the data is read straight into it.
    Assets::ReadJson("data/notifications.json", [&](const Json& json) { FromJson(json, *game.notifications); });
    game.socials = object.AddComponent<::Services::Socials::SocialManager>();
    game.appleSignIn = object.AddComponent<Platform::AppleSignIn>();
    // This points to the shared instance; the other three are components of this same object.
    game.tracksContainer = &World::TracksContainer::instance();
}

void BuildLoadingManager(GameObject& object) {
    // The screen is built first, because the manager's fields refer to its canvas, panel and
    // animator. All of them belong to the one object.
    const LoadingScreen screen = BuildLoadingScreen(object);
    auto& loading = object.AddComponent<Core::LoadingManager>();
    loading.canvas = screen.canvas;
    loading.panel = screen.panel;
    loading.animator = screen.animator;
}

void BuildSoundSystem(GameObject& object) {
    object.AddComponent<SoundSystem>();
    object.AddComponent<SoundsAndMusicHolder>();
}

}  // namespace

// Has to run before the first of these paths is asked for.
void RegisterManagers() {
    Resources::Register(Core::GameManager::TEMPLATE_PATH, BuildGameManager);
    Resources::Register(Core::LoadingManager::TEMPLATE_PATH, BuildLoadingManager);
    Resources::Register(UI::DialogLogIn::TEMPLATE_PATH, BuildLogInDialog);
    Resources::Register(SoundSystem::TEMPLATE_PATH, BuildSoundSystem);
    RegisterPlain<CurrenciesManager>();
    RegisterPlain<AchievementManager>();
    RegisterPlain<Services::GolfFirebase::FirebaseManager>();
}

}  // namespace Golf::App

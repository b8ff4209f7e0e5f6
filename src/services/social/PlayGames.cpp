#include "services/social/PlayGames.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/identity/GameService.h"
#include "platform/net/Callbacks.h"
#include "services/cloud/FirebaseManager.h"

namespace Services::Socials {

using enum AndroidPlayGamesService_STATUS;

PlayGames::PlayGames(Engine::Component& host) : host(host) {}

PlayGames::~PlayGames() {
    authentication.Stop();
}

void PlayGames::Init() {
    if (isInitialized) return;
    Golf::Services::GolfFirebase::FirebaseManager::instance().CheckAndFixDependencies(
        Platform::WhileAlive(this, [this](auto /*status*/) { CheckerForPlayServiceActivation(); }));
}

void PlayGames::Authenticate(OnResult /*callback*/) {
    // One routine at a time: a second would read the first one's answer as its own.
    if (!isInitialized || status == Working || status == Success || !host || authentication.IsRunning()) return;
    authentication = host->StartCoroutine(Authentication());
}

// Whoever authenticates reads the status: the callback is kept for the interface, and never answered.
Engine::Routine PlayGames::Authentication() {
    if (!Platform::GameService::IsActive()) {
        Log::Warning(" Play Games has no active social service or local player!");
        status = Failure;
        co_return;
    }

    // A new try has no answer yet, whatever the last one ended with.
    status = None;
    GameCenter::Authenticate([this](bool isSuccess) { status = isSuccess ? Success : Failure; });
    Log::Warning(" In Here Waiting Is Activated Play Games?!");
    while (status == None) {
        co_await Engine::Seconds(CHECK_PERIOD);
        Log::Warning(" Waiting for Play Games!");
    }
    Log::Warning(" Is Activated Play Games? : {}", EnumName(status));
}

}  // namespace Services::Socials

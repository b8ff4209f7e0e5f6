#include "services/social/PlayGames.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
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

void PlayGames::Authenticate(OnResult callback) {
    if (!isInitialized || status == Working || status == Success || !host) return;
    authentication = host->StartCoroutine(Authentication(std::move(callback)));
}

// The callback is answered too, since whoever authenticates waits for it.
Engine::Routine PlayGames::Authentication(OnResult callback) {
    if (!Platform::GameService::IsActive()) {
        Log::Warning(" Play Games has no active social service or local player!");
        status = Failure;
        if (callback) Engine::MainThread::Post(Platform::WhileAlive(this, [callback] { callback(false); }));
        co_return;
    }

    status = Working;
    GameCenter::Authenticate([this, callback](bool isSuccess) {
        status = isSuccess ? Success : Failure;
        if (callback) callback(isSuccess);
    });
    Log::Warning(" In Here Waiting Is Activated Play Games?!");
    while (status == None || status == Working) {
        co_await Engine::Seconds(CHECK_PERIOD);
        Log::Warning(" Waiting for Play Games!");
    }
    Log::Warning(" Is Activated Play Games? : {}", EnumName(status));
}

}  // namespace Services::Socials

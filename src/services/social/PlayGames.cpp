#include "services/social/PlayGames.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "platform/net/Callbacks.h"
#include "services/cloud/FirebaseManager.h"

namespace Services::Socials {

void PlayGames::Init() {
    if (isInitialized) return;
    Golf::Services::GolfFirebase::FirebaseManager::instance().CheckAndFixDependencies(
        Platform::WhileAlive(this, [this](auto /*status*/) { CheckerForPlayServiceActivation(); }));
}

void PlayGames::Authenticate(OnResult callback) {
    using enum AndroidPlayGamesService_STATUS;
    if (!isInitialized || status == Working || status == Success) return;
    status = Working;
    Log::Warning(" In Here Waiting Is Activated Play Games?!");
    GameCenter::Authenticate([this, callback = std::move(callback)](bool isSuccess) {
        status = isSuccess ? Success : Failure;
        Log::Warning(" Is Activated Play Games? : {}", EnumName(status));
        if (callback) callback(isSuccess);
    });
}

}  // namespace Services::Socials

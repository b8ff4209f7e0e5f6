#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/cloud/Credential.h"
#include "platform/identity/LocalIdentity.h"
#include "platform/net/Result.h"

// The platform's game service, played by a local identity. Answers come on the main thread, never inside the call.
namespace Platform::GameService {

// Completion from 0 to 1, by the achievement's id.
using Achievements = std::map<std::string, float>;

// Whether there is a service with a local player to authenticate.
bool IsActive();
void Authenticate(std::function<void(bool)> onDone);
// None until this run's authentication has succeeded.
const std::optional<LocalIdentity>& LocalPlayer();
// What the cloud's sign-in asks for. It fails for a player who is not authenticated.
void GetProof(Callback<GameCenterProof> onDone);

// Kept in the data folder.
void ReportProgress(const std::string& achievementId, float completion, std::function<void(bool)> onDone);
void LoadAchievements(std::function<void(const Achievements&)> onDone);

}  // namespace Platform::GameService

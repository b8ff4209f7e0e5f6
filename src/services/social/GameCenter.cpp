/*
 * Passes sign-in and achievement calls to the platform's game service and keeps a local map of
 * each achievement's completion by id.
 */
#include "services/social/GameCenter.h"

#include "engine/core/Math.h"
#include "platform/net/Callbacks.h"

namespace Services::Socials {

namespace GameService = Platform::GameService;

bool GameCenter::IsAuthenticated() const {
    return GameService::LocalPlayer().has_value();
}

void GameCenter::Authenticate(OnResult callback) {
    GameService::Authenticate(Platform::WhileAlive(this, std::move(callback)));
}

std::string GameCenter::UserName() const {
    return IsAuthenticated() ? GameService::LocalPlayer()->name : "";
}

std::string GameCenter::UserID() const {
    return IsAuthenticated() ? GameService::LocalPlayer()->id() : "";
}

void GameCenter::LoadAchievements(OnResult onLoad) {
    // The check is virtual: in PlayGames it goes by that class's own status.
    if (!IsAuthenticated()) return onLoad(false);
    GameService::LoadAchievements(Platform::WhileAlive(this, [this, onLoad](const GameService::Achievements& loaded) {
        // Merges by id: a loaded value replaces the local one, and ids that were not loaded keep
        // theirs.
        for (const auto& [id, completion] : loaded) achievements[id] = completion;
        onLoad(true);
    }));
}

void GameCenter::ReportAchievementProgress(const std::string& id, int progress, int progressMax, OnResult callback) {
    if (!IsAuthenticated()) return callback(false);
    // The map is updated before the service answers, and a failed report does not undo it.
    // Progress 3 of 4 is stored as 0.75.
    achievements[id] = Engine::InverseLerp(0, static_cast<float>(progressMax), static_cast<float>(progress));
    GameService::ReportProgress(id, achievements[id], std::move(callback));
}

}  // namespace Services::Socials

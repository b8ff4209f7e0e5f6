#pragma once

#include "engine/core/Handle.h"
#include "platform/identity/GameService.h"
#include "services/social/ISocial.h"

namespace Services::Socials {

// The game service of the platform layer.
class GameCenter : public ISocial, public Engine::Tracked {
public:
    Platform::GameService::Achievements achievements;

    void Init() override {}
    bool IsAuthenticated() const override;
    void Authenticate(OnResult callback) override;
    std::string UserName() const override;
    std::string UserID() const override;

    void LoadAchievements(OnResult onLoad) override;
    void ReportAchievementProgress(const std::string& id, int progress, int progressMax, OnResult callback) override;

    // The game keeps no leaderboards on the platform.
    void ReportLeaderBoardScore(const std::string&, std::int64_t, OnResult) override {}
    void ShowLeaderboard(const std::string&) override {}
};

}  // namespace Services::Socials

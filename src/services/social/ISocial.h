/*
 * Declares what the game asks of a platform's game service, so that SocialManager can work through
 * a pointer to whichever one it holds.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Services::Socials {

// A platform's game service.
class ISocial {
public:
    using OnResult = std::function<void(bool)>;

    // SocialManager owns its service through this type, so deleting it needs a virtual destructor.
    virtual ~ISocial() = default;

    virtual void Init() = 0;
    virtual bool IsAuthenticated() const = 0;
    // SocialManager calls Init first. The callback may stay unanswered, as in PlayGames.
    virtual void Authenticate(OnResult callback) = 0;
    // Both are empty until the player is authenticated.
    virtual std::string UserName() const = 0;
    virtual std::string UserID() const = 0;

    virtual void LoadAchievements(OnResult onLoad) = 0;
    virtual void ReportAchievementProgress(const std::string& id, int progress, int progressMax, OnResult callback) = 0;
    // GameCenter does nothing here, so its callback is not called.
    virtual void ReportLeaderBoardScore(const std::string& leaderboardId, std::int64_t score, OnResult callback) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace Services::Socials

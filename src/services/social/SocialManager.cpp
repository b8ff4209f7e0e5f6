/*
 * Signs the player in through the service it owns and, while enabled, forwards completed
 * achievements to it. Authenticate moves the status from Init through InProcess to Authorized or
 * Error. Reporting does not consult that status but asks the service itself whether the player is
 * signed in.
 */
#include "services/social/SocialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/achievements/AchievementManager.h"

namespace Services::Socials {

void SocialManager::Log(std::string_view message) {
    Log::Info("[Socials] {}", message);
}

void SocialManager::LogError(std::string_view message) {
    Log::Error("[Socials] {}", message);
}

std::string SocialManager::ReplaceBadSymbols(std::string name) {
    constexpr std::string_view FORBIDDEN = R"("<>|:*?\/)";
    // Taken as unsigned, the bytes of a UTF-8 letter are above the space and stay; as negative
    // chars they would be replaced. "a/b:c" becomes "a_b_c".
    const auto isBad = [&](unsigned char symbol) { return symbol < ' ' || FORBIDDEN.find(symbol) != FORBIDDEN.npos; };
    std::ranges::replace_if(name, isBad, '_');
    return name;
}

void SocialManager::OnEnable() {
    Golf::AchievementManager::OnComplete().Add(this, &SocialManager::OnAchivementComplete);
}

// Mirrors OnEnable, so a disabled manager reports nothing and enabling it again does not subscribe
// it twice.
void SocialManager::OnDisable() {
    Golf::AchievementManager::OnComplete().Remove(this, &SocialManager::OnAchivementComplete);
}

void SocialManager::Authenticate(ISocial::OnResult onAuth) {
    status = StatusType::Init;
    social->Init();
    status = StatusType::InProcess;
    social->Authenticate([this, onAuth = std::move(onAuth)](bool success) {
        // The status is set first, so the caller's callback already sees the outcome.
        OnAuthenticate(success);
        // The callback is empty by default, and calling an empty std::function throws.
        if (onAuth) onAuth(success);
    });
}

void SocialManager::OnAuthenticate(bool success) {
    status = success ? StatusType::Authorized : StatusType::Error;
    if (!success) return LogError("Authentication Error!");
    Log("Authentication successful!");
    Log(fmt::format("Username: {} (ID={})", UserName(), UserID()));
}

void SocialManager::OnAchivementComplete(Golf::Achievement& achievement) {
    // An achievement completed while signed out is dropped, not queued for later.
    if (!IsLoggedIn()) return;
    social->ReportAchievementProgress(achievement.StoreID(), achievement.Value(), achievement.Target(),
                                      [](bool success) {
                                          if (success) {
                                              Log("OnReportAchievement Success!");
                                          } else {
                                              LogError("OnReportAchievement Error!");
                                          }
                                      });
}

}  // namespace Services::Socials

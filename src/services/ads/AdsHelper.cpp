/*
 * Counts level starts and uses the count to pace interstitials. Once enough levels have started,
 * each further start makes sure that an ad is preloaded, and ShowInterstitialCoroutine may show it
 * and begin the count again. Both steps ask IsCanShowAd, so VIP players and those at early levels
 * get neither.
 */
#include "services/ads/AdsHelper.h"

#include "engine/core/Time.h"
#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"

namespace Services::Ads {
namespace {

using EventsCore::EventsController;
using EventsCore::EventsType;
using Golf::ProgressManager;

// In seconds. It passes even when the answer comes at once, and is not part of the timeout: with a
// `waitTimeout` of 3, the routine gives up after about 3.5 seconds.
constexpr float SHORTEST_WAIT = 0.5f;

}  // namespace

void AdsHelper::OnEnable() {
    EventsController::AddListener(EventsType::OnLevelStart, this, &AdsHelper::OnLevelStart);
}

void AdsHelper::OnDisable() {
    EventsController::RemoveListener(EventsType::OnLevelStart, this, &AdsHelper::OnLevelStart);
}

void AdsHelper::OnLevelStart(const Golf::World::LevelController&) {
    ++levelsPlayed;
    if (IsCanShowAd()) RequestInterstitial();
}

bool AdsHelper::IsCanShowAd() const {
    const auto& player = ProgressManager::playerData();
    const auto& pacing = ProgressManager::gameData().adSetting;
    if (player.IsVIP()) {
        Log::Info("[AdsHelper] Dont Showing Interstitial: VIP status");
        return false;
    }
    if (player.CurrentLevel() < pacing.SHOW_AFTER_LEVEL) {
        Log::Info("[AdsHelper] Dont Showing Interstitial: Neen to complete more levels");
        return false;
    }
    // An ad that is due stays due until the count is reset: with SHOW_PER_LEVELS at 3, it is due
    // from the third start on.
    return levelsPlayed >= pacing.SHOW_PER_LEVELS;
}

void AdsHelper::RequestInterstitial() {
    if (manager->IsReady(AdType::Interstitial)) return;
    Log::Info("[AdsHelper] Preload Interstitial");
    manager->PreLoadNextInterstitial();
}

Routine AdsHelper::ShowInterstitialCoroutine(float waitTimeout) {
    if (!IsCanShowAd()) co_return;

    // Shared, because the answer may come after this routine has given up.
    const auto result = std::make_shared<std::optional<bool>>();
    Log::Info("[AdsHelper] Show Interstitial...");
    manager->ShowAd(
        AdType::Interstitial, [result](bool wasShown) { *result = wasShown; },
        [result](const std::string&) { *result = false; });

    co_await Seconds(SHORTEST_WAIT);
    float elapsed = 0;
    while (!result->has_value() && elapsed < waitTimeout) {
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    if (elapsed >= waitTimeout) Log::Info("[AdsHelper] Showed Interstitial: timeout... ");
    Log::Info("[AdsHelper] Showed Interstitial: {} ", result->value_or(false) ? "success!!!" : "failed...");
    // The count begins again after a failure or a timeout too, so the next attempt waits for
    // another SHOW_PER_LEVELS starts.
    ResetLevelCount();
}

}  // namespace Services::Ads

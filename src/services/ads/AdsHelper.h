#pragma once

#include "foundation/singletons/Singleton.h"
#include "services/ads/AdsManager.h"

namespace Golf::World {
class LevelController;
}

namespace Services::Ads {

// Owns the ads manager for the whole run, and decides when an interstitial is due.
class AdsHelper final : public ::Utilites::SingletonSelfCreator<AdsHelper> {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Managers/AdsManager";

    bool IsCanShowAd() const;
    // Preloads one, unless one is ready.
    void RequestInterstitial();
    // Shows an interstitial when one is due. It ends once the ad is up or has failed, or after that many seconds
    // more; it never waits for the ad to be closed.
    Routine ShowInterstitialCoroutine(float waitTimeout);
    void OnLevelStart(const Golf::World::LevelController&);
    void ResetLevelCount() { levelsPlayed = 0; }

    void OnEnable() override;
    void OnDisable() override;

    Handle<AdsManager> manager;

private:
    std::string prefabPath() const override { return TEMPLATE_PATH; }

    int levelsPlayed = 0;  // since the last interstitial
};

}  // namespace Services::Ads

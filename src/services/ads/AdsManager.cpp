/*
 * Routes ad requests by type: interstitials and rewarded videos each go to a placement of their
 * own, and a banner to one provider drawn at random. Providers are set up first, then Init starts
 * them one after another, and the preloads that were asked for follow once all are ready. States
 * reported for the two video types come in through the Invoke methods, which settle the placement
 * and then pass the state on. Code that waits does so in coroutines, so calls such as Init return
 * before the work is finished.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/PerRun.h"
#include "platform/net/Reachability.h"

namespace Services::Ads {
namespace {

constexpr std::string_view BANNER_NOT_SUPPORTED = "Ad Type not supported!Use ShowBannerAD() method instead!";
constexpr std::string_view NO_BANNER = "Banned ad is not initialized!";

struct DebugSwitch {
    bool isOn = false;
};

// Errors and warnings also appear only while the debug switch is on.
void WriteDebugLine(Log::Level level, std::string_view message) {
    if (AdsManager::IsDebug()) Log::Write(level, fmt::format("[AdsManager] {}", message));
}

}  // namespace

void AdsManager::Start() {
    // Without AutoStart, nothing begins until Init is called or OnInternerConnection reports a
    // connection.
    if (!settings.AutoStart) return;
    SetupProviders(settings);
    Init(settings.PreloadInterstitial, settings.PreloadRewardedVideo);
}

void AdsManager::ShowAd(AdType type, ShowCallback OnShow, FailCallback OnFail) {
    requestedType = type;
    switch (type) {
        case AdType::Interstitial: return interstitials.Show(std::move(OnShow), std::move(OnFail));
        case AdType::RewardedVideo: return rewardedVideos.Show(std::move(OnShow), std::move(OnFail));
        // A banner needs a position and a size, which this call does not carry, so it is answered
        // as a failure.
        case AdType::Banner:
            LogWarning(BANNER_NOT_SUPPORTED);
            if (OnFail) OnFail(std::string(BANNER_NOT_SUPPORTED));
            return;
        case AdType::Test: break;
    }
    // A test ad involves no provider and reports success at once.
    LogWarning("Test AD!");
    if (OnShow) OnShow(true);
}

void AdsManager::PreLoadAd(AdType type) {
    if (IsReady(type)) return;
    if (type == AdType::Interstitial) PreLoadNextInterstitial();
    if (type == AdType::RewardedVideo) PreLoadNextRewardedVideo();
    // A preloaded banner gets a fixed layout at the bottom, and nobody is told of the result. The
    // type Test matches none of these lines, so nothing is loaded for it.
    if (type == AdType::Banner) StartCoroutine(SetUpBanner(BannerPositon::BOTTOM, BannerSize::BANNER, 0, 0, {}));
}

bool AdsManager::IsReady(AdType type) const {
    if (const VideoPlacement* placement = PlacementOf(type)) return placement->IsReady();
    const AdState state = GetState(type);
    // Only Banner and Test get this far. A banner on screen counts as ready, which keeps PreLoadAd
    // from setting up another one.
    return state == AdState::Ready || state == AdState::Showing;
}

AdState AdsManager::GetState(AdType type) const {
    if (const VideoPlacement* placement = PlacementOf(type)) return placement->state();
    return type == AdType::Banner && banner ? banner->GetStateBanner() : AdState::None;
}

Provider AdsManager::GetProviderType(AdType type) const {
    if (type == AdType::Banner && banner) return banner->This().provider();
    const VideoPlacement* placement = PlacementOf(type);
    return placement && placement->chosen() ? placement->chosen()->provider() : Provider::None;
}

void AdsManager::ShowBannerAD(BannerPositon position, BannerSize size, int width, int height, ShowCallback OnShow) {
    // The layout is used only while there is no banner yet; an existing one is shown with the
    // layout that it already has.
    if (!banner) {
        LogWarning(NO_BANNER);
        StartCoroutine(SetUpBanner(position, size, width, height, std::move(OnShow)));
        return;
    }
    banner->ShowBanner();
    if (OnShow) OnShow(GetState(AdType::Banner) == AdState::Showing);
}

void AdsManager::HideBannerAD() {
    banner ? banner->HideBanner() : LogWarning(NO_BANNER);
}

Routine AdsManager::SetUpBanner(BannerPositon position, BannerSize size, int width, int height, ShowCallback OnShow) {
    if (AdProviderBase* drawn = nullptr; ListOf<IBannerAd>().GetRandom(drawn)) {
        // The draw yields the provider's base class, and the cast reaches the banner interface of
        // the same object. The object still belongs to `providers`.
        banner = dynamic_cast<IBannerAd*>(drawn);
        banner->InitBanner(position, size, width, height);
        while (GetState(AdType::Banner) == AdState::Loading) co_await NextPoll();
    } else {
        LogWarning("Can find provider with Banned ad!");
    }
    // Called whether or not a provider was found; without a banner the state is None, so the
    // answer is false.
    if (OnShow) OnShow(GetState(AdType::Banner) == AdState::Showing);
}

void AdsManager::Init(bool preloadInterstitial, bool preloadRewarded) {
    // Stored before the checks, so that an Init without a connection is remembered:
    // OnInternerConnection later repeats it with the same wishes. A call during initialisation can
    // likewise still change what is preloaded at its end.
    wantsInterstitial = preloadInterstitial;
    wantsRewarded = preloadRewarded;
    if (!IsConnectedToInternet()) return LogError("No Internet Connection");
    if (initialized) return LogWarning("Already Initialized!");
    if (initializing) return LogWarning("Already Initializing...");
    StartCoroutine(InitializeProviders());
}

Routine AdsManager::InitializeProviders() {
    // Must come before `initializing` is set, since SetupCustomProviders refuses to change the
    // list from then on.
    if (providers.empty()) SetupProviders(settings);
    initializing = true;
    for (const auto& provider : providers) {
        provider->Initialize();
        // Each provider gets at least one poll before it is asked, and the next one starts only
        // when this one is ready.
        do {
            co_await NextPoll();
        } while (!provider->IsInialized());
    }
    initializing = false;
    initialized = true;

    // Preloading waits until here so that every provider in the list can take part.
    if (wantsInterstitial) PreLoadAd(AdType::Interstitial);
    if (wantsRewarded) PreLoadAd(AdType::RewardedVideo);
}

void AdsManager::OnInternerConnection(bool isConnected) {
    Log(fmt::format("OnInternerConnection : {}", Log::Bool(isConnected)));
    // Connections that come back after a completed start change nothing.
    if (isConnected && !initialized) Init(wantsInterstitial, wantsRewarded);
}

void AdsManager::SetupProviders(const AdsSettings& newSettings) {
    std::vector<std::unique_ptr<AdProviderBase>> made;
    for (const AdsSettings::ProviderData& entry : newSettings.providers) {
        if (entry.isValid()) made.push_back(entry.GetNewProviderInstance(*this));
    }
    SetupCustomProviders(std::move(made));
}

void AdsManager::SetupCustomProviders(std::vector<std::unique_ptr<AdProviderBase>> customProviders) {
    if (initialized || initializing) return LogWarning("Can't setup new Providers! Already initialized...");
    // The banner points into one of the providers that the next line destroys.
    banner = nullptr;
    providers.clear();
    for (auto& provider : customProviders) {
        // Null entries are skipped, and the first provider of each kind wins: of two AdMob
        // entries, the second is dropped.
        if (provider && !FindProvider(provider->provider())) providers.push_back(std::move(provider));
    }
}

void AdsManager::SetProviderProbability(Provider provider, float probability) {
    // A provider that is not in the list is ignored, so probabilities have to be set after the
    // providers are.
    if (AdProviderBase* found = FindProvider(provider)) found->SetProbability(probability);
}

void AdsManager::UpdateProbabilities() {
    interstitials.UpdateProbability();
    rewardedVideos.UpdateProbability();
}

void AdsManager::InvokeOnInterstitial(AdState state) {
    // Settled first, so that whoever hears of the state finds the placement already informed.
    interstitials.Settle(state);
    OnInterstitialState(state);
}

void AdsManager::InvokeOnRewardedVideo(AdState state) {
    rewardedVideos.Settle(state);
    OnRewardedState(state);
}

AdProviderBase* AdsManager::FindProvider(Provider kind) const {
    for (const auto& provider : providers) {
        if (provider->provider() == kind) return provider.get();
    }
    return nullptr;
}

// Null for Banner and Test, which tells the callers to look at the banner instead.
const VideoPlacement* AdsManager::PlacementOf(AdType type) const {
    if (type == AdType::Interstitial) return &interstitials;
    return type == AdType::RewardedVideo ? &rewardedVideos : nullptr;
}

bool AdsManager::IsConnectedToInternet() {
    return Platform::Reachability::IsReachable();
}

// Returns a reference, so the same call reads the switch and sets it, as in IsDebug() = true.
bool& AdsManager::IsDebug() {
    return PerRun<DebugSwitch>().isOn;
}

void AdsManager::Log(std::string_view message) {
    WriteDebugLine(Log::Level::Info, message);
}

void AdsManager::LogWarning(std::string_view message) {
    WriteDebugLine(Log::Level::Warning, message);
}

void AdsManager::LogError(std::string_view message) {
    WriteDebugLine(Log::Level::Error, message);
}

}  // namespace Services::Ads

/*
 * Polls the ads manager once a frame and turns its state into text and into which buttons can be
 * pressed. Awake finds the manager that OnEnable then subscribes to, and OnDisable drops those
 * listeners again. Presses go straight to the manager; a video's outcome comes back later through
 * the callbacks that Show passes along, and ends up in the result line.
 */
#include "ui/testscreens/AdsDemo.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "platform/net/Callbacks.h"

namespace Services::Ads {
namespace {

constexpr std::string_view GREEN = "#8BE847";
constexpr std::string_view RED = "#FF8577";

}  // namespace

void Demo::Awake() {
    AdsManager::IsDebug() = true;
    if (!manager) manager = FindComponent<AdsManager>();
}

void Demo::OnEnable() {
    if (!manager) return;
    manager->OnInterstitialState.Add(
        this, [](AdState state) { Log::Warning("[DEMO] Interstitial state: {}", ToString(state)); });
    manager->OnRewardedState.Add(this,
                                 [](AdState state) { Log::Warning("[DEMO] Rewarded state: {}", ToString(state)); });
}

// Listeners are keyed by this, so RemoveAll takes off what OnEnable added; without it, each
// disable and enable would add another pair.
void Demo::OnDisable() {
    if (!manager) return;
    manager->OnInterstitialState.RemoveAll(this);
    manager->OnRewardedState.RemoveAll(this);
}

void Demo::Update() {
    using enum AdState;
    if (!manager) return;
    status->SetText(fmt::format("<b>INIT:</b>\n{}\n", Log::Bool(manager->isInitialized())));
    statusBanner->SetText(StatusOf("BANNER", AdType::Banner));
    statusInt->SetText(StatusOf("INTERSTITIAL", AdType::Interstitial));
    statusRew->SetText(StatusOf("REWARDED", AdType::RewardedVideo));

    const AdState banner = manager->GetState(AdType::Banner);
    buttonInit->SetInteractable(!manager->isInitialized());
    // The comparison leans on the order of AdState's enumerators: whatever lies from Loading to
    // Finished blocks a new load, so a state inserted there changes this button.
    buttonLoadBanner->SetInteractable(banner < Loading || banner > Finished);
    buttonShowBanner->SetInteractable(banner == Ready || banner == Showing || banner == Finished);
    buttonShowBannerText->SetText(banner == Showing ? "Hide" : "Show");
    UpdateVideoButtons(AdType::Interstitial, *buttonLoadInt, *buttonShowInt);
    UpdateVideoButtons(AdType::RewardedVideo, *buttonLoadRew, *buttonShowRew);
}

std::string Demo::StatusOf(std::string_view heading, AdType type) const {
    return fmt::format("<b>{}:</b>\n{} ({})", heading, ToString(manager->GetProviderType(type)),
                       ToString(manager->GetState(type)));
}

void Demo::UpdateVideoButtons(AdType type, Button& load, Button& show) const {
    const AdState state = manager->GetState(type);
    load.SetInteractable(state != AdState::Ready);
    show.SetInteractable(state != AdState::Loading && state != AdState::Showing);
}

void Demo::ShowBanner() {
    // LoadBanner also shows, since it calls ShowBannerAD, so one button can serve as a toggle:
    // Showing hides, every other state requests the banner.
    manager->GetState(AdType::Banner) == AdState::Showing ? manager->HideBannerAD() : LoadBanner();
}

void Demo::Show(AdType type) {
    const auto onShow = [this, type](bool isWatched) {
        Log::Warning("[DEMO] Showed {} ? {}", EnumName(type), Log::Bool(isWatched));
        ShowResult(type, GREEN, "Showed!");
    };
    const auto onFail = [this, type](const std::string& reason) {
        Log::Error("[DEMO] Showed {} Failed! {}", EnumName(type), reason);
        ShowResult(type, RED, "Fail!");
    };
    // The ad may end after this screen is gone, and both lambdas use this, hence the WhileAlive
    // wrappers.
    manager->ShowAd(type, Platform::WhileAlive(this, onShow), Platform::WhileAlive(this, onFail));
}

void Demo::ShowResult(AdType type, std::string_view color, std::string_view outcome) {
    result->SetText(fmt::format("<color={}>{} {} {}</color>", color, ToString(manager->GetProviderType(type)),
                                EnumName(type), outcome));
}

}  // namespace Services::Ads

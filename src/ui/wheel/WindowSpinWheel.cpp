/*
 * Runs the wheel: a press, or a watched video, starts Spin, which draws the gift first, plays the
 * animation to match it, pays, and restarts the free countdown. The spinning flag guards the whole
 * course, since presses, Close and the refresh in Update all check it. Between spins Update keeps
 * either the free or the video button on show.
 */
#include "ui/wheel/WindowSpinWheel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Localization.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/timers/GameTimers.h"
#include "services/ads/AdsHelper.h"
#include "ui/windows/WindowsManager.h"

namespace Golf::UI {
namespace {

constexpr float WIN_TIME = 0.5f;

}  // namespace

// Seconds until the stored moment, negative once it has passed: a stored 1090 gives 90 at second
// 1000, and -10 at 1100.
std::int64_t WindowSpinWheel::TimeLeft() {
    return ProgressManager::playerData().Gifts.FreeSpinTime - Core::GameTimers::GetNowTimestampSeconds();
}

std::string WindowSpinWheel::TimeLeftLabel() {
    if (IsFreeSpin()) return {};
    return Localization::Text(
        "label_free_in", Core::GameTimers::SecondsToHHMMSS(static_cast<int>(std::max<std::int64_t>(TimeLeft(), 0))));
}

void WindowSpinWheel::UpdateUI() {
    const std::vector<Reward>& rewards = ProgressManager::gameData().rewards.FREE_SPIN_REWARDS;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        // A sector that the settings leave out is blank, and has no weight.
        gifts[i]->SetReward(i < rewards.size() ? rewards[i] : Reward());
        gifts[i]->gameObject().SetActive(i < rewards.size());
    }
    SetFreeSpinUI(IsFreeSpin());
}

// The countdown can end while the window is open, so this polls; during a spin it would bring back
// the buttons that SetSpinningUI hid.
void WindowSpinWheel::Update() {
    if (!spinning) SetFreeSpinUI(IsFreeSpin());
}

void WindowSpinWheel::Close() {
    if (!spinning) WindowPopUp::Close();
}

void WindowSpinWheel::SetFreeSpinUI(bool isShow) {
    timer->SetText(isShow ? "" : TimeLeftLabel());
    buttonSpinFree->gameObject().SetActive(isShow);
    buttonSpinADs->gameObject().SetActive(!isShow);
}

void WindowSpinWheel::SetSpinningUI(bool isSpinning) {
    spinning = isSpinning;
    if (!spinning) return SetFreeSpinUI(IsFreeSpin());
    timer->SetText("");
    buttonSpinFree->gameObject().SetActive(false);
    buttonSpinADs->gameObject().SetActive(false);
}

void WindowSpinWheel::OnClickSpin() {
    // A spin begun as the window fades would end with it, and leave a wheel that never closes again.
    if (IsVisible && !spinning) StartCoroutine(Spin());
}

void WindowSpinWheel::OnClickAdSpin() {
    if (!IsVisible || spinning) return;
    windows().windowWait->Open();
    // A handle instead of a bare this, so a window destroyed during the video is skipped. Failure
    // ends here too, as unwatched, so that the wait window closes either way.
    const auto onEnded = [self = Handle(this)](bool wasWatched) {
        if (self) self->OnVideoEnded(wasWatched);
    };
    ::Services::Ads::AdsHelper::instance().manager->ShowAd(::Services::Ads::AdType::RewardedVideo, onEnded,
                                                           [onEnded](const std::string&) { onEnded(false); });
}

void WindowSpinWheel::OnVideoEnded(bool wasWatched) {
    windows().windowWait->Close();
    if (wasWatched) OnClickSpin();
}

// Weighted draw; the weights need no fixed total. With 10, 30 and 60, a draw of 35 exceeds the
// first sum, 10, and stops at the second, 40.
ItemSpinGift& WindowSpinWheel::GetRandomGift() const {
    float total = 0;
    for (const ItemSpinGift* gift : gifts) total += gift->reward.Probability;
    const float drawn = Random::Range(0.f, total);
    float sum = 0;
    for (ItemSpinGift* gift : gifts) {
        sum += gift->reward.Probability;
        if (sum >= drawn) return *gift;
    }
    return *gifts.at(0);
}

Routine WindowSpinWheel::Spin() {
    const Handle<ItemSpinGift> gift = GetRandomGift();
    animatorSpinWheel->SetTrigger("Spin");
    SetSpinningUI(true);
    Log::Info("[SPIN WHEEL] Start spinning.. (Gift: {} {})", gift->reward.Value, EnumName(gift->reward.Type));
    co_await Seconds(SPIN_TIME);

    // Turning by the negated offset brings the gift's sector to the top: one at 90 degrees
    // anticlockwise needs -90.
    rectWheelOffset->transform().SetLocalEulerAngles({0, 0, -gift->offset});
    animatorSpinWheel->SetTrigger(fmt::format("Stop{}", Random::Range(1, STOP_CLIPS + 1)));
    Log::Info("[SPIN WHEEL] Stop spinning.. ");
    co_await Seconds(STOP_TIME);

    gift->animator->SetTrigger("Win");
    co_await Seconds(WIN_TIME);

    CurrenciesManager::instance().AddReward(gift->reward, true, gift->icon->transform().position());
    // Has to come before SetSpinningUI(false), which asks IsFreeSpin which button to show. With
    // FREE_SPIN_TIME 3600 at second 1000, the next is due at 4600.
    if (IsFreeSpin()) {
        ProgressManager::playerData().Gifts.FreeSpinTime =
            Core::GameTimers::GetNowTimestampSeconds() + ProgressManager::gameData().rewards.FREE_SPIN_TIME;
        ProgressManager::SaveGifts();
    }
    SetSpinningUI(false);
}

}  // namespace Golf::UI

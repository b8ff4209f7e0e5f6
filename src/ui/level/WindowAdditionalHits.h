#pragma once

#include "course/level/LevelData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ads/WindowVideoOffer.h"

namespace Golf::UI {

// The offer made when the hits run out: more for coins, as often as the player can pay, and once for a video.
class WindowAdditionalHits final : public WindowVideoOffer {
public:
    static constexpr int HITS_AMOUNT = 3;
    static constexpr int HITS_FREE_AMOUNT = 1;

    using WindowPopUp::Open;
    void Open(const World::LevelData& level);
    void UpdateUI() override;

    void OnPressBuy();
    void OnPressFree();
    // Giving up.
    void Lose();
    void PlayOn(int additionalHits);
    void ReserHits() { freeHitsUsed = false; }

    bool CanBuyMoreHits() const;
    // Nothing is left to offer.
    bool IsAdditionalHitsUsed() const { return freeHitsUsed && !CanBuyMoreHits(); }

    CurrencyPrice price;  // of HITS_AMOUNT hits
    const World::LevelData* data = nullptr;
    Handle<Text> textTitle;
    Handle<Text> textHits;
    Handle<Text> textPrice;
    Handle<Text> textFreeHits;
    Handle<Button> buttinBuy;
    Handle<Button> buttinFree;

private:
    Routine LockGivingUp();

    bool isLockedLose = false;
    bool freeHitsUsed = false;
};

}  // namespace Golf::UI

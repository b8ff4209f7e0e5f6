/*
 * Looks up the look of a reward's type and fills in whichever parts are present. A type the
 * manager doesn't list falls back to a default RewardData.
 */
#include "ui/shop/ItemReward.h"

#include "engine/core/Format.h"
#include "foundation/economy/CurrenciesManager.h"

namespace Golf::UI {

void ItemReward::SetReward(const Reward& shown) {
    reward = shown;
    UpdateUI();
}

void ItemReward::UpdateUI() {
    const auto& kinds = CurrenciesManager::instance().rewards();
    const RewardData data = kinds.contains(reward.Type) ? kinds.at(reward.Type) : RewardData();
    if (icon) icon->sprite = data.icon;
    if (shadow) {
        shadow->sprite = data.shadow;
        // A kind without a shadow hides the object rather than showing an empty image.
        shadow->gameObject().SetActive(!data.shadow.empty());
    }
    if (amount) {
        // With the default format a value of 50 reads "+50".
        amount->SetText(Format(textFormat, reward.Value));
        amount->gameObject().SetActive(showText);
    }
}

}  // namespace Golf::UI

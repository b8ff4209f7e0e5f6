#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/economy/Reward.h"

namespace Golf::UI {

// A reward's icon with its amount. Each of the three parts is optional.
class ItemReward : public Component {
public:
    Handle<Image> icon;
    Handle<Image> shadow;
    Handle<Text> amount;
    std::string textFormat = "+{0}";
    bool showText = true;
    Reward reward;

    virtual void SetReward(const Reward& shown);
    virtual void UpdateUI();
};

}  // namespace Golf::UI

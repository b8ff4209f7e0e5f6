#pragma once

#include <optional>
#include <vector>

#include "course/items/pickups/GiftInside.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Shows what a gift box held. However the window is closed, closing it grants the gift, once.
class WindowGift final : public WindowPopUp {
public:
    void SetGift(World::GiftInside inside);
    void Close() override;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<World::GiftInside> gift;
    std::vector<Sprite> allSprite;  // by gift type
    Handle<Image> icon;
    Handle<Text> text;

private:
    void Grant(const World::GiftInside& inside) const;
};

}  // namespace Golf::UI

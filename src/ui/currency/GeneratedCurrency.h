#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/economy/CurrencyPrice.h"

namespace Golf::UI {

// One icon in flight with its signed amount. It destroys itself on arrival.
class GeneratedCurrency final : public Component {
public:
    static constexpr float FLIGHT_TIME = 1.5f;  // seconds from where it was earned to the counter

    // Between two world points; a fading icon stands for something spent.
    void StartMove(CurrencyPrice carried, Vec3 start, Vec3 end, bool isFade);
    void SetPosition(Vec3 local);
    void OnCompleteMove();

    const CurrencyPrice& Reward() const { return reward; }

    bool isMoving = false;
    Handle<Animator> animator;  // "Fade"
    Handle<Image> shadow;
    Handle<Image> icon;
    Handle<Image> glow;
    Handle<Text> text;
    Event<GeneratedCurrency&> OnComplete;

private:
    std::string TweenName(std::string_view kind) const;

    CurrencyPrice reward;
};

}  // namespace Golf::UI

/*
 * Flies one currency icon between two points and reports its arrival. StartMove sets up a growing
 * tween and a moving one, and the latter calls SetPosition on the way and OnCompleteMove at the
 * end. OnCompleteMove may also be called early to land the icon at once.
 */
#include "ui/currency/GeneratedCurrency.h"

#include "engine/motion/Tween.h"

namespace Golf::UI {
namespace {

constexpr float GROW_TIME = 0.3f;
constexpr Vec3 IN_FRONT{0, 0, -0.5f};

}  // namespace

void GeneratedCurrency::StartMove(CurrencyPrice carried, Vec3 start, Vec3 end, bool isFade) {
    isMoving = true;
    reward = carried;
    transform().SetPosition(start);
    if (isFade) animator->SetTrigger("Fade");
    // A negative amount brings its own sign: 5 reads +5 and -5 reads -5.
    text->SetText(fmt::format("{}{}", reward.Value > 0 ? "+" : "", reward.Value));

    // The path is in the parent's space, so the icon follows if the parent moves.
    const Transform& space = gameObject().parent()->transform();
    Tween::ScaleFrom(gameObject(), Vec3(0), GROW_TIME).Named(TweenName("scale")).Eased(Ease::OutBack);
    Tween::Value(gameObject(), space.InverseTransformPoint(start), space.InverseTransformPoint(end), FLIGHT_TIME,
                 [this](Vec3 local) { SetPosition(local); })
        .Named(TweenName("move"))
        .Eased(Ease::InBack)
        .OnComplete([this] { OnCompleteMove(); });
}

void GeneratedCurrency::SetPosition(Vec3 local) {
    transform().SetLocalPosition(local + IN_FRONT);
}

void GeneratedCurrency::OnCompleteMove() {
    isMoving = false;
    // Listeners get a reference to this icon, so they run before it is destroyed.
    OnComplete(*this);
    DestroyImmediate(gameObject());  // its tweens end with it
}

std::string GeneratedCurrency::TweenName(std::string_view kind) const {
    return fmt::format("GeneratedCurrency_{}_{}", kind, gameObject().instanceId());
}

}  // namespace Golf::UI

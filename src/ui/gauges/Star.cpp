/*
 * Switches a star's picture on and off, and on each change to visible grows it from nothing, with
 * an optional sound.
 */
#include "ui/gauges/Star.h"

#include "engine/motion/Tween.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::UI {
namespace {

constexpr float POP_TIME = 1;

}  // namespace

void Star::Start() {
    // SetIsVisible skips an unchanged state, so a star that was never earned gets its picture
    // hidden here.
    icon->gameObject().SetActive(isVisible);
}

void Star::SetIsVisible(bool visible) {
    // Setting the same state again must not replay the pop or the sound.
    if (visible == isVisible) return;
    isVisible = visible;
    GameObject& picture = icon->gameObject();
    picture.SetActive(visible);
    if (!visible) return;

    const std::string tweenName = fmt::format("star_{}", gameObject().instanceId());
    Tween::Stop(picture, tweenName);
    picture.transform().SetLocalScale(0);
    Tween::ScaleTo(picture, Vec3(1), POP_TIME).Named(tweenName).Eased(Ease::OutElastic);
    if (isSound) SoundsAndMusicHolder::instance().PlaySound(SoundIds::addStar);
}

}  // namespace Golf::UI

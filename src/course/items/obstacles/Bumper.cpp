#include "course/items/obstacles/Bumper.h"

#include "course/art/Effects.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collision.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

// A ball that only leans on the obstacle gets no answer.
constexpr float SOFTEST_HIT = 0.3f;

}  // namespace

void Bumper::OnCollisionEnter(const Collision& collision) {
    if (collision.closingSpeed < SOFTEST_HIT) return;
    if (animator) animator->SetTrigger(HIT_TRIGGER);
    Art::PlayEffect(Art::Effect::Puff, collision.point);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::boundsHit);
}

}  // namespace Golf::World

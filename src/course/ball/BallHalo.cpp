/*
 * Show enables the sprite before it sets the animator's flag, Hide clears only the flag so that
 * the fade stays visible, and OnHide also disables the sprite.
 */
#include "course/ball/BallHalo.h"

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace Golf::World {

void BallHalo::Awake() {
    animator = GetComponent<Animator>();
    renderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    OnHide();
}

void BallHalo::Show() {
    renderer->SetEnabled(true);
    animator->SetBool(IS_SHOWING, true);
}

void BallHalo::Hide() {
    animator->SetBool(IS_SHOWING, false);
}

void BallHalo::OnHide() {
    renderer->SetEnabled(false);
    Hide();
}

}  // namespace Golf::World

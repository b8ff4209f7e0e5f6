#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// The thumbs with which the player rates a level just won.
class PanelLikes final : public Component {
public:
    void Show();
    void HideAnimated();
    void Hide();

    Handle<Animator> animator;  // "Show" and "Hide"
    Handle<Button> buttonLike;
    Handle<Button> buttonUnLike;

private:
    void SetInteractable(bool interactable);
};

}  // namespace Golf::UI

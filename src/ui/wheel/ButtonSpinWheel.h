#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// The map's button for the wheel: it counts down to the next free spin, then shines and shakes.
class ButtonSpinWheel final : public Component {
public:
    Handle<Text> timer;
    Handle<Animator> animatorButton;  // bool "Shake"
    Handle<GameObject> animatorShine;

    void SetFreeSpin(bool isFree);

    void Start() override { SetFreeSpin(false); }
    void Update() override;

private:
    bool isFreeSpin = false;
    std::int64_t shownSeconds = 0;
};

}  // namespace Golf::UI

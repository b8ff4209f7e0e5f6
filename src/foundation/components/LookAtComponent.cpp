/*
 * Copies the target's rotation when LookAtCamera is set and otherwise aims at its position; the
 * camera is looked up only in Start().
 */
#include "foundation/components/LookAtComponent.h"

#include "engine/render/Camera.h"

namespace Utilites {

void LookAtComponent::Start() {
    if (LookAtCamera && !target && Camera::main()) target = Camera::main()->gameObject();
}

void LookAtComponent::Update() {
    if (!target) return;
    if (LookAtCamera) {
        transform().SetRotation(target->transform().rotation());
    } else {
        transform().LookAt(target->transform().position());
    }
}

}  // namespace Utilites

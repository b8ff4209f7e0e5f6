/*
 * The main label registers itself in a slot shared for the run, and the others compare their
 * distance to it on each update.
 */
#include "foundation/components/LabelsOverlapping.h"

#include "engine/core/PerRun.h"

using namespace Engine;

namespace {

Handle<LabelsOverlapping>& MainLabel() {
    return PerRun<Handle<LabelsOverlapping>>();
}

}  // namespace

void LabelsOverlapping::Start() {
    if (IsMainLabel) MainLabel() = this;
}

void LabelsOverlapping::OnDisable() {
    // Another label may have taken the slot since, and must keep it.
    if (MainLabel().get() == this) MainLabel() = nullptr;
}

void LabelsOverlapping::Update() {
    if (IsMainLabel || !MainLabel() || !text) return;
    text->SetEnabled(glm::distance(transform().position(), MainLabel()->transform().position()) >= minDistance);
}

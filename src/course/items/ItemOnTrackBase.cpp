/*
 * Keeps an item's record, its transform and its generated body in step. New data places the item
 * and rebuilds the body only where the settings call for it.
 */
#include "course/items/ItemOnTrackBase.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "foundation/utilities/TransformExtension.h"

namespace Golf::World {

void ItemOnTrackBase::SetData(const ItemOnTrackData& record) {
    // Copying the placement first leaves only settings to differ in the comparison below, so
    // merely moving an item does not rebuild its body.
    data.transform = record.transform;
    const bool hasNewSettings = data != record;
    data = record;
    TransformExtension::FromStruct(transform(), data.transform);
    if (hasNewSettings || !body) Reassemble();
}

std::vector<Renderer*> ItemOnTrackBase::renderers() const {
    return gameObject().GetComponentsInChildren<Renderer>(true);
}

Collider* ItemOnTrackBase::collider() const {
    return gameObject().GetComponentInChildren<Collider>(true);
}

void ItemOnTrackBase::Awake() {
    // SetData may already have built the body.
    if (!body) Reassemble();
}

void ItemOnTrackBase::Reassemble() {
    if (!assemble) return;
    if (body) DestroyImmediate(*body);
    Build([this] {
        body = gameObject().AddChild("Body");
        assemble(*body);
    });
}

void ItemOnTrackBase::SetOffset(int axis, float value) {
    // The record takes the new value here; when it held that value already, the transform is left
    // untouched.
    if (std::exchange(data.transform.localPosition[axis], value) == value) return;
    Vec3 position = transform().localPosition();
    position[axis] = value;
    transform().SetLocalPosition(position);
}

std::string ItemOnTrackBase::ParentName() const {
    return gameObject().parent() ? gameObject().parent()->name : "";
}

}  // namespace Golf::World

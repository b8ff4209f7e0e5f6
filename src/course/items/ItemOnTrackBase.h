#pragma once

#include <functional>
#include <vector>

#include "course/data/ItemOnTrackData.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Renderer;
}

namespace Golf::World {

class TrackPartBase;

// Anything that stands on a course: a pick-up, an obstacle, the hole or a decoration.
class ItemOnTrackBase : public Component {
public:
    ItemOnTrackData data;
    Handle<TrackPartBase> parentPart;

    // A template's recipe for whatever depends on the record's settings. It fills a child of the item, which is made
    // anew whenever those change.
    std::function<void(GameObject& body)> assemble;

    const std::string& id() const { return data.id; }
    // The record, refreshed with the item's present placement.
    ItemOnTrackData& Data() { return data.UpdateFromItem(*this); }
    // Takes the record's placement and settings.
    void SetData(const ItemOnTrackData& record);

    // The stored local position.
    float offsetX() const { return data.transform.localPosition.x; }
    float offsetY() const { return data.transform.localPosition.y; }
    float offsetZ() const { return data.transform.localPosition.z; }
    void SetOffsetX(float value) { SetOffset(0, value); }
    void SetOffsetY(float value) { SetOffset(1, value); }
    void SetOffsetZ(float value) { SetOffset(2, value); }

    // Of the object and its descendants, inactive ones included.
    std::vector<Renderer*> renderers() const;
    Collider* collider() const;

    // The part under the item, or the course around it, has changed.
    virtual void OnUpdatePart() {}

    void Awake() override;

protected:
    void Reassemble();
    // Tells in the log where the item stands.
    std::string ParentName() const;

    // The other items of type T on the course that share this one's link; an empty link is a link like any other.
    template <class T>
    std::vector<T*> FindLinked() const {
        std::vector<T*> linked = gameObject().root().template GetComponentsInChildren<T>(true);
        std::erase_if(linked,
                      [&](const ItemOnTrackBase* item) { return item == this || item->data.link != data.link; });
        return linked;
    }

private:
    void SetOffset(int axis, float value);

    Handle<GameObject> body;
};

}  // namespace Golf::World

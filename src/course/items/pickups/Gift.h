#pragma once

#include "course/items/pickups/GiftInside.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// The show of a gift box: it rises, grows, shakes and lifts its lid, and the gift window presents the content.
class Gift final : public Component {
public:
    // True from the start of a show until the gift is claimed.
    static bool& IsOpening();

    GiftInside giftInside;
    Handle<GameObject> obj;  // what shakes
    Handle<GameObject> Lid;
    // Switched on when the lid opens.
    Handle<GameObject> particle;
    Handle<GameObject> light;
    Handle<GameObject> sparkle;

    void UpAndScaleBox();
    void ShakeIt();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RiseAndGrow();
    void StartShaking();
    void StopShaking();
    Routine OpenLid();
    void GiftClaim();

    Vec3 initialPosition;  // of `obj`, before the shake
    bool isShowing = false;
};

}  // namespace Golf::World

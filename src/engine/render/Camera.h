#pragma once

#include "engine/render/View.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// An orthographic camera that fills the screen and looks along its object's +z. It clips nothing nearby, so its
// distance from the scene does not matter. A scene without one draws only its interface.
class Camera : public Component {
public:
    float orthographicSize = 2.5f;  // Half the height that it shows, in world units.

    // The camera that was enabled last; absent when there is none.
    static Handle<Camera> main();

    View view() const;
    // Pixels, origin bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const { return view().WorldToScreen(point); }
    Ray ScreenToRay(Vec2 point) const { return view().ScreenToRay(point); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

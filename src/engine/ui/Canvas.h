#pragma once

#include <vector>

#include "engine/ui/UiElement.h"

namespace Engine {

// The root of a piece of interface, or a switch for part of one: nothing below a disabled canvas is drawn or
// touched, though its components keep running.
//
// A root canvas covers the screen and is at least 1080 x 1920 units large, whatever the window's shape. All of them
// lie in one plane of their own, which no camera looks at, so an element's "world position" is simply that of its
// transform: the origin is the middle of the screen, and one world unit is 100 canvas units.
class Canvas final : public UiElement {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};
    static constexpr float UNITS_PER_WORLD_UNIT = 100;

    // Higher is drawn later and touched first. It counts for a root, and for a canvas that overrides its sorting.
    int sortingOrder = 0;
    // Lifts a nested canvas out of its place in the tree.
    bool overrideSorting = false;

    // Pixels a canvas unit.
    static float scaleFactor();
    // Screen points are pixels, origin bottom left.
    static Vec2 WorldToScreen(Vec3 world);
    static Vec3 ScreenToWorld(Vec2 point);

    // In the order of their creation, inactive ones included.
    static std::vector<Canvas*> Roots();
    // Sizes a root canvas to the screen; a nested one is left alone.
    void FitToScreen();

    void Awake() override;

private:
    bool isRoot() const;
};

}  // namespace Engine

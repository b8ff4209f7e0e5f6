#pragma once

namespace Golf::World {

// A decoration of size `None` is repainted for another skin; any other is swapped for that skin's own.
enum class DecorationSize { None = 0, Small = 1, Medium = 2, Big = 3 };

// Of an island of that size, in world units.
constexpr float RadiusOf(DecorationSize size) {
    constexpr float RADII[] = {0.25f, 0.33f, 0.45f, 0.57f};
    return RADII[static_cast<int>(size)];
}

}  // namespace Golf::World

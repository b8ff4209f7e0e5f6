#pragma once

namespace Golf::World {

// A decoration of size `None` is repainted for another skin; any other is swapped for that skin's own.
enum class DecorationSize { None = 0, Small = 1, Medium = 2, Big = 3 };

}  // namespace Golf::World

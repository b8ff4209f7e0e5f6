#pragma once

namespace Golf::World {

// A pick-up's template id is the name of its kind.
enum class PickUpType { Coin = 1, Gift = 2, Hits = 3, Key = 4 };

}  // namespace Golf::World

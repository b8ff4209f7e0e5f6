#pragma once

namespace Golf::Core {

// What is being played. A mode's name is also the id of the pack that holds its courses.
enum class GameMode { None, Quest, Battle };

}  // namespace Golf::Core

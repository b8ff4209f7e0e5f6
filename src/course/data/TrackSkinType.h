#pragma once

namespace Golf {

// The world that a course belongs to. `Default` means "any" to the generator and "no skin" in a course.
enum class TrackSkinType { Default = 0, Grass = 1, Sand = 2, Canyon = 3, Snow = 4 };

}  // namespace Golf

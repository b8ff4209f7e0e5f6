#pragma once

namespace Golf::Battle {

// The chat's pictures. The values travel between phones.
enum class Emoji { Angry = 1, BigSmile, Cool, Cry, Disappoint, Happy, Sad, Shocked, Sick, Silly };

}  // namespace Golf::Battle

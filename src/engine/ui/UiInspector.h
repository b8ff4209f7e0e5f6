#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// What a player could tap and read right now, for tests and tools.
namespace Engine::UiInspector {

struct Control {
    std::string id;  // the handler's id, else the object's name; the second of a kind gets "#2", and so on
    Vec2 centre;     // pixels, origin bottom left
};

// Those that a tap on their centre would reach, in painting order.
std::vector<Control> Controls();
std::optional<Control> FindControl(std::string_view id);

// Without their tags, in painting order. A text counts as visible behind a window's dimmer too.
std::vector<std::string> Texts();

}  // namespace Engine::UiInspector

#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Log.h"

namespace ColorDebug {

// Logs the text inside a colour tag.
inline void SetText(std::string_view text, Engine::Color debugColor) {
    const auto byte = [](float channel) { return static_cast<int>(channel * 255) & 255; };
    Engine::Log::Info("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(debugColor.r), byte(debugColor.g),
                      byte(debugColor.b), text);
}

}  // namespace ColorDebug

#pragma once

#include "engine/draw2d/Font.h"

namespace Engine {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    float size = 40;  // the em, in the units of whatever draws the text
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Centre;
    // Obeys <b>, <size=40>, <size=80%> and <color=#RRGGBB>. Off for anything that a player or a server wrote.
    bool isRich = true;
};

}  // namespace Engine

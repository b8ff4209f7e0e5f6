#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

// What lies flat on the floor, centred on its origin. Sizes are world units.
namespace Golf::Art {

// The plate of a direction pad (x by z) for colour type 0 (white), 1 (green) or 2 (red). Lay CHEVRONS_SPRITE flat on
// it at PAD_CHEVRONS_HEIGHT, tinted PadColor; the chevrons point along +z.
MeshPtr PadPlate(Vec2 size, int colorType);
Color PadColor(int colorType);
constexpr const char* CHEVRONS_SPRITE = "world/chevrons";
constexpr float PAD_CHEVRONS_HEIGHT = 0.012f;

// A springboard (x by z), 0.02 high, with arrows along +z.
MeshPtr JumpPad(Vec2 size = {0.4f, 0.4f});

// A patch has a free shape; a surface that fills its part runs straight along the walls.
enum class Banks { Free, Straight };
// How far a free edge strays from the rectangle that the ball meets: less than a ball's radius.
constexpr float SHORE_WANDER = 0.04f;

// Surfaces fill `size` (x by z) with a rim and a darker bank. Make them at their true size: scaling stretches the rim.
MeshPtr Water(Vec2 size, Banks banks = Banks::Free);
void AddRipples(GameObject& water, Vec2 size);
// `cornerRadius` is the one that the ball meets; the drawing is a little rounder, and neither exceeds half a side.
MeshPtr Sand(Vec2 size, float cornerRadius = 0.2f);
MeshPtr Ice(Vec2 size, Banks banks = Banks::Free);

}  // namespace Golf::Art

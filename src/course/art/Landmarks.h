#pragma once

#include "engine/render/MeshBuilder.h"
#include "foundation/Namespaces.h"

// Each stands on the builder's origin with its front towards -z: place and size it with MeshBuilder::At. Heights are
// world units.
namespace Golf::Art {

// Where the sails turn, about z.
constexpr Vec3 WINDMILL_HUB{0, 0.47f, -0.22f};
void WindmillTower(MeshBuilder& builder);  // 0.74
void WindmillSails(MeshBuilder& builder);  // About their hub.
void Windmill(MeshBuilder& builder);       // Both, standing still.

void Cottage(MeshBuilder& builder);     // 0.45
void Cabin(MeshBuilder& builder);       // 0.45, under snow
void Lighthouse(MeshBuilder& builder);  // 0.8
void Fence(MeshBuilder& builder);       // 0.12, and 0.36 long
void Pond(MeshBuilder& builder);        // Radius 0.2
void Pyramid(MeshBuilder& builder);     // 0.55, and 0.58 square
void Column(MeshBuilder& builder);      // 0.44
void Obelisk(MeshBuilder& builder);     // 0.65
void Tent(MeshBuilder& builder);        // 0.4
void Mesa(MeshBuilder& builder);        // 0.6, radius 0.27
void RockArch(MeshBuilder& builder);    // 0.5
void WaterTower(MeshBuilder& builder);  // 0.65
void Campfire(MeshBuilder& builder);    // 0.14
void Snowman(MeshBuilder& builder);     // 0.36
void Igloo(MeshBuilder& builder);       // 0.22
void IceSpires(MeshBuilder& builder);   // 0.5
void Sailboat(MeshBuilder& builder);    // 0.5, its bow towards +x

}  // namespace Golf::Art

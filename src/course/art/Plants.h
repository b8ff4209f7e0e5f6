#pragma once

#include "engine/render/MeshBuilder.h"
#include "foundation/Namespaces.h"

// Each stands on the builder's origin: place and size it with MeshBuilder::At. Heights are world units.
namespace Golf::Art {

void Tree(MeshBuilder& builder);         // 0.6
void BlossomTree(MeshBuilder& builder);  // 0.6
void Pine(MeshBuilder& builder);         // 0.67
void SnowyPine(MeshBuilder& builder);    // 0.67
void Palm(MeshBuilder& builder);         // 0.65, leaning towards +x
void Cactus(MeshBuilder& builder);       // 0.52
void Bush(MeshBuilder& builder);         // 0.15
void Mushroom(MeshBuilder& builder);     // 0.1
void Tuft(MeshBuilder& builder);         // 0.08
void Flower(MeshBuilder& builder, Color petals);

}  // namespace Golf::Art

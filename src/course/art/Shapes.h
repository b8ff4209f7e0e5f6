#pragma once

#include "engine/render/MeshBuilder.h"
#include "foundation/Namespaces.h"

// Shapes that several pieces of art share.
namespace Golf::Art {

// Turns what is drawn flat to stand upright: its +z up, its top towards -z.
inline constexpr Vec3 STAND_UP{-90, 0, 0};

// A faceted lump whose colour runs from `low` underneath to `high` on top. The same arguments give the same lump.
void Boulder(MeshBuilder& builder, Vec3 centre, float radius, Color low, Color high);
// The same with four times the faces, and rounder: crowns and snowballs.
void Puffball(MeshBuilder& builder, Vec3 centre, float radius, Color low, Color high);
// A lathe whose sides stand out unevenly, like weathered rock.
void Crag(MeshBuilder& builder, const std::vector<MeshBuilder::Level>& levels, int sides, uint32_t seed);
// A self-lit, six-sided crystal on the origin, its faces running from `dark` to `light`.
void Shard(MeshBuilder& builder, float radius, float height, Color dark, Color light);
// A flat ring that fades outwards from `color`.
void Halo(MeshBuilder& builder, float innerRadius, float outerRadius, float y, Color color);
// A short wavy line on a surface, along x.
void Squiggle(MeshBuilder& builder, Vec3 centre, Color color);
// An arrowhead's stripe lying flat, pointing along +z.
void Chevron(MeshBuilder& builder, Vec3 centre, float width, Color color);

}  // namespace Golf::Art

#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "foundation/utilities/TransformStruct.h"

namespace TransformExtension {

// The local placement, with the object's own active flag.
TransformStruct ToStruct(const Engine::Transform& node);
void FromStruct(Engine::Transform& node, const TransformStruct& data);

// An empty child at the node's origin.
Engine::Transform& AddChild(Engine::Transform& node, std::string name = "Child");
Engine::Transform& AddChild(Engine::Transform& node, const Engine::Template& origin, std::string name = "Child");
// At once, not at the end of the frame.
void RemoveAllChildren(Engine::Transform& node);

}  // namespace TransformExtension

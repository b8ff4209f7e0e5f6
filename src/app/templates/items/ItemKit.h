#pragma once

#include <string>

#include "course/data/GameLayer.h"
#include "course/items/ItemOnTrackBase.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

// What the item templates share.
namespace Golf::App {

// Solid obstacles are this tall to a ball, however low they are drawn, so that one cannot land on them and stay.
inline constexpr float SOLID_HEIGHT = 0.3f;

std::string ObstaclePath(std::string_view id);
std::string PickUpPath(std::string_view id);

// Registers an item whose body is made from its record by `assemble`, which takes the item and the body.
template <class Item, class Assemble, class... Args>
void RegisterObstacle(const std::string& id, Assemble assemble, Args... args) {
    Resources::Register(ObstaclePath(id), [=](GameObject& object) {
        object.layer = GameLayer::OBSTACLE_ID;
        Item& item = object.AddComponent<Item>(args...);
        item.data.id = id;
        item.assemble = [&item, assemble](GameObject& body) { assemble(item, body); };
    });
}

// The record's size, each side of which falls back on its own.
Vec2 SizeOf(const World::ItemOnTrackBase& item, Vec2 fallback);

// These make a child that holds one collider of the given kind.

template <class Kind, class... Args>
Kind& AddSolid(GameObject& parent, int layer, PhysicsMaterial material, Args&&... args) {
    GameObject& object = parent.AddChild("Solid");
    object.layer = layer;
    Kind& collider = object.AddComponent<Kind>(std::forward<Args>(args)...);
    collider.material = material;
    return collider;
}

template <class Kind, class... Args>
Kind& AddTrigger(GameObject& parent, const char* tag, Args&&... args) {
    GameObject& object = parent.AddChild("Trigger");
    object.layer = GameLayer::OBSTACLE_ID;
    object.tag = tag;
    Kind& collider = object.AddComponent<Kind>(std::forward<Args>(args)...);
    collider.SetIsTrigger(true);
    return collider;
}

// Makes a solid answer hits with a knock; `look`, if given, wobbles.
void AddKnock(Collider& solid, GameObject* look = nullptr);
// A box that stands on `foot`, bounces a ball and knocks.
void AddBumperBox(GameObject& parent, Vec2 size, Vec3 foot = {});
// The corners of an outline, standing between two heights.
std::vector<Vec3> Prism(const std::vector<Vec2>& outline, float bottom, float top);

}  // namespace Golf::App

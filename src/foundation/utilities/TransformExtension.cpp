/*
 * Copies a node's local placement and active flag to a plain record and back, and adds or removes
 * children through the node's GameObject.
 */
#include "foundation/utilities/TransformExtension.h"

using namespace Engine;

namespace TransformExtension {

TransformStruct ToStruct(const Transform& node) {
    return {node.localPosition(), node.localEulerAngles(), node.localScale(), node.gameObject().activeSelf()};
}

void FromStruct(Transform& node, const TransformStruct& data) {
    node.SetLocalPosition(data.localPosition).SetLocalEulerAngles(data.localEulerAngles).SetLocalScale(data.localScale);
    // Comes after the placement, so an object that is switched on is already where it belongs.
    node.gameObject().SetActive(data.active);
}

Transform& AddChild(Transform& node, std::string name) {
    return node.gameObject().AddChild(std::move(name)).transform();
}

Transform& AddChild(Transform& node, const Template& origin, std::string name) {
    GameObject& copy = Instantiate(origin, &node.gameObject());
    copy.name = std::move(name);
    return copy.transform();
}

void RemoveAllChildren(Transform& node) {
    // The loop walks a copy, so destroying children cannot disturb it.
    const std::vector<GameObject*> children = node.gameObject().children();
    for (GameObject* child : children) DestroyImmediate(*child);
}

}  // namespace TransformExtension

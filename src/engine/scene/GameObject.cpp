/*
 * Links objects into the tree, searches it and moves objects within it, and passes storage,
 * activity and destruction on to the scene tree. The parent pointer and the sibling list describe
 * one link from both ends, so SetParent changes them together. Roots have a null parent, for which
 * ChildrenOf gives the list of roots.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/SceneTree.h"

namespace Engine {
namespace {

GameObject* FindActive(const std::vector<GameObject*>& objects, std::string_view name) {
    for (GameObject* object : objects) {
        // This skips everything below the object too, as nothing under an inactive object is
        // active.
        if (!object->activeInHierarchy()) continue;
        if (object->name == name) return object;
        if (GameObject* found = FindActive(object->children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name, int id) : name(std::move(name)), id(id) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return SceneTree::instance().Create(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(isActive, active) != active) SceneTree::instance().Refresh(*this);
}

GameObject& GameObject::root() {
    return parentObject ? parentObject->root() : *this;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlacement) {
    // IsChildOf counts the object itself, so neither it nor a descendant can become its parent;
    // that would close a loop and make the recursive walks endless.
    if (isDying || (newParent && (newParent->isDying || newParent->IsChildOf(*this)))) return;
    // Read before the link changes, as the world placement depends on the old parent.
    const Vec3 position = placement.position();
    const Quat rotation = placement.rotation();
    const Vec3 scale = placement.lossyScale();

    SceneTree& tree = SceneTree::instance();
    std::erase(tree.ChildrenOf(parentObject), this);
    tree.ChildrenOf(newParent).push_back(this);
    const bool hasMoved = std::exchange(parentObject, newParent) != newParent;
    placement.Invalidate();

    if (keepWorldPlacement && hasMoved) {
        placement.SetPosition(position).SetRotation(rotation);
        const Vec3 inherited = newParent ? newParent->placement.lossyScale() : Vec3(1);
        // A world scale of 6 below a parent scale of 2 gives a local scale of 3. A parent scale of
        // 0 gives no finite quotient, and the local scale then stays as it was.
        if (IsFinite(scale / inherited)) placement.SetLocalScale(scale / inherited);
    }
    for (Component* component : ownComponents) component->OnParentChanged();
    tree.Refresh(*this);
}

int GameObject::siblingIndex() const {
    const auto& siblings = SceneTree::instance().ChildrenOf(parentObject);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (isDying) return;
    auto& siblings = SceneTree::instance().ChildrenOf(parentObject);
    std::erase(siblings, this);
    // The object is already out of the list, so the size counts only the others: moving A in A, B,
    // C to index 5 clamps to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parentObject && parentObject->IsChildOf(ancestor));
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (GameObject* child : childObjects) {
        if (child->name == childName) return child;
        if (GameObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned phases) {
    SceneTree::instance().Attach(*this, std::move(component), phases);
}

// The starting object is shown even if it is inactive; only descendants are tested, by their own
// switch. A true answer ends the whole walk.
bool GameObject::Visit(bool includeInactive, const std::function<bool(Component&)>& visitor) const {
    for (Component* component : ownComponents) {
        if (!component->isDying && visitor(*component)) return true;
    }
    return std::any_of(childObjects.begin(), childObjects.end(), [&](const GameObject* child) {
        return (includeInactive || child->isActive) && child->Visit(includeInactive, visitor);
    });
}

void Destroy(GameObject& object, float delay) {
    SceneTree::instance().DestroyLater(object, delay);
}

void Destroy(Component& component) {
    SceneTree::instance().DestroyLater(component);
}

void DestroyImmediate(GameObject& object) {
    SceneTree::instance().Destroy({&object});
}

void DestroyImmediate(Component& component) {
    SceneTree::instance().Destroy(component);
}

void DontDestroyOnLoad(GameObject& object) {
    SceneTree::instance().KeepAcrossLoads(object);
}

const std::vector<GameObject*>& RootObjects() {
    return SceneTree::instance().ChildrenOf(nullptr);
}

GameObject* FindObject(std::string_view name) {
    return FindActive(RootObjects(), name);
}

}  // namespace Engine

#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

// The engine's side of the object tree: storage, the life cycle and the per-frame callbacks. Game code uses
// GameObject and Component instead.
//
// A destroyed object leaves the tree at once but keeps its memory until the frame ends, so that the plain pointers
// in the lists here, and the `this` of a running callback, stay valid throughout a frame.
class SceneTree {
public:
    static SceneTree& instance();

    GameObject& Create(std::string name, GameObject* parent);
    void Attach(GameObject& object, std::unique_ptr<Component> component, unsigned phases);
    void Build(const std::function<void()>& build);
    std::vector<GameObject*>& ChildrenOf(GameObject* parent) { return parent ? parent->childObjects : roots; }

    // Bring the callbacks in line with the flags, after one of those has changed.
    void Refresh(GameObject& object);
    void Refresh(Component& component);

    void DestroyLater(GameObject& object, float delay);
    void DestroyLater(Component& component);
    void Destroy(const std::vector<GameObject*>& objects);
    void Destroy(Component& component);
    void KeepAcrossLoads(GameObject& object) { object.root().isKeptAcrossLoads = true; }
    void Clear(bool includeKept);

    void StartNew();
    void FixedUpdate() { Run(fixedUpdating, &Component::FixedUpdate); }
    void Update() { Run(updating, &Component::Update); }
    void LateUpdate() { Run(lateUpdating, &Component::LateUpdate); }
    // Calls every awake component of an active object.
    void Broadcast(const std::function<void(Component&)>& call);
    void DestroyDue(float elapsedSeconds);
    void FreeDestroyed();

private:
    struct Doomed {
        Handle<GameObject> object;
        float delay;
    };

    static void Run(const std::vector<Component*>& components, void (Component::*callback)());
    static void UpdateActivity(GameObject& object, std::vector<Component*>& affected);
    static void MarkDying(GameObject& object, std::vector<GameObject*>& objects, std::vector<Component*>& components);
    void Retire(const std::vector<Component*>& components);
    void Bury(Tracked& dead);

    std::unordered_map<const Tracked*, std::unique_ptr<Tracked>> living;
    std::vector<std::unique_ptr<Tracked>> destroyed;
    std::vector<GameObject*> roots;
    int lastId = 0;

    bool isBuilding = false;
    std::vector<Component*> built;
    std::vector<Component*> starting;
    std::vector<Component*> fixedUpdating;
    std::vector<Component*> updating;
    std::vector<Component*> lateUpdating;
    std::vector<Doomed> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
};

}  // namespace Engine

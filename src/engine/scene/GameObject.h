#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A node of the scene tree. It owns its components and its children; everyone else holds a Handle.
class GameObject final : public Tracked {
public:
    // An active, empty object below `parent`, or a root of the loaded scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& AddChild(std::string childName) { return Create(std::move(childName), this); }
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;  // 0..31

    Transform& transform() { return placement; }
    const Transform& transform() const { return placement; }
    int instanceId() const { return id; }

    bool activeSelf() const { return isActive; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    // Switching off disables the components below and ends their routines.
    void SetActive(bool active);

    GameObject* parent() const { return parentObject; }
    GameObject& root();
    // Copy the list before a loop that adds, moves or destroys children.
    const std::vector<GameObject*>& children() const { return childObjects; }
    // The object becomes the last child; null makes it a root.
    void SetParent(GameObject* newParent, bool keepWorldPlacement = true);
    int siblingIndex() const;
    // Clamped to the list of siblings.
    void SetSiblingIndex(int index);
    // True for the object itself too.
    bool IsChildOf(const GameObject& ancestor) const;
    // The first descendant of that name, depth first, inactive ones included.
    GameObject* FindChild(std::string_view childName) const;

    // Inside a template or scene builder the component wakes when the build ends, with its fields set; elsewhere at
    // once. On an inactive object it waits until that is activated.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::PhasesOf<T>());
        return added;
    }

    const std::vector<Component*>& components() const { return ownComponents; }

    // T is a component class or an interface that one implements. Null or empty when there is none.
    template <class T>
    T* GetComponent() const {
        for (Component* component : ownComponents) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parentObject ? match : parentObject->GetComponentInParent<T>();
    }
    // The object itself comes first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = nullptr;
        Visit(includeInactive, [&](Component& component) { return (match = dynamic_cast<T*>(&component)); });
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        Visit(includeInactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
            return false;
        });
        return matches;
    }

private:
    friend class SceneTree;

    explicit GameObject(std::string name, int id);
    void Attach(std::unique_ptr<Component> component, unsigned phases);
    // Shows components to `visitor` until it answers true; inactive descendants are left out unless asked for.
    bool Visit(bool includeInactive, const std::function<bool(Component&)>& visitor) const;

    Transform placement{*this};
    GameObject* parentObject = nullptr;
    std::vector<GameObject*> childObjects;
    std::vector<Component*> ownComponents;
    int id;
    bool isActive = true;
    bool isActiveInHierarchy = true;
    bool isKeptAcrossLoads = false;
    bool isDying = false;
};

// At the end of the frame, or of the frame in which `delay` seconds have passed.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component);
// Now. Safe from the target's own callback: its memory stays until the frame ends.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// The object's root survives scene loads.
void DontDestroyOnLoad(GameObject& object);

// Copy the list before a loop that adds or destroys objects.
const std::vector<GameObject*>& RootObjects();
// The first active object of that name.
GameObject* FindObject(std::string_view name);

// Searches the whole tree, so keep the result in a Handle rather than ask every frame.
template <class T>
T* FindComponent(bool includeInactive = false) {
    for (GameObject* root : RootObjects()) {
        if (!includeInactive && !root->activeSelf()) continue;
        if (T* match = root->GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> matches;
    for (GameObject* root : RootObjects()) {
        if (!includeInactive && !root->activeSelf()) continue;
        for (T* match : root->GetComponentsInChildren<T>(includeInactive)) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

inline Transform& Component::transform() const {
    return gameObject().transform();
}

}  // namespace Engine

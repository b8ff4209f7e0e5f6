/*
 * Stores objects and components and drives their life cycle. Attach and Build take new components
 * in, and Refresh compares their flags with what they have been told and raises the callbacks that
 * are due. It also queues them for StartNew, which puts them into the per-frame lists that Run
 * walks. Destruction marks everything first, then raises the farewell callbacks, then moves
 * ownership from the living to the destroyed, where the memory waits for FreeDestroyed.
 */
#include "engine/scene/SceneTree.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

// A destruction callback may create objects; one that does so every time must not hang a scene load.
constexpr int MOST_CLEARING_ROUNDS = 8;

// The call through the member pointer is virtual, so passing &Component::Awake reaches the
// override of the actual class.
void Call(Component& component, void (Component::*callback)()) {
    Log::Guarded([&] { (component.*callback)(); });
}

}  // namespace

SceneTree& SceneTree::instance() {
    return PerRun<SceneTree>();
}

GameObject& SceneTree::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), ++lastId));
    GameObject& object = *owned;
    living.emplace(&object, std::move(owned));
    // Nothing can live below an object that is on its way out.
    object.parentObject = parent && !parent->isDying ? parent : nullptr;
    object.isActiveInHierarchy = !parent || parent->isActiveInHierarchy;
    ChildrenOf(object.parentObject).push_back(&object);
    // The caller still gets a valid object: a root, switched off so that its components never
    // wake, and destroyed at the next DestroyDue.
    if (parent && parent->isDying) {
        object.isActive = false;
        DestroyLater(object, 0);
    }
    return object;
}

void SceneTree::Attach(GameObject& object, std::unique_ptr<Component> owned, unsigned phases) {
    Component& component = *owned;
    living.emplace(&component, std::move(owned));
    component.owner = &object;
    component.phases = phases;
    object.ownComponents.push_back(&component);
    // The component was never built, so it is buried without any callback. Its memory stays until
    // FreeDestroyed, so the reference that AddComponent returns still holds.
    if (object.isDying) return Destroy(component);
    // Outside a builder this is a build of its own, so the component wakes before Attach returns.
    // Inside one it only joins the list of the outer build.
    Build([&] { built.push_back(&component); });
}

void SceneTree::Build(const std::function<void()>& build) {
    if (isBuilding) return build();

    isBuilding = true;
    try {
        build();
    } catch (...) {
        isBuilding = false;
        built.clear();
        throw;
    }
    isBuilding = false;

    // Taken out first, as an Awake may add components and so begin another build that fills the
    // list again.
    const std::vector<Component*> components = std::exchange(built, {});
    // All are marked before the first one wakes, because an Awake that activates an object can
    // thereby wake others from this build.
    for (Component* component : components) component->isBuilt = true;
    for (Component* component : components) Refresh(*component);
}

void SceneTree::UpdateActivity(GameObject& object, std::vector<Component*>& affected) {
    const GameObject* parent = object.parentObject;
    const bool isActive = object.isActive && !object.isDying && (!parent || parent->isActiveInHierarchy);
    // Descendants depend on this object only through this flag, so if it stays the same, nothing
    // below changes either.
    if (isActive == object.isActiveInHierarchy) return;
    object.isActiveInHierarchy = isActive;
    affected.insert(affected.end(), object.ownComponents.begin(), object.ownComponents.end());
    for (GameObject* child : object.childObjects) UpdateActivity(*child, affected);
}

void SceneTree::Refresh(GameObject& object) {
    // The flags of the whole subtree are settled before the first callback, so no callback sees a
    // half-switched tree.
    std::vector<Component*> affected;
    UpdateActivity(object, affected);
    if (!object.isActiveInHierarchy) {
        // Only switching off the object ends routines, and it does so before OnDisable; disabling
        // a single component leaves its routines running.
        for (Component* component : affected) component->StopAllCoroutines();
    }
    for (Component* component : affected) Refresh(*component);
}

void SceneTree::Refresh(Component& component) {
    const auto isLive = [&] { return component.isBuilt && !component.isDying && component.owner->isActiveInHierarchy; };
    if (!component.isAwake && isLive()) {
        // Set before the call, so that a refresh from within Awake does not wake the component
        // twice. Awake runs even if the component is disabled.
        component.isAwake = true;
        Call(component, &Component::Awake);
    }

    // Asked again rather than remembered, since Awake may have disabled, deactivated or destroyed
    // the component.
    const bool shouldRun = isLive() && component.isEnabled;
    if (shouldRun == component.isRunning) return;
    component.isRunning = shouldRun;
    // Switching off and on again before the first start queues the component twice; StartNew
    // passes over the second entry.
    if (shouldRun && !component.isStarted) starting.push_back(&component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void SceneTree::DestroyLater(GameObject& object, float delay) {
    doomedObjects.push_back({object, delay});
}

void SceneTree::DestroyLater(Component& component) {
    doomedComponents.emplace_back(component);
}

void SceneTree::MarkDying(GameObject& object, std::vector<GameObject*>& objects, std::vector<Component*>& components) {
    // An object may be listed together with its ancestor, or be dying already. This check lets
    // each be collected once, as Bury needs its entry among the living.
    if (std::exchange(object.isDying, true)) return;
    object.isActiveInHierarchy = false;
    objects.push_back(&object);
    for (Component* component : object.ownComponents) {
        if (!std::exchange(component->isDying, true)) components.push_back(component);
    }
    for (GameObject* child : object.childObjects) MarkDying(*child, objects, components);
}

void SceneTree::Destroy(const std::vector<GameObject*>& objects) {
    std::vector<GameObject*> dying;
    std::vector<Component*> components;
    for (GameObject* object : objects) MarkDying(*object, dying, components);
    // The objects are still linked to their parents here, so OnDestroy can still walk the tree.
    Retire(components);
    for (GameObject* object : dying) {
        std::erase(ChildrenOf(object->parentObject), object);
        Bury(*object);
    }
}

void SceneTree::Destroy(Component& component) {
    if (!std::exchange(component.isDying, true)) Retire({&component});
}

// In three passes, so that what goes together can still reach each other while saying goodbye.
void SceneTree::Retire(const std::vector<Component*>& components) {
    // As isDying is set, this wakes nothing and only raises OnDisable on those still running.
    for (Component* component : components) Refresh(*component);
    for (Component* component : components) {
        if (component->isAwake) Call(*component, &Component::OnDestroy);
    }
    for (Component* component : components) {
        std::erase(component->owner->ownComponents, component);
        Bury(*component);
    }
}

void SceneTree::Bury(Tracked& dead) {
    dead.Expire();
    // Extracting hands the ownership over without freeing, so plain pointers to the dead stay
    // valid for now.
    destroyed.push_back(std::move(living.extract(&dead).mapped()));
}

void SceneTree::Clear(bool includeKept) {
    for (int round = 0; round < MOST_CLEARING_ROUNDS; ++round) {
        // A copy, as Destroy removes objects from the list of roots.
        std::vector<GameObject*> leaving = roots;
        std::erase_if(leaving, [&](GameObject* root) { return root->isKeptAcrossLoads && !includeKept; });
        if (leaving.empty()) return;
        Destroy(leaving);
    }
}

void SceneTree::StartNew() {
    // By index: what a Start creates starts in this pass too.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component& component = *starting[i];
        // A component switched off before its start is dropped here and queued again by Refresh
        // when it next runs.
        if (!component.isRunning || std::exchange(component.isStarted, true)) continue;
        if (component.phases & Component::FIXED_UPDATE) fixedUpdating.push_back(&component);
        if (component.phases & Component::UPDATE) updating.push_back(&component);
        if (component.phases & Component::LATE_UPDATE) lateUpdating.push_back(&component);
        Call(component, &Component::Start);
    }
    starting.clear();
}

void SceneTree::Run(const std::vector<Component*>& components, void (Component::*callback)()) {
    for (Component* component : components) {
        // Tested at each turn, as an earlier callback may have stopped this component. Stopped
        // ones stay in the list, so nothing need be added when they resume.
        if (component->isRunning) Call(*component, callback);
    }
}

void SceneTree::Broadcast(const std::function<void(Component&)>& call) {
    // The search returns a list of its own, so callbacks may create and destroy objects; those
    // destroyed on the way are skipped by the test below.
    for (Component* component : FindComponents<Component>()) {
        if (component->isAwake && !component->isDying) Log::Guarded([&] { call(*component); });
    }
}

void SceneTree::DestroyDue(float elapsedSeconds) {
    // Each list is swapped out before its loop, since the callbacks may add to it; what they add
    // to that same list waits for the next call.
    for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) Destroy(*component);
    }
    for (Doomed& doomed : std::exchange(doomedObjects, {})) {
        if (!doomed.object) continue;
        if (doomed.delay <= 0) {
            Destroy({doomed.object.get()});
        } else {
            doomedObjects.push_back({doomed.object, doomed.delay - elapsedSeconds});
        }
    }
}

void SceneTree::FreeDestroyed() {
    if (destroyed.empty()) return;
    // The lists hold plain pointers, so the dead must leave them before their memory goes. If
    // nothing was destroyed, there are none to remove.
    for (auto* list : {&starting, &fixedUpdating, &updating, &lateUpdating}) {
        std::erase_if(*list, [](const Component* component) { return component->isDying; });
    }
    // In the order of their deaths, which puts components before their objects.
    for (std::unique_ptr<Tracked>& dead : std::exchange(destroyed, {})) dead.reset();
}

}  // namespace Engine

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/motion/Routine.h"

namespace Engine {

class Collider;
class GameObject;
class Transform;
struct Collision;

// A behaviour of an object. Include "engine/scene/GameObject.h" to use one.
//
// Life cycle: Awake once, when first active; OnEnable and OnDisable at every change; Start before the first update;
// OnDestroy if it ever woke. In a new scene or copy each component in turn runs Awake and OnEnable, and all do so
// before any starts. A callback that throws is logged and the frame goes on.
class Component : public Tracked {
public:
    // Not available in a constructor: use Awake.
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    template <class T>
    T* GetComponent() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enable);
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return isRunning; }

    // Runs the routine up to its first wait now. It ends with this component, or when the object is switched off.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllCoroutines();

    // Timed calls, in seconds of game time. They go on while the object is inactive and end with the component.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float period, std::function<void()> call);
    // Without a name: all of this component's.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object or an ancestor is moving for the first time since its world placement was read. Only take note of it.
    virtual void OnTransformChanged() {}
    // The object has moved to another parent. Also called while it is inactive.
    virtual void OnParentChanged() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneTree;

    enum Phase : unsigned { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4 };
    using Inherited = void (Component::*)();

    // The per-frame callbacks that T overrides: the frame loop never visits a component for the others.
    template <class T>
    static constexpr unsigned PhasesOf() {
        // clang-format off
        return (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; } ? 0u : FIXED_UPDATE) |
               (requires { requires std::is_same_v<decltype(&T::Update), Inherited>; } ? 0u : UPDATE) |
               (requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; } ? 0u : LATE_UPDATE);
        // clang-format on
    }

    GameObject* owner = nullptr;
    unsigned phases = 0;
    bool isEnabled = true;
    bool isBuilt = false;  // its builder has finished setting its fields
    bool isAwake = false;
    bool isRunning = false;
    bool isStarted = false;
    bool isDying = false;
    bool hasRoutines = false;
};

}  // namespace Engine

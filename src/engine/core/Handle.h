#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// Base of whatever a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive = false; }

    bool IsAlive() const { return *alive; }

private:
    template <class T>
    friend class Handle;
    friend class SceneTree;

    // Makes every handle read as absent; the memory may stay a little longer.
    void Expire() { *alive = false; }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsentHandle();

// A reference that does not own its target and reads as null once the target is destroyed. Using an absent one
// throws. T may be an interface that a tracked class implements, and may be incomplete until the handle is set.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}
    Handle(T* object) : target(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            alive = object->Tracked::alive;
        } else {
            alive = dynamic_cast<const Tracked&>(*object).alive;
        }
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Handle(const Handle<Derived>& other)
        : Handle(other.get()) {}

    T* get() const { return target && *alive ? target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) ThrowAbsentHandle();
        return *target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Engine

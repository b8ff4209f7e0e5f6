#pragma once

#include "engine/core/PerRun.h"
#include "foundation/singletons/SingletonBase.h"

namespace Utilites {

// A component of which one instance is reachable from anywhere. This kind belongs to a scene and goes with it.
// T is the deriving class.
template <class T>
class Singleton : public SingletonBase {
public:
    // The registered instance, else one found in the scene, else a new one.
    static T& instance() {
        if (!isExist()) {
            T* found = FindComponent<T>();
            Registered() = found ? found : &Create();
        }
        return *Registered();
    }

    // Never searches or creates: ask it before unsubscribing while a scene is torn down.
    static bool isExist() { return Registered().get() != nullptr; }

protected:
    void RegisterInstance() override {
        Registered() = static_cast<T&>(CheckInstance(Registered().get()));
        if (IsAlive()) KeepIfWholeRun();
    }

    void ReleaseInstance() override {
        if (Registered().get() == this) Registered() = nullptr;
    }

private:
    struct Registration {
        Handle<T> component;
    };

    static Handle<T>& Registered() { return PerRun<Registration>().component; }

    static T& Create() {
        GameObject* copy = CopyTemplate(T());
        if (!copy) return CreateBareObject(typeid(T)).template AddComponent<T>();
        if (T* component = copy->GetComponentInChildren<T>(true)) return *component;
        ThrowMissingInTemplate(typeid(T));
    }
};

// Lives for the whole run, without a template.
template <class T>
class SingletonPersistent : public Singleton<T> {
protected:
    bool isDontDestroy() const override { return true; }
};

// Lives for the whole run and is made from its template at the first request.
template <class T>
class SingletonSelfCreator : public SingletonPersistent<T> {
public:
    std::string GetPrefabPath() const override { return prefabPath(); }

protected:
    bool isLoadFromPrefab() const override { return true; }
    virtual std::string prefabPath() const = 0;
};

}  // namespace Utilites

#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Utilites {

// The part of Singleton<T> that does not depend on T.
class SingletonBase : public Component {
public:
    static constexpr std::string_view PARENT_NAME = "[Singleton]";

    // The root object that holds the copies made from templates.
    static GameObject& parent();

    virtual std::string GetPrefabPath() const { return {}; }

    // A singleton does its own set-up in an override of RegisterInstance.
    void Awake() final { RegisterInstance(); }
    void OnDestroy() override { ReleaseInstance(); }

protected:
    static void Log(std::string_view message);

    virtual bool isLoadFromPrefab() const { return false; }
    virtual bool isDontDestroy() const { return false; }

    // Call the base first. It destroys a duplicate, so go on only while IsAlive().
    virtual void RegisterInstance() = 0;
    virtual void ReleaseInstance() = 0;
    // Answers the component that stays registered.
    virtual SingletonBase& CheckInstance(SingletonBase* registered);

    void KeepIfWholeRun();
    // A copy of the template of `model`'s class; null when the class has none or it is missing.
    static GameObject* CopyTemplate(const SingletonBase& model);
    static GameObject& CreateBareObject(const std::type_info& type);
    [[noreturn]] static void ThrowMissingInTemplate(const std::type_info& type);
};

}  // namespace Utilites

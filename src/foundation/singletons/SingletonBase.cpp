/*
 * Does the work behind Singleton<T> that needs no knowledge of T: it settles which of two
 * instances stays and supplies the object for a new one. When CopyTemplate answers null, the
 * caller falls back to CreateBareObject.
 */
#include "foundation/singletons/SingletonBase.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Template.h"

namespace Utilites {

GameObject& SingletonBase::parent() {
    GameObject* root = FindObject(PARENT_NAME);
    return root ? *root : GameObject::Create(std::string(PARENT_NAME));
}

void SingletonBase::Log(std::string_view message) {
    Log::Info("[Singleton] {}", message);
}

SingletonBase& SingletonBase::CheckInstance(SingletonBase* registered) {
    if (!registered || registered == this) return *this;
    Log("Destroing duplicate of type: " + TypeName(typeid(*this)));
    // The caller must test IsAlive() after this, as its own component may be the one destroyed.
    // The release that follows leaves the registration alone, because that names the other
    // instance.
    DestroyImmediate(*this);
    return *registered;
}

void SingletonBase::KeepIfWholeRun() {
    if (isDontDestroy()) DontDestroyOnLoad(gameObject());
}

// The model is asked only for its virtual answers, whether there is a template and at which path;
// it is not the instance that gets registered.
GameObject* SingletonBase::CopyTemplate(const SingletonBase& model) {
    Log("Can't find " + TypeName(typeid(model)) + " in scene! Creating new...");
    if (!model.isLoadFromPrefab()) return nullptr;

    const std::string path = model.GetPrefabPath();
    Log("Loading from prefab (path = " + path + ") ");
    if (const Template* source = Resources::Load(path)) return &Instantiate(*source, &parent());
    Log("Error! Can't find prefab by path = " + path);
    return nullptr;
}

GameObject& SingletonBase::CreateBareObject(const std::type_info& type) {
    return GameObject::Create(fmt::format("{} {}", PARENT_NAME, TypeName(type)));
}

void SingletonBase::ThrowMissingInTemplate(const std::type_info& type) {
    const std::string message = "Error! Can't find " + TypeName(type) + " instance in prefab";
    Log(message);
    throw std::logic_error(message);
}

}  // namespace Utilites

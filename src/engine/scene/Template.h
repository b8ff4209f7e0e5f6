#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

// A recipe for an object: `build` fills a new, empty object called `name` with components and children.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Runs `build` with every new component held back, then wakes them in the order of their creation. A build inside
// a build joins the outer one.
void Build(const std::function<void()>& build);

// A new copy below `parent`, awake on return. `setUp` can place it or set fields before it wakes.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr,
                        const std::function<void(GameObject&)>& setUp = {});

// The run's templates by resource path.
namespace Resources {

// The template is named after the last part of its path.
void Register(std::string path, std::function<void(GameObject&)> build);
// Null when nothing is registered there.
const Template* Load(std::string_view path);
// Throws when nothing is registered there.
const Template& Get(std::string_view path);
// Every template whose path begins so, in the order of their paths.
std::vector<const Template*> LoadAll(std::string_view folder);

}  // namespace Resources
}  // namespace Engine

/*
 * Makes objects from templates: Instantiate creates an empty object and fills it within one build,
 * while Resources keeps the run's templates in a map sorted by path. Register fills that map, and
 * the other functions hand out pointers or references into it, not copies.
 */
#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

void Build(const std::function<void()>& build) {
    SceneTree::instance().Build(build);
}

GameObject& Instantiate(const Template& source, GameObject* parent, const std::function<void(GameObject&)>& setUp) {
    GameObject& copy = GameObject::Create(source.name, parent);
    // The recipe and `setUp` share one build, so the components the recipe adds are still held
    // back when `setUp` changes them.
    Build([&] {
        source.build(copy);
        if (setUp) setUp(copy);
    });
    return copy;
}

namespace Resources {
namespace {

struct Registry {
    std::map<std::string, Template, std::less<>> templates;
};

}  // namespace

void Register(std::string path, std::function<void(GameObject&)> build) {
    // "props/Flag" gives "Flag". Without a slash rfind answers npos, adding 1 wraps to 0, and the
    // whole path is the name.
    Template source{path.substr(path.rfind('/') + 1), std::move(build)};
    // A second registration replaces the recipe within its map node, so pointers handed out
    // earlier stay valid and show the new one.
    PerRun<Registry>().templates[std::move(path)] = std::move(source);
}

const Template* Load(std::string_view path) {
    const auto& templates = PerRun<Registry>().templates;
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

const Template& Get(std::string_view path) {
    if (const Template* source = Load(path)) return *source;
    throw std::logic_error(fmt::format("No template is registered at \"{}\"", path));
}

std::vector<const Template*> LoadAll(std::string_view folder) {
    std::vector<const Template*> found;
    for (const auto& [path, source] : PerRun<Registry>().templates) {
        // A plain text comparison: "props/flag" also finds "props/flagpole", so a folder needs its
        // closing slash.
        if (path.starts_with(folder)) found.push_back(&source);
    }
    return found;
}

}  // namespace Resources
}  // namespace Engine

/*
 * Keeps a table of scene builders by index and swaps the running scene: Load clears the tree,
 * records the new index, runs the builder and then raises the two events. LoadAsync only queues an
 * index, and LoadRequested later passes each queued one to Load. The table, the queue and the
 * events share one per-run State.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/SceneTree.h"

namespace Engine::Scenes {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct State {
    std::map<int, Scene> scenes;
    std::vector<int> requested;
    int active = NONE;
    Event<int, int> onChanged;
    Event<int> onLoaded;
};

State& state() {
    return PerRun<State>();
}

const Scene& SceneAt(int index) {
    const auto found = state().scenes.find(index);
    if (found == state().scenes.end()) throw std::logic_error(fmt::format("There is no scene {}", index));
    return found->second;
}

}  // namespace

void Register(int index, std::string name, std::function<void()> build) {
    state().scenes[index] = {std::move(name), std::move(build)};
}

int IndexOf(std::string_view name) {
    for (const auto& [index, scene] : state().scenes) {
        if (scene.name == name) return index;
    }
    return NONE;
}

int activeIndex() {
    return state().active;
}

void Load(int index) {
    // Looked up before anything is cleared: an unknown index throws here and leaves the present
    // scene standing.
    const Scene& scene = SceneAt(index);
    SceneTree::instance().Clear(false);
    // Set before the builder runs, so code called during the build already reads the new index
    // from activeIndex.
    const int previous = std::exchange(state().active, index);
    SceneTree::instance().Build(scene.build);
    Log::Guarded([&] { state().onChanged(previous, index); });
    Log::Guarded([&] { state().onLoaded(index); });
}

Routine LoadAsync(int index) {
    // Called for its exception alone, so that an unknown index never enters the queue.
    SceneAt(index);
    state().requested.push_back(index);
    co_await NextFrame();
}

Event<int, int>& OnActiveSceneChanged() {
    return state().onChanged;
}

Event<int>& OnSceneLoaded() {
    return state().onLoaded;
}

void LoadRequested() {
    // The queue is emptied before the first load, so a request made while a scene is being built
    // waits for the next call.
    for (const int index : std::exchange(state().requested, {})) Log::Guarded([&] { Load(index); });
}

}  // namespace Engine::Scenes

/*
 * Gathers the scene names of all worlds into one flat list and tells which scene is active.
 */
#include "app/flow/LevelsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Golf::Core {

int LevelsManager::CurrentScene() {
    return Scenes::activeIndex();
}

void LevelsManager::UpdateAllScenes() {
    allScenes = {startScene, menuScene};
    for (const WorldElement& world : worlds) {
        for (const LevelElement& level : world.levels) allScenes.push_back(level.scene);
    }
    // Drops only the empty names; a scene shared by two levels stays listed twice.
    std::erase(allScenes, "");
    Log::Info("[LevelsManager] All scenes Count = {}", allScenes.size());
}

}  // namespace Golf::Core

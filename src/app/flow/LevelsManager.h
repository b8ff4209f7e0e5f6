#pragma once

#include <string>
#include <vector>

#include "course/data/TrackData.h"
#include "engine/render/Environment.h"
#include "foundation/singletons/Singleton.h"

namespace Golf::Core {

// An editing aid: which scene plays which course, by world. Scenes go by name; an empty name is none.
class LevelsManager final : public Utilites::Singleton<LevelsManager> {
public:
    struct LevelElement {
        World::TrackData data;
        std::string scene;
    };
    struct WorldElement {
        std::string id;
        std::vector<LevelElement> levels;
    };

    static int CurrentScene();

    std::vector<std::string> allScenes;
    std::vector<WorldElement> worlds;
    std::string startScene;
    std::string menuScene;
    Color ambientColor;
    Engine::Environment lightingSettings;

    void UpdateAllScenes();
};

}  // namespace Golf::Core

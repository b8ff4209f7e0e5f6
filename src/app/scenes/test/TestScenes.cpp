#include "app/scenes/test/TestScenes.h"

#include "app/scenes/test/MatchWindowScenes.h"
#include "engine/scene/Scenes.h"

namespace Golf::App {

std::vector<TestScene> TestScenes() {
    return {
        // {name, description, builder}
        {"match-start", "The window before a match by score, with a rival who comes and goes", BuildMatchStartScene},
        {"match-result", "The result window of a match by score: win, draw or lose", BuildMatchResultScene},
    };
}

void RegisterTestScenes() {
    constexpr int FIRST_INDEX = 1000;  // well clear of the game's own scenes
    int index = FIRST_INDEX;
    for (const TestScene& scene : TestScenes()) Engine::Scenes::Register(index++, std::string(scene.name), scene.build);
}

}  // namespace Golf::App

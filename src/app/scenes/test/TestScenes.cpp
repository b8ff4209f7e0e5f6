#include "app/scenes/test/TestScenes.h"

#include "engine/scene/Scenes.h"

namespace Golf::App {

std::vector<TestScene> TestScenes() {
    return {
        // {name, description, builder}
    };
}

void RegisterTestScenes() {
    constexpr int FIRST_INDEX = 1000;  // well clear of the game's own scenes
    int index = FIRST_INDEX;
    for (const TestScene& scene : TestScenes()) Engine::Scenes::Register(index++, std::string(scene.name), scene.build);
}

}  // namespace Golf::App

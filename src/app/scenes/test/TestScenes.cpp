/*
 * Keeps the table of test scenes and registers its entries with the engine. An entry joins the
 * name, the line of help and the function that builds the scene, so a new scene needs only one
 * more line in the table and its include.
 */
#include "app/scenes/test/TestScenes.h"

#include "app/scenes/test/AdsScene.h"
#include "app/scenes/test/CourseScenes.h"
#include "app/scenes/test/GameServerScene.h"
#include "app/scenes/test/LobbyScene.h"
#include "app/scenes/test/MatchWindowScenes.h"
#include "app/scenes/test/OctreeScene.h"
#include "engine/scene/Scenes.h"

namespace Golf::App {

std::vector<TestScene> TestScenes() {
    return {
        {"ads", "Load and show ads, and queue reminders", BuildAdsScene},
        {"drawing", "A lit piece of course, a ball and a button", BuildDrawingScene},
        {"frame-rate", "Frames a second, over a course that turns", BuildFrameRateScene},
        {"game-server", "Connect, match and move dots; run two with one --server", BuildGameServerScene},
        {"lobby", "The automatic room lobby, on a back end without a network", BuildLobbyScene},
        {"match-result", "The result window of a match by score: win, draw or lose", BuildMatchResultScene},
        {"match-start", "The window before a match by score, with a rival who comes and goes", BuildMatchStartScene},
        {"octree", "An octree, and the leaf that holds a ball", BuildOctreeScene},
    };
}

void RegisterTestScenes() {
    constexpr int FIRST_INDEX = 1000;  // well clear of the game's own scenes
    // Numbers follow the order of the table: the eight entries take 1000 to 1007. A line put in
    // between shifts those after it, so refer to a scene by its name.
    int index = FIRST_INDEX;
    // The list lasts as long as the loop, and the name is copied into a string for the
    // registration.
    for (const TestScene& scene : TestScenes()) Engine::Scenes::Register(index++, std::string(scene.name), scene.build);
}

}  // namespace Golf::App

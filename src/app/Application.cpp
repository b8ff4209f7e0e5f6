#include "app/Application.h"

#include "app/InProcessServer.h"
#include "app/flow/Crossings.h"
#include "app/templates/RegisterTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/Assets.h"
#include "foundation/flow/GameFlow.h"
#include "platform/desktop/Heap.h"

namespace Golf::App {
namespace {

RuntimeOptions InFolder(RuntimeOptions options, const Platform::DataFolder& folder) {
    options.dataFolder = folder.path();
    return options;
}

int FirstScene(const Options& options) {
    if (options.scene.empty()) return Core::GameFlow::SCENE_INDEX_INIT;
    const int index = Scenes::IndexOf(options.scene);
    if (index == Scenes::NONE) throw std::runtime_error("There is no scene called " + options.scene);
    return index;
}

void ConnectServices(const Options& options) {
    using namespace Platform;
    if (!options.server.empty()) ServiceAddresses::PointAllAt(options.server);
    if (!options.gameServer.empty()) ServiceAddresses::PointGameServerAt(options.gameServer);
    if (ServiceAddresses::AreComplete()) return;

    try {
        PerRun<InProcessServer>().Start({.idSeed = options.runtime.isSimulated ? options.runtime.seed : std::nullopt});
    } catch (const std::exception& error) {
        // The services then have no address, which to the game is the same as being offline.
        Log::Error("[Server] The local server could not start: {}", error.what());
    }
}

}  // namespace

Application::Application(const Options& options)
    : dataFolder(options.runtime.dataFolder), runtime(InFolder(options.runtime, dataFolder)) {
    Assets::CheckComplete();
    Platform::KeepHeapSmall();
    if (!options.settingsFile.empty()) AppSettings::OverrideFromFile(options.settingsFile);
    ConnectServices(options);
    ConnectCrossings();
    RegisterTemplates();
    Scenes::Load(FirstScene(options));
}

void Application::Frame(double elapsedSeconds) {
    runtime.Frame(elapsedSeconds);
}

}  // namespace Golf::App

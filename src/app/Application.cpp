#include "app/Application.h"

#include "app/flow/Crossings.h"
#include "app/templates/RegisterTemplates.h"
#include "engine/core/Clock.h"
#include "engine/core/PendingWork.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/AppSettings.h"
#include "foundation/Namespaces.h"

namespace Golf::App {
namespace {

constexpr int START_SCENE = 0;
// Longer than any request's own time-out.
constexpr std::chrono::seconds LONGEST_WAIT_FOR_ANSWERS{30};

RuntimeOptions InFolder(RuntimeOptions options, const Platform::DataFolder& folder) {
    options.dataFolder = folder.path();
    return options;
}

int FirstScene(const Options& options) {
    if (options.scene.empty()) return START_SCENE;
    const int index = Scenes::IndexOf(options.scene);
    if (index == Scenes::NONE) throw std::runtime_error("There is no scene called " + options.scene);
    return index;
}

}  // namespace

Application::Application(const Options& options)
    : dataFolder(options.runtime.dataFolder), runtime(InFolder(options.runtime, dataFolder)) {
    if (!options.settingsFile.empty()) AppSettings::OverrideFromFile(options.settingsFile);
    ConnectCrossings();
    RegisterTemplates();
    Scenes::Load(FirstScene(options));
}

void Application::Frame(double elapsedSeconds) {
    runtime.Frame(elapsedSeconds);
    if (Clock::IsSimulated()) PendingWork::WaitUntilIdle(LONGEST_WAIT_FOR_ANSWERS);
}

}  // namespace Golf::App

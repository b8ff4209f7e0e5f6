#include "support/BenchGame.h"

#include <sstream>

#include "engine/render/gpu/Gpu.h"
#include "engine/storage/Assets.h"
#include "foundation/flow/GameFlow.h"

namespace Bench {

using namespace Engine;

BenchGame::BenchGame() {
    Golf::App::Options options;
    options.runtime = {.dataFolder = folder.path(), .seed = 1, .isSimulated = true};
    running.emplace(options);
    Tap("PanelLoading.OnClickGuest");
    Do(R"({"do":"until","scene":2})");
}

void BenchGame::ShowMenu(Golf::UI::ScreenID screen) {
    Golf::Core::GameFlow::instance().LoadMainMenu(screen, false);
    Do(R"({"do":"until","scene":1})");
}

void BenchGame::LoadLevel(int number) {
    Do(fmt::format(R"({{"do":"level","number":{}}})", number));
}

void BenchGame::PressPlay() {
    Tap("WindowPlayLevel.OnPressPlay");
    Do(R"({"do":"until","state":"Aiming"})");
}

void BenchGame::Replay(int number) {
    std::istringstream lines(
        Assets::Read(fmt::format("{}/../tests/replays/{}.jsonl", Assets::ProgramFolder().string(), number)));
    for (std::string line; std::getline(lines, line);) Do(line);
}

void BenchGame::Draw() {
    running->graphics().DrawFrame();
    Gpu::Finish();
}

void BenchGame::Do(std::string_view command) {
    const Json answer = running->Execute(Json::Parse(command));
    if (answer["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].AsString()));
}

void BenchGame::Tap(std::string_view control) {
    Do(fmt::format(R"({{"do":"until","control":"{}"}})", control));
    Do(fmt::format(R"({{"do":"tap","control":"{}"}})", control));
}

}  // namespace Bench

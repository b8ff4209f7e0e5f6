#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Runtime.h"

namespace CLI {
class App;
}

namespace Golf::App {

// How one run of the game is set up.
struct Options {
    Engine::RuntimeOptions runtime;  // an empty data folder stands for the user's own
    std::filesystem::path settingsFile;
    std::string server;      // of every service; empty: as the settings say
    std::string gameServer;  // of the game server alone
    std::string scene;       // a test scene to open in place of the game
};

// Reads the command line into `options`; `addMore` declares a program's further ones. Answers an exit code when
// the program has nothing more to do: after the help, the version, or one line about a bad option.
std::optional<int> ParseOptions(int argc, char** argv, Options& options, const std::string& description,
                                const std::function<void(CLI::App&)>& addMore = {});

}  // namespace Golf::App

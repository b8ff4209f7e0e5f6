#pragma once

#include <string_view>
#include <vector>

namespace Golf::App {

// A small scene for trying one thing by hand. It is opened with `--scene NAME`; the game itself never leads there.
struct TestScene {
    std::string_view name;
    std::string_view description;  // one line, for --help
    void (*build)();
};

std::vector<TestScene> TestScenes();
void RegisterTestScenes();

}  // namespace Golf::App

// The main of a target without libFuzzer: it tries every file of a folder.
#include <filesystem>
#include <set>

#include "engine/storage/Files.h"
#include "fuzz/support/Target.h"

int main(int argc, char** argv) {
    Fuzz::Require(argc == 2, "name one folder of cases");
    const std::filesystem::directory_iterator folder(argv[1]);
    const std::set<std::filesystem::path> cases(begin(folder), end(folder));
    Fuzz::Require(!cases.empty(), "there are no cases");
    for (const std::filesystem::path& file : cases) {
        std::fprintf(stderr, "%s\n", file.filename().c_str());
        Fuzz::Try(Engine::Files::Read(file).value());
    }
}

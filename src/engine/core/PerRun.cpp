#include "engine/core/PerRun.h"

#include <vector>

#include "engine/core/EndRun.h"

namespace Engine {
namespace {

std::vector<std::function<void()>>& Cleanups() {
    static std::vector<std::function<void()>> cleanups;
    return cleanups;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanup) {
    Cleanups().push_back(std::move(cleanup));
}

void EndRun() {
    // A cleanup may ask for a static that is already gone, which adds another cleanup.
    while (!Cleanups().empty()) {
        const auto cleanup = std::move(Cleanups().back());
        Cleanups().pop_back();
        cleanup();
    }
}

}  // namespace Engine

/*
 * Keeps one list per run of the enabled renderers. Each remembers its slot, so leaving takes
 * constant time but changes the order of the list.
 */
#include "engine/render/Renderer.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct Renderers {
    std::vector<Renderer*> showing;
};

}  // namespace

const std::vector<Renderer*>& Renderer::showing() {
    return PerRun<Renderers>().showing;
}

void Renderer::OnEnable() {
    auto& all = PerRun<Renderers>().showing;
    slot = all.size();
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = PerRun<Renderers>().showing;
    // The last renderer takes over the freed slot and must learn its new index before the pop; if
    // this is the last one, both assignments change nothing.
    all.back()->slot = slot;
    all[slot] = all.back();
    all.pop_back();
}

}  // namespace Engine

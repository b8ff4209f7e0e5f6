#include "engine/render/pipeline/WorldPainter.h"

#include "engine/core/PerRun.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {
namespace {

bool Fits(const std::optional<RenderTarget>& target, glm::ivec2 size) {
    return target && target->width() == size.x && target->height() == size.y;
}

}  // namespace

WorldPainter*& WorldPainter::current() {
    return PerRun<WorldPainter*>();
}

const Texture& WorldPainter::Draw(DrawList& list, const Environment& environment) {
    if (const glm::ivec2 size = list.view().pixels; !Fits(pictureTarget, size)) {
        pictureTarget = RenderTarget::Colors(picture.emplace(size.x, size.y));
        picture->DisableFiltering();
        drawn.Forget();
    }
    if (drawn.Matches(list, environment)) return *picture;
    drawn.Take(list, environment);
    Draw(list, environment, *pictureTarget);
    return *picture;
}

void WorldPainter::Draw(DrawList& list, const Environment& environment, const RenderTarget& target) {
    if (!passes) passes = std::make_unique<Passes>();
    if (!Fits(samples, {target.width(), target.height()})) {
        // The driver keeps the old buffers until it has drawn elsewhere, and the two sets are too large to hold at
        // once.
        samples.reset();
        passes->solid.Trim();
        target.Clear();
        Gpu::Finish();
        samples = RenderTarget::Multisampled(target.width(), target.height());
    }
    passes->solid.Draw(list, environment, *samples);
    passes->blended.Draw(list, environment.deckHeight);
    samples->CopyColorsTo(target);
}

}  // namespace Engine

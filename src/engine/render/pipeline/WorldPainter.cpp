/*
 * Runs the solid pass and then the blended pass, by two routes. DrawOver keeps its picture in a
 * texture, redraws it only when the snapshot no longer matches, and lays it over the target each
 * time. Draw renders into multisampled storage made for the call and copies the colours out.
 */
#include "engine/render/pipeline/WorldPainter.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

bool Fits(const std::optional<RenderTarget>& target, glm::ivec2 size) {
    return target && target->width() == size.x && target->height() == size.y;
}

}  // namespace

WorldPainter*& WorldPainter::current() {
    return PerRun<WorldPainter*>();
}

void WorldPainter::DrawOver(const RenderTarget& target, DrawList& list, const Environment& environment) {
    if (!passes) passes = std::make_unique<Passes>();
    if (const glm::ivec2 size = list.view().pixels; !Fits(pictureTarget, size)) {
        // The target goes first, since emplace destroys the texture it was made on.
        pictureTarget.reset();
        pictureTarget = RenderTarget::ColorsWithDepth(picture.emplace(size.x, size.y));
        // The new texture is blank, so even an unchanged world must be drawn.
        drawn.Forget();
    }
    if (!drawn.Matches(list, environment)) {
        // Taken before the passes run, because they use the list up.
        drawn.Take(list, environment);
        DrawPasses(list, environment, *pictureTarget);
    }
    passes->smoother.LayOver(*picture, target);
}

void WorldPainter::Draw(DrawList& list, const Environment& environment, const RenderTarget& target) {
    if (!passes) passes = std::make_unique<Passes>();
    // What is drawn this way is kept, and its samples need not be.
    const RenderTarget samples = RenderTarget::Multisampled(target.width(), target.height());
    DrawPasses(list, environment, samples);
    samples.CopyColorsTo(target);
}

void WorldPainter::DrawPasses(DrawList& list, const Environment& environment, const RenderTarget& target) {
    passes->solid.Draw(list, environment, target);
    // Takes no target: it draws into the one the solid pass left bound.
    passes->blended.Draw(list, environment.deckHeight);
}

}  // namespace Engine

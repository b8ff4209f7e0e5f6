#include "engine/render/pipeline/WorldPainter.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

bool Fits(const std::optional<RenderTarget>& own, const RenderTarget& target) {
    return own && own->width() == target.width() && own->height() == target.height();
}

}  // namespace

WorldPainter*& WorldPainter::current() {
    return PerRun<WorldPainter*>();
}

void WorldPainter::DrawWithSky(DrawList& list, const Environment& environment, const RenderTarget& target) {
    if (!Fits(pictureTarget, target)) {
        pictureTarget = RenderTarget::Colors(picture.emplace(target.width(), target.height()));
    }
    DrawAlone(list, environment, *pictureTarget);
    pictureTarget->Bind();
    sky.DrawClouds(list.view(), environment);
    sky.Draw(*picture, list.view(), environment, target);
}

void WorldPainter::DrawAlone(DrawList& list, const Environment& environment, const RenderTarget& target) {
    if (!Fits(samples, target)) samples = RenderTarget::Multisampled(target.width(), target.height());
    solid.Draw(list, environment, *samples);
    blended.Draw(list, environment.deckHeight);
    samples->CopyColorsTo(target);
}

}  // namespace Engine

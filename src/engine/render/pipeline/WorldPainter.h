#pragma once

#include <optional>

#include "engine/render/pipeline/BlendedPass.h"
#include "engine/render/pipeline/SolidPass.h"
#include "engine/render/pipeline/WorldSnapshot.h"

namespace Engine {

// Turns a draw list into pixels.
//
// The world is drawn on its own, with several samples a pixel, over nothing. Whatever melts into the haze simply loses
// its alpha there, and the sky, which needs no smooth edges, never pays for them.
class WorldPainter {
public:
    // The one that is drawing the present frame; null between frames.
    static WorldPainter*& current();

    // Both use the list up. This one gives a picture of the view's size, good until the next call, and draws it only
    // when it would differ from the last.
    const Texture& Draw(DrawList& list, const Environment& environment);
    // `target` must be a texture's, and of the view's size.
    void Draw(DrawList& list, const Environment& environment, const RenderTarget& target);

private:
    struct Passes {
        SolidPass solid;
        BlendedPass blended;
    };

    std::unique_ptr<Passes> passes;  // Made on first use: the game's first screen shows no world.
    std::optional<RenderTarget> samples;
    std::optional<Texture> picture;
    std::optional<RenderTarget> pictureTarget;
    WorldSnapshot drawn;  // what the picture shows
};

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/render/pipeline/BlendedPass.h"
#include "engine/render/pipeline/EdgeSmoother.h"
#include "engine/render/pipeline/SolidPass.h"
#include "engine/render/pipeline/WorldSnapshot.h"

namespace Engine {

// Turns a draw list into pixels.
//
// The world is drawn on its own, over nothing, and then laid over the sky. Whatever melts into the haze simply loses
// its alpha there, and the sky, which needs no smooth edges, never pays for them.
class WorldPainter {
public:
    // The one that is drawing the present frame; null between frames.
    static WorldPainter*& current();

    // Both use the list up. This one lays the world over the target, of the view's size, with its edges smoothed
    // afterwards; it draws the world anew only when the picture would differ from the last.
    void DrawOver(const RenderTarget& target, DrawList& list, const Environment& environment);
    // `target` must be a texture's, and of the view's size. Multisampled, for pictures that are kept.
    void Draw(DrawList& list, const Environment& environment, const RenderTarget& target);

private:
    struct Passes {
        SolidPass solid;
        BlendedPass blended;
        EdgeSmoother smoother;
    };

    void DrawPasses(DrawList& list, const Environment& environment, const RenderTarget& target);

    std::unique_ptr<Passes> passes;  // Made on first use: the game's first screen shows no world.
    std::optional<Texture> picture;  // one sample a pixel
    std::optional<RenderTarget> pictureTarget;
    WorldSnapshot drawn;  // what the picture shows
};

}  // namespace Engine

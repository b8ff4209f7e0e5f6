#pragma once

#include "engine/draw2d/Rect.h"
#include "engine/render/Environment.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/pipeline/SolidBatches.h"

namespace Engine {

// For each point of the deck around the view, the height of the first thing that the sun's ray to it meets.
//
// The map lies on the deck rather than across the sun's rays: floors then have one depth and cannot shadow themselves,
// and walls along the axes throw shadows with straight edges. What is still is drawn once and kept.
class ShadowMap {
public:
    ShadowMap();

    void Update(const SolidBatches& solids, const View& view, const Environment& environment);

    const Texture& texture() const { return whole.heights; }
    // To the map's clip space, -1..1.
    const Mat4& worldToMap() const { return projection; }
    float texelSize() const;

private:
    struct Layer {
        Layer();

        Texture heights;
        RenderTarget target;
    };

    void RestoreStill(const SolidBatches& solids, bool hasMoved);
    void Cover(const Rect& needed);
    // The texels that the instance can darken.
    Rect TexelsUnder(const MeshInstance& instance) const;
    void BeginDrawing(const RenderTarget& into) const;

    Shader shader;
    Layer whole;
    std::unique_ptr<Layer> still;
    Rect covered;  // of the deck
    Mat4 projection;
    int drawnEdition = -1;
    std::vector<Rect> stale;  // texels in which `whole` differs from `still`
};

}  // namespace Engine

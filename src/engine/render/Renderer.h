#pragma once

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class DrawList;

// A component that shows something in the world while it is enabled on an active object. A subclass that overrides
// OnEnable or OnDisable calls these too.
class Renderer : public Component {
public:
    Material material;

    // Every renderer that shows now.
    static const std::vector<Renderer*>& showing();

    // Hands this frame's shapes over. Never called in a run that does not draw.
    virtual void Submit(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Renderer(int renderQueue) { material.renderQueue = renderQueue; }

private:
    size_t slot = 0;
};

}  // namespace Engine

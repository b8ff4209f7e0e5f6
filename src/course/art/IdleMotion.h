#pragma once

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"
#include "foundation/Namespaces.h"

namespace Golf::Art {

// A mesh that lives a little. It is posed only when it is drawn, so nothing in play may depend on the pose.
class IdleMotion : public MeshRenderer {
public:
    // `time` is in seconds, shifted by the object's place so that neighbours are out of step.
    using Pose = std::function<void(MeshRenderer& renderer, float time, const View& view)>;

    // Makes a child of `parent` that shows `mesh` in that pose.
    static IdleMotion& Add(GameObject& parent, std::string name, MeshPtr mesh, Pose pose);

    void Submit(DrawList& list) override;

private:
    Pose pose;
};

}  // namespace Golf::Art

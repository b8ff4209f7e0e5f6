#pragma once

#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/SolidBuffer.h"

namespace Engine {

// Sorts the opaque meshes into those that are still, which are uploaded once, and those that move.
class SolidBatches {
public:
    void Update(const DrawList& list, Vec3 sun);

    const SolidBuffer& still() const { return stillBuffer; }
    const SolidBuffer& moving() const { return movingBuffer; }
    // Changes whenever the still buffer does.
    int edition() const { return stillEdition; }

private:
    bool IsStillBufferStale(const DrawList& list, Vec3 sun) const;

    SolidBuffer stillBuffer;
    SolidBuffer movingBuffer;
    int stillEdition = 0;
    size_t stillCount = 0;
    Vec3 stillSun{};  // which faces it reaches depends on it
};

}  // namespace Engine

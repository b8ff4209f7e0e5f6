#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Utilites {

// Sets when the renderers of its object and of all below it are drawn.
class SortInLayer final : public Component {
public:
    int sortingLayer = 0;  // 0 solid, 1 translucent, 2 over the world
    int orederInLayer = 0;

    void Start() override;
};

}  // namespace Utilites

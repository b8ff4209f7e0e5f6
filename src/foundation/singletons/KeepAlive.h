#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Utilites {

// Makes its object survive scene loads.
class KeepAlive final : public Component {
public:
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};

}  // namespace Utilites

#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf {

// Enables every component of its object, one frame after its own start.
class AfterStartEnableAll final : public Component {
public:
    void Start() override { StartCoroutine(EnableAll()); }

private:
    Routine EnableAll() {
        co_await NextFrame();
        const std::vector<Component*> components = gameObject().components();
        for (Component* component : components) component->SetEnabled(true);
    }
};

}  // namespace Golf

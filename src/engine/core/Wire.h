#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

namespace Engine {

// Where a lower floor finds an interface that a higher floor implements. The application connects it for the run.
template <class Interface>
class Wire {
public:
    template <class Provider, class... Args>
    static Provider& Connect(Args&&... args) {
        auto provider = std::make_shared<Provider>(std::forward<Args>(args)...);
        PerRun<Wire>().provider = provider;
        return *provider;
    }

    // Null while nothing is connected.
    static Interface* Find() { return PerRun<Wire>().provider.get(); }

    static Interface& Get() {
        if (Interface* provider = Find()) return *provider;
        throw std::logic_error("Nothing is connected to " + TypeName(typeid(Interface)));
    }

private:
    std::shared_ptr<Interface> provider;
};

}  // namespace Engine

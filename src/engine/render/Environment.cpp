#include "engine/render/Environment.h"

#include "engine/core/PerRun.h"

namespace Engine {

Environment& Environment::current() {
    return PerRun<Environment>();
}

}  // namespace Engine

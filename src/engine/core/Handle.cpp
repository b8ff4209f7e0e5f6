/*
 * Holds the throw behind Handle's dereference, so the header needs no stdexcept.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace Engine {

void ThrowAbsentHandle() {
    throw std::logic_error("Used a handle whose target is not set or was destroyed");
}

}  // namespace Engine

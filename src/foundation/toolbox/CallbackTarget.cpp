/*
 * Numbers callback targets from a per-run counter, so that the first gets 1.
 */
#include "foundation/toolbox/CallbackTarget.h"

#include "engine/core/PerRun.h"

namespace SerializedSystemFunc {

int CallbackTarget::NextIdentity() {
    struct Counter {
        int last = 0;
    };
    return ++Engine::PerRun<Counter>().last;
}

}  // namespace SerializedSystemFunc

/*
 * Holds the first kept error in a PerRun slot, so it goes with the run; ThrowKept throws a copy
 * and leaves the slot filled.
 */
#include "engine/core/FatalError.h"

#include <optional>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

std::optional<FatalError>& kept() {
    return PerRun<std::optional<FatalError>>();
}

}  // namespace

void FatalError::Keep() const {
    if (!kept()) kept() = *this;
}

bool FatalError::IsKept() {
    return kept().has_value();
}

void FatalError::ThrowKept() {
    if (kept()) throw FatalError(*kept());
}

}  // namespace Engine

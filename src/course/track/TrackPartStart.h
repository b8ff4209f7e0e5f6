/*
 * Gives the start part two lookups that search its children anew on each call.
 */
#pragma once

#include "course/track/StartPad.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {

// The first part of a course.
class TrackPartStart : public TrackPartBase {
public:
    using TrackPartBase::TrackPartBase;

    // `Golf::` is needed because the method hides the type of the same name.
    Golf::StartPad* StartPad() const { return gameObject().GetComponentInChildren<Golf::StartPad>(true); }
    Golf::StartLine* StartLine() const { return gameObject().GetComponentInChildren<Golf::StartLine>(true); }
};

}  // namespace Golf::World

#pragma once

#include "engine/input/PointerEvent.h"
#include "foundation/Namespaces.h"

namespace Utilites {

// Hears every touch on the play area, once added to the TouchListener.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

}  // namespace Utilites

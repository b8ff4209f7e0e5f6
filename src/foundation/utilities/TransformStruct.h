#pragma once

#include "engine/storage/JsonRecord.h"

// A stored local placement. All zero, it scales an object to nothing and switches it off.
struct TransformStruct {
    Engine::Vec3 localPosition;
    Engine::Vec3 localEulerAngles;
    Engine::Vec3 localScale;
    bool active = false;

    bool operator==(const TransformStruct&) const = default;
    JSON_FIELDS(localPosition, localEulerAngles, localScale, active)
};

#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

// Where the power of a shot is shown: nowhere, beside the aim arrow, or on the overlay's meter.
enum class IndicatorType { NONE, WORLD, UI };

// The player's switches.
struct Settings {
    bool MusicOff = false;
    bool SoundsOff = false;
    bool RateUsShown = false;
    int PowerIndicator = 0;  // an IndicatorType
    JSON_FIELDS(MusicOff, SoundsOff, RateUsShown, PowerIndicator)

    IndicatorType indicatorType() const { return static_cast<IndicatorType>(PowerIndicator); }
};

}  // namespace Golf

/*
 * Works out a moving value from the clock at each request, with no update step: GetValue takes the
 * share of the time that has passed, bends it with Shape and blends between the two ends.
 */
#include "foundation/sound/Interpolator.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "foundation/Namespaces.h"

namespace Golf::Services::Audio {
namespace {

// The last moments of a move snap to its target.
constexpr double SNAP_SECONDS = 0.05;

// Halfway, at 0.5, departure gives 0.0625, arrival 0.9375 and the step 0.5; None and Linear leave
// the progress as it is.
float Shape(Interpolator::CurveType curve, float progress) {
    using enum Interpolator::CurveType;
    switch (curve) {
        case SmoothDeparture: return std::pow(progress, 4.f);
        case SmoothArrival: return 1 - std::pow(1 - progress, 4.f);
        case SmoothStep: return progress * progress * (3 - 2 * progress);
        default: return progress;
    }
}

}  // namespace

bool Interpolator::IsMoving() const {
    return Time::realtimeSinceStartup() < targetTime;
}

float Interpolator::GetValue() const {
    const double now = Time::realtimeSinceStartup();
    // This also answers for a resting value, whose times are both 0, and keeps a zero duration out
    // of the division below.
    if (targetTime - now <= SNAP_SECONDS) return to;
    return Lerp(from, to, Shape(curve, static_cast<float>((now - startTime) / (targetTime - startTime))));
}

void Interpolator::SetStartValue(float value, CurveType type) {
    curve = type;
    from = to = value;
    startTime = targetTime = 0;
}

// The move begins at the value last given to SetStartValue, as from is not touched here.
void Interpolator::SetFinalValuesAndStart(float finalValue, float seconds) {
    to = finalValue;
    startTime = Time::realtimeSinceStartup();
    targetTime = startTime + seconds;
}

void Interpolator::Stop() {
    curve = CurveType::None;
    SetStartValue(GetValue(), curve);
}

}  // namespace Golf::Services::Audio

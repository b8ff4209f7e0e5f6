#pragma once

namespace Golf::Services::Audio {

// Moves a value along a curve on unscaled time, so that a fade runs on while the game is paused.
class Interpolator {
public:
    enum class CurveType { None, Linear, SmoothDeparture, SmoothArrival, SmoothStep };

    Interpolator(float startValue, CurveType type) { SetStartValue(startValue, type); }

    CurveType InterpolateType() const { return curve; }
    float targetValue() const { return to; }
    float Direction() const { return to - from; }
    bool IsMoving() const;
    float GetValue() const;

    // Rests at the value until the next SetFinalValuesAndStart.
    void SetStartValue(float value, CurveType type);
    void SetFinalValuesAndStart(float finalValue, float seconds);
    void Stop();

private:
    CurveType curve = CurveType::None;
    float from = 0;
    float to = 0;
    double startTime = 0;
    double targetTime = 0;
};

}  // namespace Golf::Services::Audio

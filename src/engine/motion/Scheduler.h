#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// A wait counts down rather than compare with the time of day, so it takes the same number of frames however long
// the run has lasted. This much may be left over by rounding.
inline constexpr double WAIT_ROUNDING = 1e-5;

struct RunningRoutine {
    Routine outermost;
    std::coroutine_handle<> innermost;
    Handle<Component> owner;
    Wait::Kind waitKind = Wait::Kind::Frame;
    double secondsLeft = 0;
    std::int64_t waitFrame = 0;
    bool isStopped = false;

    bool IsOver() const { return isStopped || !owner; }
};

// Resumes the components' routines and makes their timed calls, each in the order in which they were started.
class Scheduler {
public:
    static Scheduler& instance();

    RoutineHandle Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    void AddCall(Component& owner, std::string name, float delay, std::optional<float> period,
                 std::function<void()> call);
    // An empty name stands for every call of the owner.
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;

    void ResumeAfterFixedStep() { ResumeWaitingFor(Wait::Kind::FixedStep); }
    void ResumeAfterUpdate(double gameSeconds, double realSeconds);
    void ResumeAtEndOfFrame() { ResumeWaitingFor(Wait::Kind::EndOfFrame); }
    void RunDueCalls(double seconds);
    // Only between callbacks: a routine that has stopped itself may still be running until then.
    void DropEnded();

private:
    struct TimedCall {
        Handle<Component> owner;
        std::string name;
        std::function<void()> call;
        double secondsLeft;
        std::optional<float> period;
        std::int64_t startFrame;

        bool Matches(const Component& component, std::string_view callName) const;
    };

    void ResumeWaitingFor(Wait::Kind kind);
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<TimedCall>> calls;
};

}  // namespace Engine

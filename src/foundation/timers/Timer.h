#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::Core {

// One countdown against the wall clock, in whole Unix seconds. GameTimers makes it; it removes its own object.
class Timer final : public Component {
public:
    std::string id;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t timeLeft = 0;  // as of the last frame
    bool isComplete = false;

    Event<std::int64_t> OnUpdate;  // the seconds left, whenever they change
    Event<Timer&> OnComplete;

    std::int64_t GetTimeLeft() const;
    // Ends the countdown without completing it.
    void Stop();

    void Update() override;

private:
    void Retire();
};

}  // namespace Golf::Core

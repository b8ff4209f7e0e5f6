#pragma once

#include <stdexcept>

namespace Engine {

// The game cannot go on, for a reason that is no bug; the message is one line for the player. Thrown inside game code,
// it lets the frame finish and then leaves Runtime::Frame.
class FatalError : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    // For the frame loop. The first error that is kept ends the run.
    void Keep() const;
    static bool IsKept();
    static void ThrowKept();
};

}  // namespace Engine

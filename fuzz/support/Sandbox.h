#pragma once

#include <optional>

#include "engine/scene/Runtime.h"
#include "fuzz/support/Target.h"
#include "support/TempFolder.h"

namespace Fuzz {

// A running engine on a data folder of its own, with a silent log in which a fault is a finding.
class Sandbox {
public:
    Sandbox();

    void StepFrames(int count = 1);
    void SetFocus(bool hasFocus) { runtime->SetFocus(hasFocus); }

private:
    Testing::TempFolder folder;
    std::optional<Engine::Runtime> runtime;
};

// A set-up that is too slow to make for each input. It is made anew now and then, since the inputs wear it out.
template <class SetUp>
SetUp& Shared() {
    static std::optional<SetUp> setUp;
    static int uses = 0;
    if (uses++ % SetUp::INPUTS == 0) setUp.emplace();
    // It must end before the statics that it has used, and those end in the reverse order of their making.
    [[maybe_unused]] static const int registered = std::atexit([] { setUp.reset(); });
    return *setUp;
}

}  // namespace Fuzz

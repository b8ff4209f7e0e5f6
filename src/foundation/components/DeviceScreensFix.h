#pragma once

#include "engine/scene/Component.h"

namespace Golf {

// Marks a rectangle that depends on the device's screen. It changes nothing: SafeArea does the fitting.
class DeviceScreensFix final : public Engine::Component {};

}  // namespace Golf

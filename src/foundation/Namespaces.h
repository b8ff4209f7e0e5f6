#pragma once

// Game code speaks the engine's words without a prefix.
namespace Engine {}

namespace Golf {
using namespace Engine;
}
namespace Utilites {
using namespace Engine;
}
namespace EventsCore {
using namespace Engine;
}
namespace Services {
using namespace Engine;
}

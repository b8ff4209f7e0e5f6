#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "course/track/TrackConstructor.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Runtime.h"
#include "platform/desktop/Window.h"

namespace Courses {

using namespace Golf;
using namespace Golf::World;

// A running engine that knows the game's templates and holds one course at a time, but plays no game.
class Workshop {
public:
    explicit Workshop(const RuntimeOptions& options = {.seed = 1, .isSimulated = true});
    ~Workshop();

    // In place of the one before.
    TrackConstructor& Build(const TrackData& course);
    // Builds the course and answers what is wrong with it, errors in the log included.
    std::vector<std::string> Check(const TrackData& course);
    // The errors logged since the last call; the rest of the log is dropped.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    void Frame();
    // Made on first use.
    Graphics& graphics();

private:
    std::vector<std::string> errors;
    // The drawing context must outlive everything that has been uploaded to it.
    std::optional<Platform::Window> window;
    std::optional<Runtime> runtime;
    std::optional<Graphics> painter;
    Handle<TrackConstructor> current;
};

}  // namespace Courses

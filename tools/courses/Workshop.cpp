/*
 * Runs the engine so that courses can be built, stepped and drawn one after another. Errors logged
 * along the way gather in a list, which Check empties into its answer after the faults it finds
 * itself. The runtime starts with the workshop, while the window and the painter wait until a
 * drawing is asked for.
 */
#include "courses/Workshop.h"

#include "app/templates/RegisterTemplates.h"
#include "course/authoring/CourseCheck.h"
#include "course/data/TrackTemplate.h"
#include "engine/core/Log.h"

namespace Courses {

Workshop::Workshop(const RuntimeOptions& options) {
    // Set before the runtime starts, so that errors from its start are kept too. The callback
    // holds this, so the destructor has to take it out again.
    Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Error) errors.emplace_back(line);
    });
    runtime.emplace(options);
    App::RegisterTemplates();
}

Workshop::~Workshop() {
    // The painter goes first, then the runtime. The window is left to the members' own
    // destruction, which comes after this body.
    painter.reset();
    runtime.reset();
    Log::Redirect({});
}

TrackConstructor& Workshop::Build(const TrackData& course) {
    if (current) DestroyImmediate(current->gameObject());
    Frame();
    current = TrackTemplate(course).Instantiate();
    return *current;
}

std::vector<std::string> Workshop::Check(const TrackData& course) {
    std::vector<std::string> faults = CheckCourse(Build(course));
    for (std::string& error : TakeErrors()) faults.push_back(std::move(error));
    return faults;
}

void Workshop::Frame() {
    runtime->Frame(1.0 / 60);
}

Graphics& Workshop::graphics() {
    if (!painter) {
        window.emplace(
            Platform::Window::Options{.width = Screen::width(), .height = Screen::height(), .isOffscreen = true});
        painter.emplace();
    }
    return *painter;
}

}  // namespace Courses

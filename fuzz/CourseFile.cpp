// The input is a course file. One that is accepted is built, with the game's own items, and left to run.
#include "course/data/CourseFile.h"

#include "app/templates/RegisterTemplates.h"
#include "course/data/TrackTemplate.h"
#include "course/track/TrackConstructor.h"
#include "fuzz/support/Sandbox.h"

namespace {

using namespace Golf;

struct Game : Fuzz::Sandbox {
    static constexpr int INPUTS = 10'000;
    Game() { App::RegisterTemplates(); }
};

}  // namespace

void Fuzz::Try(std::string_view input) {
    Game& game = Shared<Game>();
    World::TrackData course;
    try {
        course = World::CourseFile::Read(Json::Parse(input));
    } catch (const JsonError&) {
        return;
    }
    World::TrackConstructor& track = World::TrackTemplate(std::move(course)).Instantiate();
    game.StepFrames(2);
    DestroyImmediate(track.gameObject());
}

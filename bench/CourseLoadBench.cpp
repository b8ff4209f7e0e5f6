#include <benchmark/benchmark.h>

#include "app/templates/RegisterTemplates.h"
#include "course/authoring/plan/CoursePlan.h"
#include "course/data/CourseFile.h"
#include "course/data/TrackTemplate.h"
#include "course/track/TrackConstructor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace Golf;
using namespace Golf::World;

constexpr std::string_view LONG_COURSE = R"(
    start; line 2: coins 0,0.2 0,1.8; left; up; right; room 3x3: ring 0,1.5 1 n=12; spinner 0,1.5; key 1,0.5
    exit right; line 2: water 0,1 1x1; left bevel; down; line 2: door 1; right; left; line 2: crystal 0,1 3; finish)";

// From a course file's text to the live course; with an argument of 1 also the meshes, which a first frame needs.
void LoadCourse(benchmark::State& state) {
    Runtime runtime({.seed = 1, .isSimulated = true});
    App::RegisterTemplates();
    const std::string text = CourseFile::WriteCompact(CoursePlan::Compile(LONG_COURSE));
    for (auto _ : state) {
        GameObject& course = TrackTemplate(CourseFile::Read(Json::Parse(text))).Instantiate().gameObject();
        for (MeshRenderer* renderer : course.GetComponentsInChildren<MeshRenderer>()) {
            if (state.range(0) && renderer->mesh) benchmark::DoNotOptimize(&renderer->mesh->geometry());
        }
        DestroyImmediate(course);
        runtime.Frame(0.02);
    }
}
BENCHMARK(LoadCourse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

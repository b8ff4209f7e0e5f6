/*
 * Wraps a course definition, given whole or read from its asset on first use, and builds live
 * courses from it.
 */
#include "course/data/TrackTemplate.h"

#include "course/data/CourseFile.h"
#include "course/track/BuildLog.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackEditor.h"
#include "engine/scene/Template.h"
#include "engine/storage/Assets.h"

namespace Golf::World {

TrackTemplate::TrackTemplate(int num, std::string assetName) : number(num), assetName(std::move(assetName)) {}

TrackTemplate::TrackTemplate(TrackData definition) : number(definition.num), loaded(std::move(definition)) {}

const TrackData& TrackTemplate::data() const {
    // The result is kept, so later calls don't read the asset again. If reading throws, `loaded`
    // stays empty and the next call tries again.
    if (!loaded) Assets::ReadJson(assetName, [this](const Json& json) { loaded = CourseFile::Read(json); });
    return *loaded;
}

TrackConstructor& TrackTemplate::Instantiate(GameObject* parent) const {
    // Loaded before anything is built, so a broken file throws with no half-made object left.
    const TrackData& course = data();
    const BuildLog::Mute mute;
    const auto build = [&](GameObject& root) {
        TrackEditor(root.AddComponent<TrackConstructor>()).LoadTrackFromData(course);
    };
    return *Engine::Instantiate({"[Track] " + course.trackName, build}, parent).GetComponent<TrackConstructor>();
}

}  // namespace Golf::World

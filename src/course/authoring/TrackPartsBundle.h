#pragma once

#include <string>
#include <vector>

#include "course/data/TrackData.h"
#include "course/data/TrackPartType.h"
#include "engine/scene/GameObject.h"

namespace Golf {
struct TrackSkinData;
}

namespace Golf::World {

class Decoration;
class TrackEditor;

enum class RepeatType {
    Any,
    One,            // not twice in a row
    SingleAtTrack,  // at most once in a course
};

enum class Difficulty { VeryEasy, Easy, Medium, Hard, VeryHard };

// What the generator knows of a bundle before it places one.
struct BundleTraits {
    std::string id;
    TrackPartType type = TrackPartType::Line;
    RepeatType repeat = RepeatType::Any;
    Difficulty difficulty = Difficulty::VeryEasy;
    TrackSkinType skinType = TrackSkinType::Default;  // fits every skin

    bool IsTurn() const { return World::IsTurn(type); }
};

// A few ready-made parts with their items. The way enters at the origin and leads along -z.
struct BundleTemplate : BundleTraits {
    std::vector<TrackPartData> parts;
    std::vector<ItemOnTrackData> decorations;

    // From the parts of a plan, without its `course` line; it must be a lane's width at both ends.
    static BundleTemplate FromPlan(BundleTraits traits, std::string_view plan);
};

// A placed copy of a bundle.
class TrackPartsBundle : public Component, public BundleTraits {
public:
    std::vector<Handle<TrackPartBase>> parts;  // linked to one another
    std::vector<Handle<Decoration>> decorations;

    static TrackPartsBundle& Instantiate(const BundleTemplate& source, TrackEditor& editor, GameObject& parent);

    // A decoration of another skin is swapped for one of this skin and its size or, without a size, repainted.
    void SetSkin(const TrackSkinData* skin);

private:
    Decoration* AddDecoration(std::string_view decorationId, const TransformStruct& placement);
};

}  // namespace Golf::World

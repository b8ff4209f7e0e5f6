/*
 * Holds the renderers of a scenery piece that take the course's colours, and hands the piece's
 * rise to a BuildUp that it owns.
 */
#pragma once

#include <vector>

#include "course/data/DecorationSize.h"
#include "course/data/TrackSkinType.h"
#include "course/items/ItemOnTrackBase.h"
#include "course/track/BuildUp.h"
#include "engine/render/Renderer.h"

namespace Golf {
struct TrackSkinData;
}

namespace Golf::World {

// A piece of scenery beside the course.
class Decoration : public ItemOnTrackBase {
public:
    TrackSkinType skinType = TrackSkinType::Default;
    DecorationSize size = DecorationSize::None;
    // Whatever takes the course's own colours.
    Handle<Renderer> pillar;
    std::vector<Handle<Renderer>> borders;
    // SetSkin picks each one's material by the way it faces at that moment, so a line must be
    // turned into place before the skin is set.
    std::vector<Handle<Renderer>> lines;

    void SetSkin(const TrackSkinData& skin);
    void CheckLayer(int layer);

    void BuildAnimation(float delay);
    void StopBuildAnimation() { buildUp.Stop(gameObject()); }

private:
    BuildUp buildUp;
};

}  // namespace Golf::World

#include "course/data/TrackData.h"

#include "course/track/Decoration.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {

void TrackData::UpdateFromTrack(TrackConstructor& track) {
    parts.clear();
    for (TrackPartBase* part : track.parts) {
        if (part) parts.push_back(part->Data());
    }
    decorations.clear();
    for (Decoration* decoration : track.decorations) {
        if (decoration) decorations.push_back(decoration->Data());
    }
    coinsCount = track.UpdateCoinsCount();
}

}  // namespace Golf::World

/*
 * Takes an edited course through its closing steps: shapes are built down to one common floor,
 * layers are checked, and surplus components are removed from the grounds. UpdateParts calls them
 * in that order and sets the skin before the removal. They destroy components and leave the
 * objects in place, so code that finds a child by its position still works.
 */
#include "course/track/TrackFinishing.h"

#include <algorithm>

#include "course/data/GameLayer.h"
#include "course/hole/FinishHole.h"
#include "course/track/BuildLog.h"
#include "course/track/Decoration.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartBase.h"
#include "engine/physics/Collider.h"

namespace Golf::World::TrackFinishing {
namespace {

template <class T>
void Strip(const GameObject& object) {
    if (T* component = object.GetComponent<T>()) DestroyImmediate(*component);
}

void RemoveUnusedTrackGround(TrackGround& ground) {
    // The search also returns the ground itself, which must be spared.
    for (TrackGround* nested : ground.gameObject().GetComponentsInChildren<TrackGround>(true)) {
        if (nested != &ground) DestroyImmediate(*nested);
    }
}

void RemoveUnusedMeshAndMeshRendererOnStartGround(TrackGround& ground) {
    // Only the first child of the object that holds the renderer is stripped. The ground of a
    // start part must have a renderer, as it is used here unchecked.
    const auto& children = ground.renderer()->gameObject().children();
    if (!children.empty()) Strip<MeshRenderer>(*children.front());
}

// A ground's second child is its edge, which is only for show.
void RemoveNonUsedColliders(TrackGround& ground) {
    const auto& children = ground.gameObject().children();
    if (children.size() < 2) return;
    // The edge keeps its renderer, which is remembered here; only its collider goes.
    ground.renderer_line = children[1]->GetComponent<MeshRenderer>();
    Strip<Collider>(*children[1]);
}

}  // namespace

void RebuildShapes(TrackConstructor& track) {
    // min_element gives the end of an empty list, which must not be dereferenced. Entries must not
    // be null either, as floorOf reads each one.
    if (track.parts.empty()) return;
    const auto floorOf = [](TrackPartBase* part) {
        return part->transform().position().y + TrackPartBase::FLOOR_HEIGHT;
    };
    const float lowest = floorOf(*std::ranges::min_element(track.parts, {}, floorOf));
    // Parts receive the floor in world height, while the stored value is relative to the root:
    // with the root at 10 and floors at 12 and 9, parts get 9 and lowestFloor is -1.
    track.lowestFloor = lowest - track.transform().position().y;
    for (TrackPartBase* part : track.parts) part->RebuildShape(lowest);
}

void CheckLayers(TrackConstructor& track) {
    // An empty list is logged but does not end the check; decorations and the hole still get
    // theirs.
    if (track.parts.empty()) Log::Error("[CheckLayers] parts need update!");
    for (TrackPartBase* part : track.parts) {
        part ? part->CheckLayers() : Log::Error("[CheckLayers] one of parts is null!");
    }
    for (Decoration* decoration : track.decorations) {
        if (decoration) decoration->CheckLayer(GameLayer::DECORATION_ID);
    }
    if (track.finishHole) {
        track.finishHole->CheckLayer(GameLayer::FINISH_HOLE_ID);
    } else {
        Log::Error("[CheckLayers] finishHole is null!");
    }
    BuildLog::Info("[CheckLayers] Done! ");
}

void optimizeAllMeshesRenderers(TrackConstructor& track) {
    for (TrackPartBase* part : track.parts) {
        // Parts without a ground have nothing to strip.
        if (!part || !part->ground) continue;
        RemoveUnusedTrackGround(*part->ground);
        if (part->type == TrackPartType::Start) RemoveUnusedMeshAndMeshRendererOnStartGround(*part->ground);
        RemoveNonUsedColliders(*part->ground);
    }
}

}  // namespace Golf::World::TrackFinishing

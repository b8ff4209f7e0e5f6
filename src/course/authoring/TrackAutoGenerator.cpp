/*
 * Chains bundles end to end into a course, and takes courses apart again. GenerateRandomTrack
 * clears the old course, then for each place draws a template and hands it to GeneratePartsBundle,
 * which joins it to the last part in track.parts. The size of bundlesGenerated decides whether a
 * start, a middle or a finish is due, so it must be empty before a course begins. The filtered
 * list and lastPlaced point into the template lists rather than holding copies. Overlaps are
 * looked for only once the whole course stands.
 */
#include "course/authoring/TrackAutoGenerator.h"

#include <algorithm>

#include "course/data/TrackSkinData.h"
#include "course/hole/FinishHole.h"
#include "course/track/Decoration.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartStart.h"
#include "course/track/TrackUnderGround.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Assets.h"

namespace Golf::World {
namespace {

// The share of a body's size, to either side of its middle, that must be free of other bodies.
constexpr float OVERLAP_REACH = 0.45f;
// A turn is tested over the middle 32% of its body, other parts over 90%.
constexpr float TURN_OVERLAP_REACH = 0.16f;

// One entry of the bundle file: the traits, and the plan text from which BundleTemplate::FromPlan
// makes the parts.
struct BundleRecord : BundleTraits {
    std::string plan;
    JSON_FIELDS(id, type, repeat, difficulty, skinType, plan)
};

// The answer points into the list itself. Range must leave out its upper bound here: three entries
// give index 0, 1 or 2.
template <class T>
const T* Draw(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[Random::Range(0, static_cast<int>(list.size()))];
}

// For lists that already hold pointers, where Draw would answer a pointer to a pointer. The
// emptiness check comes first because Draw's null must not be dereferenced.
template <class T>
const T* DrawPointer(const std::vector<const T*>& list) {
    return list.empty() ? nullptr : *Draw(list);
}

}  // namespace

TrackAutoGenerator::TrackAutoGenerator(TrackConstructor& track) : track(track), editor(track) {
    for (const TrackSkinData& skin : TrackSkinData::all()) skins.push_back(&skin);
}

void TrackAutoGenerator::LoadShippedBundles() {
    for (const BundleRecord& record : Assets::Load<std::vector<BundleRecord>>("courses/bundles.json")) {
        // Every type but Start and Finish counts as a middle bundle, turns included. Entries are
        // appended to whatever the lists already hold.
        auto& middleOrFinish = record.type == TrackPartType::Finish ? bundlesFinish : bundlesDatabase;
        auto& list = record.type == TrackPartType::Start ? bundlesStart : middleOrFinish;
        list.push_back(BundleTemplate::FromPlan(record, record.plan));
    }
}

void TrackAutoGenerator::GenerateRandomTrack() {
    RemoveTrack();
    BundlesWithTurnAmount = 0;
    selectedSkin = GetCurrentOrRandomSkin();
    bundlesFiltered.clear();
    for (const BundleTemplate& bundle : bundlesDatabase) {
        // Without a selected skin only the bundles that fit every skin remain.
        const bool suits = selectedSkin && bundle.skinType == selectedSkin->type;
        if (suits || bundle.skinType == TrackSkinType::Default) bundlesFiltered.push_back(&bundle);
    }

    for (int i = 0; i < BundlesAmount; ++i) {
        const BundleTemplate* source = GetRandomPartsBundles();
        if (!source) {
            // The middles ran out early, so the finish goes in now. With five places and only two
            // middles to be had, the course is start, two middles, finish. At i = 0 there was no
            // start to draw, and nothing is built.
            if (i > 0) Place(Draw(bundlesFinish));
            break;
        }
        Place(source);
        // Only the filtered list loses it. That list is filled anew for each course, so the next
        // one may use the bundle again.
        if (source->repeat == RepeatType::SingleAtTrack) std::erase(bundlesFiltered, source);
        if (source->IsTurn()) ++BundlesWithTurnAmount;
    }
    track.SetSkin(selectedSkin, true);
    CheckTrackForOverlap();
}

// Ignores the skin filter, the repeat rules and the limit on turns, as every middle bundle is to
// appear once, in list order.
void TrackAutoGenerator::GenerateAllBundles() {
    RemoveTrack();
    selectedSkin = GetCurrentOrRandomSkin();
    Place(Draw(bundlesStart));
    for (const BundleTemplate& bundle : bundlesDatabase) Place(&bundle);
    Place(Draw(bundlesFinish));
    CheckTrackForOverlap();
}

const TrackSkinData* TrackAutoGenerator::GetCurrentOrRandomSkin() const {
    if (SkinType == TrackSkinType::Default) return DrawPointer(skins);
    // Null when the wanted skin is not among those in skins.
    const auto found = std::ranges::find(skins, SkinType, &TrackSkinData::type);
    return found == skins.end() ? nullptr : *found;
}

const BundleTemplate* TrackAutoGenerator::GetRandomPartsBundles() const {
    // With a BundlesAmount of 5, the start is drawn at 0 bundles placed, middles at 1 to 3 and the
    // finish at 4.
    if (bundlesGenerated.empty()) return Draw(bundlesStart);
    if (std::ssize(bundlesGenerated) == BundlesAmount - 1) return Draw(bundlesFinish);

    const bool hasTurnedEnough = BundlesWithTurnMax > 0 && BundlesWithTurnAmount >= BundlesWithTurnMax;
    // Works on a copy, since a bundle ruled out for this place may be allowed again at the next.
    std::vector<const BundleTemplate*> candidates = bundlesFiltered;
    std::erase_if(candidates, [&](const BundleTemplate* bundle) {
        return (bundle == lastPlaced && bundle->repeat == RepeatType::One) || (hasTurnedEnough && bundle->IsTurn());
    });
    return DrawPointer(candidates);
}

// Does nothing on null, which is what Draw answers for an empty list. The parts are not added to
// track.data here.
void TrackAutoGenerator::Place(const BundleTemplate* source) {
    if (source) GeneratePartsBundle(*source, selectedSkin, false);
}

TrackPartsBundle& TrackAutoGenerator::GeneratePartsBundle(const BundleTemplate& source, const TrackSkinData* skin,
                                                          bool saveToData) {
    TrackPartsBundle& bundle = TrackPartsBundle::Instantiate(source, editor, track.parentParts());
    // Must come before the loop below, while track.parts.back() is still the last part of the
    // previous bundle. The first bundle has nothing to join and stays where it was made.
    if (!track.parts.empty() && !bundle.parts.empty()) {
        bundle.parts.front()->SetPreNeighbor(track.parts.back());
        const Transform& joint = track.parts.back()->ground->FrontPoint->transform();
        // A template's way enters at its origin, so placing the root on the joint lines up the
        // whole bundle. Only the yaw is taken over, so that a joint's tilt does not tip the
        // bundle.
        bundle.transform().SetPosition(joint.position()).SetEulerAngles({0, joint.eulerAngles().y, 0});
    }

    for (TrackPartBase* part : bundle.parts) {
        if (part->type == TrackPartType::Start) track.partStart = dynamic_cast<TrackPartStart*>(part);
        auto* hole = part->gameObject().GetComponentInChildren<FinishHole>(true);
        // A hole in any other type of bundle does not become the course's finish.
        if (hole && bundle.type == TrackPartType::Finish) track.finishHole = hole;
        track.parts.push_back(part);
        // The part is already in the list, so numbering begins at 1.
        part->SetName(static_cast<int>(track.parts.size()));
        if (saveToData) track.data.parts.push_back(part->Data());
    }

    // Has to precede the copying of the decorations: a new skin may destroy some and put others in
    // their place, and the course must list the ones that remain.
    bundle.SetSkin(skin);
    track.decorations.insert(track.decorations.end(), bundle.decorations.begin(), bundle.decorations.end());
    bundlesGenerated.push_back(bundle);
    lastPlaced = &source;
    return bundle;
}

void TrackAutoGenerator::RemoveTrack() {
    // Loops over a copy because RemoveBundle erases from bundlesGenerated.
    for (TrackPartsBundle* bundle : std::vector(bundlesGenerated)) {
        if (bundle) RemoveBundle(*bundle);
    }
    bundlesGenerated.clear();
    // Whatever else the course held goes too, or it would stand on unlisted.
    for (Decoration* decoration : std::vector(track.decorations)) editor.RemoveDecoration(decoration);
    while (!track.parts.empty()) editor.Remove(*track.parts.back());
}

void TrackAutoGenerator::RemoveBundle(TrackPartsBundle& bundle) {
    // A bundle that is not listed is left alone, so a second call for the same one has no effect.
    if (!std::erase_if(bundlesGenerated, [&](TrackPartsBundle* each) { return each == &bundle; })) return;
    for (Decoration* decoration : bundle.decorations) editor.RemoveDecoration(decoration);
    for (auto part = bundle.parts.rbegin(); part != bundle.parts.rend(); ++part) {
        if (*part) editor.Remove(**part);
    }
    // The root goes last, because the bundle whose lists are being walked is a component on it.
    Destroy(bundle.gameObject());
}

// Only parts with an active underground body that has a collider are examined. Two such bodies
// that reach into each other can be found from both sides and then count as two.
int TrackAutoGenerator::CheckTrackForOverlap() const {
    int overlaps = 0;
    for (TrackPartBase* part : track.parts) {
        if (!part->underground || !part->underground->gameObject().activeSelf()) continue;
        GameObject& body = part->underground->gameObject();
        const Collider* own = body.GetComponentInChildren<Collider>();
        if (!own) continue;

        const Transform& box = body.transform();
        // Measured from the middle to each side: a body 2 long is tested 0.9 each way, or 0.32 for
        // a turn.
        const Vec3 reach = box.localScale() * (IsTurn(part->type) ? TURN_OVERLAP_REACH : OVERLAP_REACH);
        for (const Collider* other : Physics::OverlapBox(box.position(), reach, box.rotation(), checkOverlapMask)) {
            const GameObject& found = other->gameObject();
            // The box lies within the body's own space, so the query can find that body too.
            if (&found == &own->gameObject()) continue;
            Log::Error("[Track] Overlaps found: {} -> {}/{}", body.parent()->name,
                       found.parent() ? found.parent()->name : "", found.name);
            ++overlaps;
        }
    }
    return overlaps;
}

}  // namespace Golf::World

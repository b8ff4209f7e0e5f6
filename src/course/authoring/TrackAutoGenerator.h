#pragma once

#include <vector>

#include "course/authoring/TrackPartsBundle.h"
#include "course/data/GameLayer.h"
#include "course/track/TrackEditor.h"
#include "engine/physics/Physics.h"

namespace Golf::World {

// Assembles a course from bundles; TrackEditor::UpdateParts then makes it playable. Leave the three lists of bundles
// alone while any is placed.
class TrackAutoGenerator {
public:
    // With every world's skin.
    explicit TrackAutoGenerator(TrackConstructor& track);

    std::vector<const TrackSkinData*> skins;
    std::vector<BundleTemplate> bundlesStart;
    std::vector<BundleTemplate> bundlesFinish;
    std::vector<BundleTemplate> bundlesDatabase;
    TrackSkinType SkinType = TrackSkinType::Default;  // asks for a random one
    int BundlesAmount = 5;                            // the start and the finish included
    int BundlesWithTurnMax = 3;                       // no limit when 0 or less
    LayerMask checkOverlapMask = MaskOf(GameLayer::DECORATION_ID);

    const TrackSkinData* selectedSkin = nullptr;
    std::vector<Handle<TrackPartsBundle>> bundlesGenerated;
    int BundlesWithTurnAmount = 0;

    // Fills the three lists from assets/courses/bundles.json.
    void LoadShippedBundles();

    // When the middle bundles run out the course is that much shorter.
    void GenerateRandomTrack();
    // A showcase of every middle bundle.
    void GenerateAllBundles();
    void RemoveTrack();
    void RemoveBundle(TrackPartsBundle& bundle);
    // Logs each body that reaches into another's and answers their number.
    int CheckTrackForOverlap() const;

    const TrackSkinData* GetCurrentOrRandomSkin() const;
    // The next to place; null when no candidate is left.
    const BundleTemplate* GetRandomPartsBundles() const;
    TrackPartsBundle& GeneratePartsBundle(const BundleTemplate& source, const TrackSkinData* skin, bool saveToData);

private:
    void Place(const BundleTemplate* source);

    TrackConstructor& track;
    TrackEditor editor;
    std::vector<const BundleTemplate*> bundlesFiltered;
    const BundleTemplate* lastPlaced = nullptr;
};

}  // namespace Golf::World

/*
 * Makes parts and items from templates and keeps three things in step: the object tree, the live
 * lists of the constructor and the stored record in track.data. The saveToData flags decide
 * whether a new object also enters the record; loading passes false because its entry is already
 * there. A load or a rebuild makes the objects, gives them their records through Furnish and ends
 * in UpdateParts, which reads the tree again, links neighbours and refreshes sizes, shapes, layers
 * and skin. The methods for single edits leave that last step to their caller.
 */
#include "course/track/TrackEditor.h"

#include <algorithm>

#include "course/hole/FinishHole.h"
#include "course/items/pickups/PickUpBase.h"
#include "course/track/BuildLog.h"
#include "course/track/Decoration.h"
#include "course/track/LineDecoration.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackFinishing.h"
#include "course/track/TrackPartStart.h"
#include "course/track/TrackUnderGround.h"
#include "engine/core/Random.h"

namespace Golf::World {
namespace {

constexpr std::string_view FINISH_HOLE = "FinishHole";

// `what` completes the error for a missing template.
template <class T>
T* Make(const TemplateDataBase& base, std::string_view what, std::string_view id, GameObject& parent) {
    const auto found = base.find(id);
    // A template whose copy has no T is reported in the same way as a missing one.
    T* made = found == base.end() ? nullptr : Instantiate(*found->second, &parent).template GetComponent<T>();
    if (!made) Log::Error("[ Track Constructor ] Cant find {} = {}", what, id);
    return made;
}

template <class Item>
Item* MakeItem(const TemplateDataBase& base, std::string_view what, std::string_view id, GameObject& parent,
               TrackPartBase* part) {
    Item* item = Make<Item>(base, what, id, parent);
    if (item) {
        item->data.id = id;
        // The part may be null, as it is for decorations loaded from a record.
        item->parentPart = part;
    }
    return item;
}

// Only a copy can tell a template's type.
template <class T, class Type>
std::vector<std::string> IdsOfType(const TemplateDataBase& base, Type type) {
    std::vector<std::string> ids;
    // Each call copies and destroys every template of the base, so its cost grows with the base.
    // Templates without a T are left out.
    for (const auto& [id, source] : base) {
        GameObject& sample = Instantiate(*source);
        const T* component = sample.GetComponent<T>();
        if (component && component->type == type) ids.push_back(id);
        DestroyImmediate(sample);
    }
    return ids;
}

template <class T>
void DestroyAll(std::vector<Handle<T>>& components) {
    for (const Handle<T>& component : components) {
        if (component) DestroyImmediate(component->gameObject());
    }
    // Clearing the list leaves no handles to the destroyed objects behind.
    components.clear();
}

template <class T>
std::vector<Handle<T>> GatherBelow(const GameObject& root, GameObject& holder) {
    // The order of the answer is fixed here, before any object moves. For parts it becomes the
    // course order.
    const std::vector<T*> found = root.GetComponentsInChildren<T>(true);
    for (T* component : found) {
        if (component->gameObject().parent() != &holder) component->gameObject().SetParent(&holder);
    }
    return {found.begin(), found.end()};
}

}  // namespace

std::vector<std::string> TrackEditor::FindTrackPartPrefabsByType(TrackPartType type) const {
    return IdsOfType<TrackPartBase>(partsDataBase, type);
}

// The record is taken by value, so a caller may pass track.data itself even though DestroyTrack
// clears it.
void TrackEditor::CreateNewTrack(TrackData record) {
    DestroyTrack();
    partsDataBase = LoadAllPartsDataBase();
    track.data = std::move(record);
    // AddStartPart stores its own record, which must be the first one in the list.
    track.data.parts.clear();
    track.partStart = AddStartPart();
}

void TrackEditor::LoadTrackFromData(TrackData record) {
    DestroyTrack();
    partsDataBase = LoadAllPartsDataBase();
    track.data = std::move(record);
    BuildLog::Info("[ Track Constructor ] data.parts = {}", track.data.parts.size());

    // One build, so that no item wakes before it has its record and its partners.
    Build([this] {
        if (track.data.parts.empty()) {
            track.partStart = AddStartPart();
        } else {
            // The loop walks the stored list itself, so parts must be made with saveToData false:
            // adding a record here could move the list's memory under the loop. The same holds for
            // the decorations below.
            for (const TrackPartData& stored : track.data.parts) {
                // A part without a template is logged and skipped, and the next one joins the last
                // part that was made.
                if (TrackPartBase* part = InstantiateTrackPart(stored.id, false)) Furnish(*part, stored);
            }
            for (const ItemOnTrackData& stored : track.data.decorations) {
                if (Decoration* made = InstantiateDecoration(stored.id, nullptr, false)) made->SetData(stored);
            }
        }
        UpdateParts();
    });
}

void TrackEditor::Furnish(TrackPartBase& part, TrackPartData record) {
    // Records are handed out by position, so one without a template must go, or its followers would be misplaced.
    const auto keepMade = [&](std::vector<ItemOnTrackData>& items, auto instantiate) {
        // The exchange empties the list while the loop runs over the old content. If the second of
        // three ids has no template, two items are made and records one and three remain, now at
        // positions 0 and 1.
        for (ItemOnTrackData& item : std::exchange(items, {})) {
            if ((this->*instantiate)(item.id, part, false)) items.push_back(std::move(item));
        }
    };
    keepMade(record.pickUps, &TrackEditor::InstantiatePickUp);
    keepMade(record.obstacles, &TrackEditor::InstantiateObstacle);
    // SetData comes last because the items must exist before their records can be handed out.
    part.SetData(std::move(record));
}

// The root and its holders stay, ready for the next course.
void TrackEditor::DestroyTrack() {
    DestroyAll(track.parts);
    DestroyAll(track.decorations);
    track.data = {};
}

void TrackEditor::CollectFromTree() {
    const GameObject& root = track.gameObject();
    if (!root.GetComponentInChildren<TrackPartStart>(true)) {
        Log::Error("[TrackConstructor] No Track Start Part! Creating new...");
        // AddStartPart joins a new part to the last one in the list. Emptying the list first keeps
        // the new start from being attached to the end of the old course.
        track.parts.clear();
        // The start must be the first sibling, because the order of the tree decides the order of
        // the parts gathered below.
        if (TrackPartStart* start = AddStartPart()) start->gameObject().SetSiblingIndex(0);
    }
    track.finishHole = root.GetComponentInChildren<FinishHole>(true);
    track.partStart = root.GetComponentInChildren<TrackPartStart>(true);
    track.parts = GatherBelow<TrackPartBase>(root, track.parentParts());
    track.decorations = GatherBelow<Decoration>(root, track.parentDecorations());
}

void TrackEditor::UpdateParts() {
    CollectFromTree();
    const auto& parts = track.parts;
    BuildLog::Info("[TrackConstructor] Track Parts = {}", parts.size());
    // All links are set before any part is sized, since the sizing below is begun on the first
    // part alone. The two ends of the chain get null for the missing neighbour.
    for (size_t i = 0; i < parts.size(); ++i) {
        TrackPartBase& part = *parts[i];
        part.SetName(static_cast<int>(i) + 1);
        part.prePart = i > 0 ? parts[i - 1] : nullptr;
        part.nextPart = i + 1 < parts.size() ? parts[i + 1] : nullptr;
        part.CollectItems();
    }
    // Sizes first: a surface that fills its part takes the size of the ground.
    if (!parts.empty()) parts.front()->UpdateSizeAndPosition(true);
    for (TrackPartBase* part : parts) part->UpdateAll();

    // The order matters: RebuildShapes sets lowestFloor, which SetSkin reads for the deck height.
    // Stripping comes last, so the steps before it still find complete objects.
    TrackFinishing::RebuildShapes(track);
    TrackFinishing::CheckLayers(track);
    track.SetSkin(track.data.skin, true);
    TrackFinishing::optimizeAllMeshesRenderers(track);
}

void TrackEditor::RecreateLite() {
    // The live items are gathered and saved first, because from here on the records are all that
    // is left to make them from.
    for (TrackPartBase* part : track.parts) part->CollectItems();
    SaveDataChanges();
    Build([this] {
        for (TrackPartBase* part : track.parts) {
            // The copy must be taken before the items are destroyed. The part itself stays and
            // only its obstacles and pickups are made again.
            TrackPartData record = part->Data();
            DestroyAll(part->obstacles);
            DestroyAll(part->pickUps);
            Furnish(*part, std::move(record));
        }
        UpdateParts();
    });
}

void TrackEditor::SaveDataChanges() {
    track.data.UpdateFromTrack(track);
}

TrackPartStart* TrackEditor::AddStartPart() {
    const std::vector<std::string> ids = FindTrackPartPrefabsByType(TrackPartType::Start);
    // The first start template found is used. The result is null if there is none, or if its
    // component is not a TrackPartStart.
    return ids.empty() ? nullptr : dynamic_cast<TrackPartStart*>(InstantiateTrackPart(ids.front(), true));
}

TrackPartBase* TrackEditor::InstantiateTrackPart(std::string_view id, bool saveToData) {
    auto* part = Make<TrackPartBase>(partsDataBase, "part with id", id, track.parentParts());
    if (!part) return nullptr;
    // Auto-positioning is on only while the part is joined to its neighbour, and off again
    // afterwards. The first part has no neighbour to join.
    part->SetIsAutoPosition(true);
    if (!track.parts.empty()) part->SetPreNeighbor(track.parts.back());
    part->SetIsAutoPosition(false);

    // The part enters the list only after the join, or back() would be the part itself. Its number
    // is the new size, so the first part is 1.
    track.parts.push_back(part);
    part->SetName(static_cast<int>(track.parts.size()));
    if (saveToData) track.data.parts.push_back(part->Data());
    return part;
}

TrackPartBase* TrackEditor::InstantiateLoosePart(const TrackPartData& record, GameObject& holder) {
    auto* part = Make<TrackPartBase>(partsDataBase, "part with id", record.id, holder);
    if (part) Furnish(*part, record);
    return part;
}

void TrackEditor::Remove(TrackPartBase& part) {
    const auto found = std::ranges::find(track.parts, &part, &Handle<TrackPartBase>::get);
    // A part outside the chain, such as a loose one, is left untouched.
    if (found == track.parts.end()) return;
    // The neighbours are joined while the removed part still holds its links. For the last part
    // this passes null.
    if (part.prePart) part.prePart->SetNextNeighbor(part.nextPart);

    // The stored list mirrors the live one unless parts were added unsaved; then the next save refills it.
    auto& records = track.data.parts;
    // With four live parts and four records, removing the third erases record 2; with only three
    // records the list is left alone. The index comes from `found`, so this must happen before the
    // live list is erased from.
    if (records.size() == track.parts.size()) records.erase(records.begin() + (found - track.parts.begin()));
    track.parts.erase(found);
    DestroyImmediate(part.gameObject());
}

PickUpBase* TrackEditor::InstantiatePickUp(std::string_view id, TrackPartBase& part, bool saveToData) {
    auto* pickUp = MakeItem<PickUpBase>(pickUpDataBase, "pickup with id", id, part.gameObject(), &part);
    part.AddPickUp(pickUp, saveToData);
    return pickUp;
}

ObstacleBase* TrackEditor::InstantiateObstacle(std::string_view id, TrackPartBase& part, bool saveToData) {
    auto* obstacle = MakeItem<ObstacleBase>(obstaclesDataBase, "obstacle with id", id, part.gameObject(), &part);
    if (obstacle && id == FINISH_HOLE) {
        // The old hole must go before the new one is stored, because RemoveFinishHole acts on
        // track.finishHole and would otherwise take the new one. If the template is missing, the
        // old hole stays.
        RemoveFinishHole();
        track.finishHole = dynamic_cast<FinishHole*>(obstacle);
    }
    part.AddObstacle(obstacle, saveToData);
    return obstacle;
}

Decoration* TrackEditor::InstantiateDecoration(std::string_view id, TrackPartBase* part, bool saveToData) {
    // Unlike pickups and obstacles, a decoration is placed below the shared holder, and parentPart
    // is its only tie to a part.
    auto* made = MakeItem<Decoration>(decorationsDataBase, "decoration with id", id, track.parentDecorations(), part);
    AddDecoration(made, saveToData);
    return made;
}

void TrackEditor::RemoveFinishHole() {
    if (track.finishHole && track.finishHole->parentPart)
        track.finishHole->parentPart->RemoveObstacle(track.finishHole);
    track.finishHole = nullptr;
}

void TrackEditor::AddDecoration(Decoration* decoration, bool saveToData) {
    // Null is accepted, so InstantiateDecoration can pass on a failed copy unchecked.
    if (!decoration) return;
    if (saveToData) track.data.decorations.push_back(decoration->Data());
    track.decorations.push_back(decoration);
}

void TrackEditor::RemoveDecoration(Decoration* decoration) {
    // Only a decoration that was in the live list is destroyed.
    if (!decoration || !std::erase_if(track.decorations, [&](Decoration* each) { return each == decoration; })) return;
    std::erase(track.data.decorations, decoration->data);
    DestroyImmediate(decoration->gameObject());
}

LineDecoration* TrackEditor::InstantiateLine(std::string_view name, TrackPartBase& part) {
    auto* line = Make<LineDecoration>(linesDataBase, "Lines with name", name, part.gameObject());
    if (!line) return nullptr;
    // The old lines are deleted only once a new one exists, so an unknown name leaves the part as
    // it was. part.line is set after that, so it refers to the new line.
    part.DeleteLines();
    part.line = line;
    // The upper bound is left out, so the factor is -2, -1, 0 or 1, which gives turns of -180,
    // -90, 0 or 90 degrees.
    if (line->type == LineDecorationType::Line) line->transform().SetEulerAngles({0, 90 * Random::Range(-2, 2), 0});
    line->SetSizeByPart(part);
    return line;
}

void TrackEditor::AutoRegenerateLines() {
    for (TrackPartBase* part : track.parts) AutoRegenerateLines(*part);
}

void TrackEditor::AutoRegenerateLines(TrackPartBase& part) {
    // A part whose underground is absent or inactive keeps the line it has.
    if (!part.underground || !part.underground->isActiveAndEnabled()) return;
    const auto names = IdsOfType<LineDecoration>(linesDataBase, LineTypeFor(part.partName));
    // With three names the index is 0, 1 or 2. If no template fits the type, the old line stays.
    if (!names.empty()) InstantiateLine(names[Random::Range(0, static_cast<int>(names.size()))], part);
}

}  // namespace Golf::World

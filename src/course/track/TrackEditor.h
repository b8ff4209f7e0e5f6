#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "course/data/TrackData.h"
#include "course/data/TrackPartType.h"
#include "course/track/TemplateDataBase.h"

namespace Golf::World {

class Decoration;
class LineDecoration;
class ObstacleBase;
class PickUpBase;
class TrackConstructor;
class TrackPartStart;

// Builds a course below its root and changes it. Objects are destroyed at once. An id without a template is logged
// and gives null. Meshes and colliders catch up with a series of changes in UpdateParts.
class TrackEditor {
public:
    explicit TrackEditor(TrackConstructor& track) : track(track) {}

    TemplateDataBase partsDataBase = LoadAllPartsDataBase();
    TemplateDataBase obstaclesDataBase = LoadAllObstacles();
    TemplateDataBase pickUpDataBase = LoadAllPickUps();
    TemplateDataBase decorationsDataBase = LoadAllDecorations();
    TemplateDataBase linesDataBase = LoadAllLines();

    // Their ids.
    std::vector<std::string> FindTrackPartPrefabsByType(TrackPartType type) const;

    // Begins again with the record's settings and only a start part.
    void CreateNewTrack(TrackData record);
    void LoadTrackFromData(TrackData record);
    void DestroyTrack();
    // Collects the course anew from the object tree, relinks it and makes it ready for play.
    void UpdateParts();
    // Replaces every item by a fresh copy of its template.
    void RecreateLite();
    void SaveDataChanges();

    TrackPartStart* AddStartPart();
    // At the end of the chain.
    TrackPartBase* InstantiateTrackPart(std::string_view id, bool saveToData);
    void Remove(TrackPartBase& part);
    // A part with its items, below `holder` and in nobody's chain.
    TrackPartBase* InstantiateLoosePart(const TrackPartData& record, GameObject& holder);

    PickUpBase* InstantiatePickUp(std::string_view id, TrackPartBase& part, bool saveToData);
    // A new hole replaces the old one.
    ObstacleBase* InstantiateObstacle(std::string_view id, TrackPartBase& part, bool saveToData);
    Decoration* InstantiateDecoration(std::string_view id, TrackPartBase* part, bool saveToData);
    void RemoveFinishHole();
    void AddDecoration(Decoration* decoration, bool saveToData);
    void RemoveDecoration(Decoration* decoration);

    LineDecoration* InstantiateLine(std::string_view name, TrackPartBase& part);
    void AutoRegenerateLines();
    void AutoRegenerateLines(TrackPartBase& part);

private:
    void Furnish(TrackPartBase& part, TrackPartData record);
    void CollectFromTree();

    TrackConstructor& track;
};

}  // namespace Golf::World

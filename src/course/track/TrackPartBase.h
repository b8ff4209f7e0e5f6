#pragma once

#include <string>
#include <vector>

#include "course/data/TrackPartData.h"
#include "course/data/TrackPartType.h"
#include "course/track/BuildUp.h"

namespace Golf {
struct TrackSkinData;
}

namespace Golf::World {

class LineDecoration;
class ObstacleBase;
class PickUpBase;
struct PartLayout;
class TrackBoundsList;
class TrackGround;
class TrackUnderGround;

// One link in the chain that makes a course: a floor with its walls, its body and the items on it. Its origin is its
// centre, FLOOR_HEIGHT below the floor; its width runs along x, and the way leads from +z (back) to -z (front).
class TrackPartBase : public Component {
public:
    static constexpr float MIN_SIZE = 0.1f;  // for an editor's controls; the setters take any size
    static constexpr float FLOOR_HEIGHT = 0.1f;
    static constexpr float WALL_WIDTH = 0.1f;

    explicit TrackPartBase(TrackPartData record = {}) : data(std::move(record)) {}

    TrackPartType type = TrackPartType::Line;
    std::string partName = "NoName";
    std::string icon;  // a sprite's name, for an editor
    Handle<TrackGround> ground;
    Handle<TrackBoundsList> bounds;
    Handle<TrackUnderGround> underground;
    Handle<LineDecoration> line;
    Handle<TrackPartBase> prePart;
    Handle<TrackPartBase> nextPart;
    std::vector<Handle<PickUpBase>> pickUps;
    std::vector<Handle<ObstacleBase>> obstacles;

    // The record, refreshed from the live part.
    const TrackPartData& Data();
    // The record as it was last stored.
    const TrackPartData& record() const { return data; }
    void SetData(TrackPartData record);

    const std::string& id() const { return data.id; }
    float Width() const { return data.width; }
    float Length() const { return data.length; }
    float Height() const { return data.height; }
    float BoundHeight() const { return data.boundHeight; }
    // A new size runs down the chain.
    void SetWidth(float width) { Resize(data.width, width); }
    void SetLength(float length) { Resize(data.length, length); }
    void SetHeight(float height) { Resize(data.height, height); }
    void SetBoundHeight(float height);
    // While set, the part sizes, places and turns itself after the one before it.
    bool isAutoPosition() const { return data.isAutoPosition; }
    void SetIsAutoPosition(bool isAuto) { data.isAutoPosition = isAuto; }
    bool isUporDown() const { return type == TrackPartType::LineUp || type == TrackPartType::LineDown; }

    // Names the object "[TrackPart 3] Line"; the bot's recorded shots carry that name.
    const std::string& SetName(int number);
    void SetPreNeighbor(TrackPartBase* pre);
    void SetNextNeighbor(TrackPartBase* next);
    Vec3 GetDirection() const;
    Vec3 GetPositionForNextPart() const;
    Vec3 GetPositionForPrePart() const;
    void UpdateSizeAndPosition(bool checkNeighbours);

    // Finds the pieces, puts them on their layers and lets the obstacles catch up.
    void UpdateAll();
    void CheckLayers();
    void SetSkin(const TrackSkinData& skin);
    // The part as its walls and items stand now.
    PartLayout Layout() const;
    // Makes the meshes and colliders for the present sizes, walls and items. The pillars reach well below
    // `lowestFloor`, a world height.
    void RebuildShape(float lowestFloor);

    void AddObstacle(ObstacleBase* obstacle, bool saveToData);
    void RemoveObstacle(ObstacleBase* obstacle);
    void AddPickUp(PickUpBase* pickUp, bool saveToData);
    void RemovePickUp(PickUpBase* pickUp);
    // Makes the two lists hold whatever stands on the part now.
    void CollectItems();
    void SetGroundVisibility(bool isVisible);

    void RegenerateLines();
    void DeleteLines();

    // Where the part rests in the world; zero until the build-up has begun.
    Vec3 startPosition() const { return buildUp.restingPosition; }
    void SetStartPosition(Vec3 position) { buildUp.restingPosition = position; }
    void BuildAnimation(float delay);
    void StopBuildAnimation();

protected:
    // These four need `prePart`.
    virtual float GetDistanceToPrePart() const;
    virtual void UpdateSize();
    virtual void UpdatePosition();
    virtual void UpdateRotation();
    virtual void UpdateBoundsVisibility();

    // Shows the walls that the record insists on, hides those it forbids, and fits the pieces between them.
    void ApplyStoredSides();

private:
    void Resize(float& stored, float size);
    void SetSize();
    // Water or ice that fills the part takes the place of its floor.
    void HideGroundUnderSurfaces();

    TrackPartData data;
    BuildUp buildUp;
};

}  // namespace Golf::World

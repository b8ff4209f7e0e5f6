#pragma once

#include <vector>

#include "course/authoring/plan/PlannedPart.h"
#include "course/authoring/plan/Statement.h"

namespace Golf::World {

// Lays a plan's parts one after the other, each where the one before left off.
class PlanRoute {
public:
    // The world heading in which the course sets off.
    explicit PlanRoute(float yaw) : startYaw(yaw) {}

    // False when the statement is neither a part nor a move.
    bool Read(Statement& statement);
    // The part that items now go on.
    PlannedPart& current(const Statement& asking);

    std::vector<TrackPartData> Finish();

private:
    void Start(Statement& statement);
    void Line(Statement& statement);
    void Room(Statement& statement);
    void Slope(Statement& statement);
    void Turn(Statement& statement);
    void Green(Statement& statement);

    void Exit(Statement& statement);
    void Gap(Statement& statement);
    void Island(Statement& statement);
    void Join(Statement& statement);

    void Lay(Statement& statement, std::string_view id, Vec2 extent, float slopeHeight = 0);
    float ReadLaneWidth(Statement& statement);
    PlannedPart& Named(const std::string& name, const Statement& asking);

    enum class Link { Joined, Jump, None };

    float startYaw;
    std::vector<PlannedPart> parts;
    // Where the next part begins, and how it meets the part at `from`.
    Heading cursor;
    Link link = Link::None;
    size_t from = 0;
    float laneWidth = PartKind::WIDTH;
};

}  // namespace Golf::World

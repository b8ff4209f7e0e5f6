#pragma once

#include <array>
#include <vector>

#include "courses/simulation/Simulator.h"

namespace Courses {

// A course seen from above as a grid, with the ways from cell to cell: along floors, down steps, over gaps and through
// teleports. It knows where a ball can get, not with which shot.
class Ground {
public:
    static constexpr float CELL = 0.1f;
    static constexpr float UNREACHABLE = 1e6f;

    // For each cell, the length of the way to one goal. Sand, water and leaps count for more than they measure.
    using Field = std::vector<float>;

    explicit Ground(const Simulator& simulator);

    // Through the doors whose bits are set.
    Field FieldTo(Vec3 goal, unsigned openDoors) const;
    float Distance(const Field& field, Vec3 from) const;
    // The point that a straight roll reaches and that is nearest to the field's goal.
    Vec3 BestInSight(const Field& field, Vec3 from) const;

    // Where a ball could lie, about that far apart.
    std::vector<Vec3> Spots(float spacing) const;

private:
    struct Cell {
        enum class Kind { Air, Floor, Solid };

        Kind kind = Kind::Air;
        float height = 0;
        float effort = 1;
        unsigned doors = 0;  // that stand on it
    };
    struct Way {
        int from;
        float length;
    };

    void Survey(const Simulator& simulator);
    void LinkNeighbours();
    void LinkTeleports();
    void LinkJumps();
    void LinkGaps();

    // The grid has a border of air, to which all points outside belong.
    int IndexAt(Vec3 point) const;
    Vec3 CentreOf(int index) const;
    std::array<int, 9> Around(Vec3 point) const;
    bool IsFloor(int index) const { return cells[index].kind == Cell::Kind::Floor; }

    Vec2 origin;
    int columns = 0;
    int rows = 0;
    std::vector<Cell> cells;
    std::vector<std::vector<Way>> waysInto;
};

}  // namespace Courses

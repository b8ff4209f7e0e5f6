/*
 * Maps a track onto a flat grid of cells and answers how far it is from any of them to a goal.
 * Survey finds each cell's floor, obstacles and doors; the Link steps then add the ways between
 * cells, including teleports, springboards and gaps. Ways are stored at the cell they lead into,
 * so FieldTo can search backwards from the goal and fill in the distances in one run. Distance and
 * BestInSight only read such a field.
 */
#include "courses/simulation/Ground.h"

#include <numeric>
#include <queue>

#include "course/authoring/Footprint.h"
#include "course/ball/Ball.h"
#include "course/data/GameLayer.h"
#include "course/data/TagsConstantList.h"
#include "course/items/obstacles/JumpPlatform.h"
#include "course/items/obstacles/Teleport.h"
#include "course/track/TrackConstructor.h"
#include "engine/physics/KinematicMover.h"
#include "engine/physics/Physics.h"

namespace Courses {
namespace {

constexpr float BORDER = 0.45f;
constexpr float SKY = 50;
constexpr LayerMask FLOORS = MaskOf(GameLayer::GROUND_ID);
constexpr LayerMask TOUCHABLE = ~(MaskOf(GameLayer::DECORATION_ID) | MaskOf(GameLayer::FINISH_HOLE_ID) | FLOORS);
// A little less than the ball, so that a gap that it just fits through still has a cell.
constexpr float CLEARANCE = 0.052f;

constexpr float HIGHEST_STEP = 0.06f;  // more than a slope rises from cell to cell
constexpr float SAND_EFFORT = 2.5f;
constexpr float WATER_EFFORT = 1.5f;
constexpr float LONGEST_LEAP = 4;
constexpr float JUMP_HEIGHT = 0.45f;
constexpr float RUN_UP = 0.5f;
// A gap without a springboard is the way only when there is no other.
constexpr float GAP_EFFORT = 5;
constexpr float GAP_RISE = 0.02f;

constexpr int SIGHT_LINES = 120;
constexpr float LONGEST_SIGHT = 10;

constexpr Vec3 AXES[] = {Axis::LEFT, Axis::RIGHT, Axis::FORWARD, Axis::BACK};

float Across(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

Ground::Ground(const Simulator& simulator) {
    Vec2 min(UNREACHABLE), max(-UNREACHABLE);
    for (const TrackPartData& part : simulator.track().data.parts) {
        const Footprint area(part);
        min = glm::min(min, area.min);
        max = glm::max(max, area.max);
    }
    // Footprints are measured in the track's own space, while rays and cells use world positions,
    // so the track's position is added to the origin.
    const Vec3 offset = simulator.track().transform().position();
    origin = min + Vec2(offset.x, offset.z) - BORDER;
    columns = static_cast<int>((max.x - min.x + 2 * BORDER) / CELL) + 1;
    rows = static_cast<int>((max.y - min.y + 2 * BORDER) / CELL) + 1;
    cells.resize(columns * rows);
    waysInto.resize(cells.size());

    // Has to run before the links, which depend on the kind, height, effort and doors it finds.
    Survey(simulator);
    LinkNeighbours();
    LinkTeleports();
    LinkJumps();
    LinkGaps();
}

void Ground::Survey(const Simulator& simulator) {
    for (int index = 0; index < std::ssize(cells); ++index) {
        Cell& cell = cells[index];
        // The ray starts 50 above and reaches 50 below. A cell where it meets no floor is left as
        // it was made.
        const auto floor = Physics::Raycast(CentreOf(index) + Axis::UP * SKY, Axis::DOWN, 2 * SKY, FLOORS);
        if (!floor) continue;
        cell = {.kind = Cell::Kind::Floor, .height = floor->point.y};

        // Lifted by its own radius, the sphere just rests on the floor.
        const Vec3 centre = floor->point + Axis::UP * CLEARANCE;
        for (const auto& touched : Physics::OverlapSphere(centre, CLEARANCE, TOUCHABLE, QueryTriggers::Include)) {
            const GameObject& object = touched->gameObject();
            const auto& doors = simulator.doors();
            const auto door = std::ranges::find_if(doors, [&](const auto& one) { return one.wall.get() == &object; });
            if (door != doors.end()) {
                // Each door has a bit by its place in the list, so the third one adds 4. A cell
                // touched by two doors carries both bits and needs both open.
                cell.doors |= 1u << (door - doors.begin());
            } else if (object.tag == TagsConstantList::sand) {
                cell.effort = SAND_EFFORT;
            } else if (object.tag == TagsConstantList::water) {
                // Triggers do not stop a ball, and a moving obstacle is not always in the way, so
                // neither makes a cell solid.
                cell.effort = WATER_EFFORT;
            } else if (!touched->isTrigger() && !object.GetComponentInParent<KinematicMover>()) {
                cell.kind = Cell::Kind::Solid;
            }
        }
    }
}

void Ground::LinkNeighbours() {
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (!IsFloor(index)) continue;
        // With the knight's moves, a way is within three per cent of the straight line.
        for (int dz = -2; dz <= 2; ++dz) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int from = index + dz * columns + dx;
                // Halves are cut towards zero: the move (2, 1) checks the cell at (1, 0), while a
                // move of one cell checks the cell itself.
                const int between = index + dz / 2 * columns + dx / 2;
                // The divisor rule drops the cell itself and moves such as (2, 0) or (2, 2), which
                // shorter steps already cover. That leaves 8 neighbours and 8 knight's moves.
                if (std::gcd(dx, dz) != 1 || !IsFloor(from) || !IsFloor(between)) continue;
                // The search looks only at the doors of the cells where a move starts and ends.
                // Without this line a knight's move could slip past a thin door.
                if (cells[between].doors != cells[index].doors) continue;
                const float length = CELL * glm::length(Vec2(dx, dz));
                // Limits only the climb. A ball may drop from any height, so a way down need not
                // have a way back.
                if (cells[index].height - cells[from].height > HIGHEST_STEP) continue;
                waysInto[index].push_back({from, length * cells[from].effort});
            }
        }
    }
}

void Ground::LinkTeleports() {
    for (const Teleport* teleport : FindComponents<Teleport>()) {
        if (!teleport->CanTeleport()) continue;
        // Leads one way only, from the teleport to its exit, and costs as much as a step of one
        // cell.
        waysInto[IndexAt(teleport->nextPoint->GetPosition())].push_back({IndexAt(teleport->GetPosition()), CELL});
    }
}

// From a little before the board, since a ball that lies on it or behind it has to go back.
void Ground::LinkJumps() {
    for (const JumpPlatform* jump : FindComponents<JumpPlatform>()) {
        const Vec3 board = jump->transform().position();
        for (const Vec3& direction : AXES) {
            // Each board is tried in all four directions, and one without floor at its run-up is
            // skipped by the loop's condition.
            const int from = IndexAt(board - direction * RUN_UP);
            for (float reach = CELL; reach < LONGEST_LEAP && IsFloor(from); reach += CELL) {
                const int to = IndexAt(board + direction * reach);
                // A wall or a door ends the leap, but air does not, so the ball can land beyond a
                // gap. Every floor cell low enough on the way gets a link; landing 1 past the
                // board costs 1.5.
                if (cells[to].kind == Cell::Kind::Solid || cells[to].doors) break;
                if (IsFloor(to) && cells[to].height < board.y + JUMP_HEIGHT)
                    waysInto[to].push_back({from, reach + RUN_UP});
            }
        }
    }
}

void Ground::LinkGaps() {
    for (int from = 0; from < std::ssize(cells); ++from) {
        if (!IsFloor(from)) continue;
        for (const Vec3& direction : AXES) {
            float reach = CELL;
            const auto landing = [&] { return IndexAt(CentreOf(from) + direction * reach); };
            while (reach < LONGEST_LEAP && cells[landing()].kind == Cell::Kind::Air) reach += CELL;
            // A reach above one cell means that air was crossed. The far side may be at most 0.02
            // higher, and a reach of 0.6 costs 3, so a longer way round usually wins.
            if (reach > CELL && IsFloor(landing()) && cells[landing()].height < cells[from].height + GAP_RISE) {
                waysInto[landing()].push_back({from, reach * GAP_EFFORT});
            }
        }
    }
}

int Ground::IndexAt(Vec3 point) const {
    const glm::ivec2 cell(glm::round((Vec2(point.x, point.z) - origin) / CELL));
    // Keeps one cell away from the grid's edge so that the block in Around never leaves the grid.
    // With 10 columns, x stays within 1 to 8, and points outside the grid land on the nearest of
    // these cells.
    return std::clamp(cell.y, 1, rows - 2) * columns + std::clamp(cell.x, 1, columns - 2);
}

Vec3 Ground::CentreOf(int index) const {
    const Vec2 centre = origin + Vec2(index % columns, index / columns) * CELL;
    return {centre.x, cells[index].height, centre.y};
}

// Dijkstra's search, run from the goal outwards. Cells that are not floor, cannot get to the goal
// or belong to a door missing from openDoors stay UNREACHABLE.
Ground::Field Ground::FieldTo(Vec3 goal, unsigned openDoors) const {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    Field field(cells.size(), UNREACHABLE);
    const auto reach = [&](int index, float distance) {
        if (distance >= field[index] || !IsFloor(index) || (cells[index].doors & ~openDoors)) return;
        field[index] = distance;
        front.emplace(distance, index);
    };

    // Starts from all nine cells about the goal, so the goal's own cell need not be floor.
    for (const int index : Around(goal)) reach(index, Across(goal, CentreOf(index)));
    while (!front.empty()) {
        const auto [distance, index] = front.top();
        front.pop();
        // A cell is queued again whenever a shorter way turns up. Older entries are still in the
        // queue and are passed over here.
        if (distance > field[index]) continue;
        for (const Way& way : waysInto[index]) reach(way.from, distance + way.length);
    }
    return field;
}

std::array<int, 9> Ground::Around(Vec3 point) const {
    std::array<int, 9> block;
    const int middle = IndexAt(point);
    for (int i = 0; i < 9; ++i) block[i] = middle + (i / 3 - 1) * columns + i % 3 - 1;
    return block;
}

// By the nearest floor: the ball's own cell may count as wall, and a farther one may lie up a step.
float Ground::Distance(const Field& field, Vec3 from) const {
    float nearest = UNREACHABLE;
    float distance = UNREACHABLE;
    for (const int index : Around(from)) {
        const float offset = glm::distance(from, CentreOf(index) + Axis::UP * Ball::RADIUS);
        // Compares offsets from the ball, not distances to the goal, so a shorter way on the far
        // side of a thin wall is not taken by mistake when the near side is closer.
        if (field[index] < UNREACHABLE && offset < nearest) {
            nearest = offset;
            distance = field[index];
        }
    }
    return distance;
}

Vec3 Ground::BestInSight(const Field& field, Vec3 from) const {
    Vec3 best = from;
    float shortest = UNREACHABLE;
    for (int line = 0; line < SIGHT_LINES; ++line) {
        // 120 lines lie 3 degrees apart.
        const Vec3 direction = YawToDirection(360.f * static_cast<float>(line) / SIGHT_LINES);
        for (float reach = CELL; reach < LONGEST_SIGHT; reach += CELL) {
            const float distance = field[IndexAt(from + direction * reach)];
            // Sight ends at the first cell with no way to the goal, be it wall, air or a shut
            // door. When every line ends at once, the answer is the starting point itself.
            if (distance >= UNREACHABLE) break;
            if (distance >= shortest) continue;
            shortest = distance;
            best = from + direction * reach;
        }
    }
    return best;
}

std::vector<Vec3> Ground::Spots(float spacing) const {
    std::vector<Vec3> spots;
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (!IsFloor(index)) continue;
        const Vec3 spot = CentreOf(index) + Axis::UP * Ball::RADIUS;
        // Cells are taken in grid order, and one is kept only if it lies at least the spacing from
        // all spots kept before. Height does not count in this.
        if (std::ranges::none_of(spots, [&](Vec3 other) { return Across(spot, other) < spacing; }))
            spots.push_back(spot);
    }
    return spots;
}

}  // namespace Courses

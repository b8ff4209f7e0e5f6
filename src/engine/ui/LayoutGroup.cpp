/*
 * Places the active children of a group in rows, and does so late: MarkDirty only queues the
 * group, and ArrangeDirty works the queue off until it is empty. Arrange splits the children into
 * rows, measures the block they form, resizes its own rectangle if asked to, and then sets each
 * child's local position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct DirtyGroups {
    std::vector<Handle<LayoutGroup>> list;
};

struct Row {
    std::vector<RectTransform*> cells;
    Vec2 size;
};

std::vector<Row> SplitIntoRows(const GameObject& parent, int columns, float gap) {
    std::vector<Row> rows;
    for (const GameObject* child : parent.children()) {
        auto* cell = child->activeSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (!cell) continue;
        // A row gets its first cell as soon as it is made, so its count is never 0 here and
        // ONE_ROW never starts a second row.
        if (rows.empty() || std::ssize(rows.back().cells) == columns) rows.emplace_back();
        Row& row = rows.back();
        row.size = {row.size.x + (row.cells.empty() ? 0 : gap) + cell->size().x, std::max(row.size.y, cell->size().y)};
        row.cells.push_back(cell);
    }
    return rows;
}

}  // namespace

void LayoutGroup::MarkDirty() {
    if (!std::exchange(isDirty, true)) PerRun<DirtyGroups>().list.emplace_back(this);
}

void LayoutGroup::ArrangeDirty() {
    // Arranging a group may resize it, which marks the group around it.
    auto& list = PerRun<DirtyGroups>().list;
    while (!list.empty()) {
        const Handle<LayoutGroup> group = list.back();
        // The group leaves the list before it is arranged, because arranging may add others to the
        // end.
        list.pop_back();
        if (!group) continue;
        if (group->isActiveAndEnabled()) group->Arrange();
        // Cleared only after Arrange: the group's own resize calls MarkDirty, which the flag still
        // blocks, or a fitting group could queue itself again. A disabled group is cleared too and
        // marks itself again in OnEnable.
        group->isDirty = false;
    }
}

void LayoutGroup::Arrange() {
    const std::vector<Row> rows = SplitIntoRows(gameObject(), columns, spacing.x);
    // Each row adds a gap, so the sum starts one gap short: heights 100 and 50 with a gap of 10
    // give -10 + 110 + 60 = 160.
    Vec2 block{0, rows.empty() ? 0 : -spacing.y};
    for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + row.size.y + spacing.y};

    RectTransform& own = rectTransform();
    if (fitsWidth || fitsHeight) {
        own.SetSize({fitsWidth ? block.x + padding.left + padding.right : own.size().x,
                     fitsHeight ? block.y + padding.top + padding.bottom : own.size().y});
    }

    const Rect room = own.rect().Inset(padding);
    float top = room.max.y - (room.height() - block.y) * (1 - alignment.y);
    for (const Row& row : rows) {
        float left = room.min.x + (room.width() - row.size.x) * alignment.x;
        for (RectTransform* cell : row.cells) {
            // The cell's lower left corner, centred in the row's height: with top at 0, a row 100
            // high and a cell 40 high, it lies at -70, leaving 30 above and below.
            const Vec2 corner{left, top - (row.size.y + cell->size().y) / 2};
            // A position is that of the pivot, so the corner is moved by the pivot's distance from
            // it.
            cell->transform().SetLocalPosition(Vec3(corner - cell->rect().min, 0));
            left += cell->size().x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
}

}  // namespace Engine

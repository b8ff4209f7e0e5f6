#include "app/templates/menu/StarRow.h"

#include "app/templates/widgets/Gauges.h"

namespace Golf::App {

UI::PanelStars& AddStarRow(Node row, float starSize, const std::array<float, 3>& marks) {
    auto& panel = row.Add<UI::PanelStars>();
    // The middle one last, so that it lies over its neighbours.
    for (const int index : {0, 2, 1}) {
        const float side = static_cast<float>(index - 1);
        const float size = index == 1 ? starSize * 1.16f : starSize;
        const Node star = AddStar(row, size, marks[index]).At(side * starSize * 0.86f, index == 1 ? starSize / 4 : 0);
        panel.stars.emplace_back(star.Turn(-16 * side).Get<UI::Star>());
    }
    return panel;
}

}  // namespace Golf::App

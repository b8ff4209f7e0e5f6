/*
 * Builds the quest strip of a level window: a well with a gift icon, a text and a tick. The panel
 * component gets the parts it fills in, and an animator answers its triggers.
 */
#include "app/templates/level/QuestLine.h"

#include <algorithm>

#include "app/templates/kit/Kit.h"
#include "ui/level/PanelQuest.h"

namespace Golf::App {

Node AddQuestLine(Node card, float width) {
    constexpr float TEXT_START = 132, TICK_ROOM = 118;
    const Node well = card.Well(width, 124).Named("Quest");
    const Node gift = well.Icon("icons/gift", 96).Left(72);
    const Node tick = well.Icon("badges/done", 74).Right(60);

    auto& quest = well.Add<UI::PanelQuest>();
    quest.iconGift = gift;
    quest.iconComplete = well.Icon("badges/done", 80).Left(72);
    // The text takes what the icons leave: a width of 720 gives 720 - 132 - 118 = 470, unless
    // MAX_WIDTH is smaller.
    const float textWidth = std::min(width - TEXT_START - TICK_ROOM, UI::PanelQuest::MAX_WIDTH);
    quest.textQuest = well.Label("", 44).Sentence().AlignLeft().Size(textWidth, 104).Left(TEXT_START);

    // Both resting states hide the tick; only "ScaleUp" brings it in.
    const Clip untouched = Clip().Scale(tick, {{0, 0}});
    const Clip celebrate = Motion::Bump(gift, 1.6f).Scale(tick, {{0.15f, 0}, {0.9f, 1, Ease::OutElastic}});
    quest.animator = well.Add<Animator>()
                         .OnTrigger("InProgress", untouched)
                         .OnTrigger("Completed", untouched)
                         .OnTrigger("ScaleUp", celebrate);
    return well;
}

}  // namespace Golf::App

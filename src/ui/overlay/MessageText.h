#pragma once

#include <string_view>

#include "course/hud/IMessageLine.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// The banner on which a level or a battle talks to the player.
class MessageText final : public Component, public World::IMessageLine {
public:
    using IMessageLine::ShowAnimated;
    void ShowAnimated(const std::string& title, const std::string& subtitle, float hideTime) override;
    // Points that follow each other closely show as one sum, which runs on until the banner is hidden.
    void ShowAddPointsAnimated(int points) override;
    void HideAnimated() override;
    void Hide() override;
    bool isShowing() const override { return panel->activeSelf(); }

    // A count (" 3! ", " GO! ") shows in this size, so that it stands out from the sentences; 0 gives it the title's
    // own size.
    float countSize = 0;
    // Counts are this short once their blanks are dropped; a longer title is a sentence.
    static constexpr std::size_t COUNT_LETTERS = 4;
    static bool IsCount(std::string_view title);

    int tmpPoints = 0;
    Handle<Animator> animator;  // "Show" and "Hide"
    Handle<GameObject> panel;
    Handle<Text> textTitle;
    Handle<Text> textSubTitle;  // may be absent

private:
    float sentenceSize = 0;  // the title's own, kept while a count is shown

    void SizeTitleFor(const std::string& title);
    Routine Present(float hideTime);
    Routine PresentPoints(int sum);
};

}  // namespace Golf::UI

/*
 * Shows one banner at a time, each new one cancelling the waits of the last. Points take a detour:
 * they are summed in `tmpPoints`, held back briefly, then shown through the same ShowAnimated as
 * other messages. Hiding has two steps, the "Hide" trigger and then Hide, which switches the panel
 * off and clears the sum.
 */
#include "ui/overlay/MessageText.h"

#include "engine/storage/Localization.h"
#include "ui/level/LevelTexts.h"

namespace Golf::UI {
namespace {

constexpr float POINTS_GATHER_TIME = 0.2f;
constexpr float POINTS_SHOW_TIME = 2;

}  // namespace

void MessageText::ShowAnimated(const std::string& title, const std::string& subtitle, float hideTime) {
    if (title.empty()) return;
    // Without this the previous banner's timer would hide the new one early.
    StopAllCoroutines();
    panel->SetActive(false);
    textTitle->SetText(title);
    SizeTitleFor(title);
    if (textSubTitle) textSubTitle->SetText(subtitle);
    StartCoroutine(Present(hideTime));
}

bool MessageText::IsCount(std::string_view title) {
    std::size_t letters = 0;
    for (const char byte : title) {
        if (byte == '\n' || byte == '<') return false;
        // Blanks pad a count; a UTF-8 continuation byte is part of the letter before it.
        if (byte != ' ' && (static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++letters;
    }
    // " GO! " has three letters and is a count; "Great" has five and is a sentence. Blanks alone
    // are no count.
    return letters > 0 && letters <= COUNT_LETTERS;
}

void MessageText::SizeTitleFor(const std::string& title) {
    if (countSize <= 0) return;
    // Read once, before the first change of style; later the style may hold the count's size.
    if (sentenceSize <= 0) sentenceSize = textTitle->style().size;
    TextStyle style = textTitle->style();
    style.size = IsCount(title) ? countSize : sentenceSize;
    textTitle->SetStyle(style);
}

Routine MessageText::Present(float hideTime) {
    co_await NextFrame();
    panel->SetActive(true);
    animator->SetTrigger("Show");
    // A time of 0 or less leaves the banner up until it is hidden from elsewhere.
    if (hideTime <= 0) co_return;
    co_await Seconds(hideTime);
    HideAnimated();
}

void MessageText::ShowAddPointsAnimated(int points) {
    // Drops a sum still waiting to be shown: 10 and then 15 within 0.2 seconds give a single
    // banner for 25.
    StopAllCoroutines();
    tmpPoints += points;
    StartCoroutine(PresentPoints(tmpPoints));
}

// The sum is passed in because a banner that finishes hiding during the wait clears `tmpPoints`.
Routine MessageText::PresentPoints(int sum) {
    co_await Seconds(POINTS_GATHER_TIME);
    ShowAnimated(GainText(sum, Localization::Text("shop_points")), POINTS_SHOW_TIME);
}

void MessageText::HideAnimated() {
    if (isShowing()) animator->SetTrigger("Hide");
}

void MessageText::Hide() {
    panel->SetActive(false);
    tmpPoints = 0;
}

}  // namespace Golf::UI

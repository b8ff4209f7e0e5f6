/*
 * Builds the update and rate-us windows, each a dialog card whose buttons call the window's own
 * handlers, and stores both in ui.manager.
 */
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/MenuParts.h"
#include "ui/options/WindowRateUs.h"
#include "ui/options/WindowUpdateNeed.h"

namespace Golf::App {

void AddUpdateWindow(const Interface& ui) {
    auto [window, body] = AddWindow<UI::WindowUpdateNeed>(ui.windows);
    const Node card = AddDialog(body, Term("update_title"), 840, 820, Theme::BLUE);
    Motion::Bobbing(card.Icon("icons/phone", 240).Top(0, 260), 8, 2.4f);
    card.Paragraph(Term("update_text"), 44, 700, 180).Top(0, 500);
    card.Button(Theme::GREEN, 480, 136, Term("update_button")).Bottom(0, 126).OnClick(HANDLER(window, OnClickOk));
    ui.manager.windowUpdate = window;
}

void AddRateUsWindow(const Interface& ui) {
    auto [window, body] = AddWindow<UI::WindowRateUs>(ui.windows);
    const Node card = AddDialog(body, Term("rate_title"), 840, 760, Theme::VIOLET);
    // Goes from the outside in, so that the middle star is drawn last, over its neighbours. The
    // star at 2 is 126 wide, 276 right of the centre, 48 lower than the middle one and turned by
    // -20; the middle one is 170 wide and upright.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        const float away = std::abs(place);
        const Node star = card.Icon("currency/star", 170 - 22 * away).Top(place * 138, 222 + 12 * away * away);
        Motion::Bobbing(star.Turn(-10 * place), 6, 1.6f, -place / 8);
    }
    card.Paragraph(Term("rate_text"), 44, 700, 170).Top(0, 440);
    card.Button(Theme::BLUE, 320, 124, Term("rate_no")).Bottom(-206, 122).OnClick(HANDLER(window, OnClickDontLike));
    card.Button(Theme::GREEN, 388, 124, Term("rate_yes")).Bottom(172, 122).OnClick(HANDLER(window, OnClickLike));
    ui.manager.windowRateUs = window;
}

}  // namespace Golf::App

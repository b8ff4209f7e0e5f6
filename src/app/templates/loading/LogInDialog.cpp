/*
 * Builds the log-in dialog on a canvas of its own: a name field between a hint and two buttons.
 * The dialog component keeps the title, the field and the confirm button, and handles both
 * presses.
 */
#include "app/templates/loading/LogInDialog.h"

#include "app/templates/kit/Kit.h"
#include "foundation/singletons/KeepAlive.h"
#include "ui/loading/DialogLogIn.h"

namespace Golf::App {

void BuildLogInDialog(GameObject& root) {
    const Node canvas = MakeCanvas(root, Theme::ORDER_SYSTEM);
    canvas.Add<Utilites::KeepAlive>();
    auto& dialog = canvas.Add<UI::DialogLogIn>();
    // Made before the card, so it lies beneath it and keeps touches from the screen behind.
    canvas.Box({Theme::DIMMER, Theme::DIMMER}, 0, 0).Stretch().BlocksTouches();

    const Node card = AddDialog(AddSafeArea(canvas), "", 880, 700, Theme::BLUE);
    dialog.textTitle = card;
    card.Paragraph(Term("login_name_hint"), 40, 740, 170).Top(0, 200);
    dialog.inputName = card.TextField(740, 130, Term("login_name")).Top(0, 370);

    const Node buttons = card.Row().Bottom(0, 130);
    buttons.Button(Theme::BLUE, 358, 130, Term("login_cancel")).OnClick(HANDLER(dialog, OnClickCancel));
    dialog.buttonLogIn =
        buttons.Button(Theme::GREEN, 358, 130, Term("login_confirm")).OnClick(HANDLER(dialog, OnClickLogIn));
}

}  // namespace Golf::App

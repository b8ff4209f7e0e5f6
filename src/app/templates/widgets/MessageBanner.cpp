/*
 * Builds the banner for short messages, with a title and a golden subtitle on a panel. MessageText
 * and its animator sit on the root, which stays on while the panel starts hidden.
 */
#include "app/templates/widgets/MessageBanner.h"

#include "app/templates/kit/Kit.h"
#include "ui/overlay/MessageText.h"

namespace Golf::App {

Node AddMessageBanner(Node parent) {
    constexpr float HIDE_TIME = 0.25f;
    constexpr float COUNT_SIZE = 150;  // a battle's count to its start, the size of a win's score
    const Node root = parent.Group("Message").Top(0, 420);
    const Node panel = root.Group("Panel").Hidden();

    auto& message = root.Add<UI::MessageText>();
    message.panel = panel;
    message.textTitle = panel.Paragraph("", 76, 960, 170).Outlined();
    message.textTitle->SetStyle({.size = 76});
    message.countSize = COUNT_SIZE;
    message.textSubTitle = panel.Label("", 52).Outlined().Tint(Theme::GOLD.top).MaxWidth(960).At(0, -100);

    const auto alpha = Motion::Alpha(panel);
    // Hiding shrinks and fades the panel first and calls message.Hide() at the clip's end; an
    // earlier call would cut the motion short. The reference to the message holds because the
    // animator lives on the same object.
    message.animator = root.Add<Animator>()
                           .OnTrigger("Show", Motion::Pop(panel).Float(alpha, {{0, 0}, {0.1f, 1}}))
                           .OnTrigger("Hide", Clip()
                                                  .Scale(panel, {{0, 1}, {HIDE_TIME, 0.7f, Ease::InBack}})
                                                  .Float(alpha, {{0, 1}, {HIDE_TIME, 0, Ease::InQuad}})
                                                  .Call(HIDE_TIME, [&message] { message.Hide(); }));
    return root;
}

}  // namespace Golf::App

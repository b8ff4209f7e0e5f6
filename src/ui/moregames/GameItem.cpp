/*
 * Fills one entry from its GameData and opens the game's link on a tap. A picture already in the
 * data is used at once, otherwise it is loaded.
 */
#include "ui/moregames/GameItem.h"

#include "platform/net/Callbacks.h"
#include "platform/net/Links.h"

namespace Golf::Tools::MoreGames {

void GameItem::Setup(std::shared_ptr<GameData> game) {
    data = std::move(game);
    if (GameName) GameName->SetText(data->name);
    if (GameNameTextMeshPro) GameNameTextMeshPro->SetText(data->name);
    if (data->iconTexture) return SetIcon(data->iconTexture);
    // An entry without a picture stays invisible until one arrives; an older picture stays on show
    // meanwhile.
    if (!RawImage->sprite) RawImage->color = Color::Clear();
    data->LoadIcon(true, ::Platform::WhileAlive(this, [this](const Sprite& picture) { SetIcon(picture); }));
}

void GameItem::SetIcon(Sprite picture) {
    // Kept in the shared data, so another Setup with it needs no load.
    data->iconTexture = picture;
    RawImage->sprite = std::move(picture);
    RawImage->color = Color::White();
}

void GameItem::OnLinkClick() {
    if (data && !data->link.empty()) ::Platform::Links::Open(data->CurrentPlatformLink());
}

}  // namespace Golf::Tools::MoreGames

#pragma once

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"
#include "services/moregames/GameData.h"

namespace Golf::Tools::MoreGames {

// One game in the list: its picture and name, and a tap that leads to its store page.
class GameItem : public Component {
public:
    std::shared_ptr<GameData> data;
    bool isStatic = false;  // belongs to the layout, and is never destroyed
    Handle<Image> RawImage;
    Handle<Text> GameName;  // either label may be missing
    Handle<Text> GameNameTextMeshPro;

    virtual void Setup(std::shared_ptr<GameData> game);
    void SetIcon(Sprite picture);
    virtual void OnLinkClick();
};

}  // namespace Golf::Tools::MoreGames

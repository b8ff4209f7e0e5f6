#pragma once

#include "course/powerups/PowerUp.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Golf::UI {

// One power-up in the bottom bar, with its count or its lock.
class ButtonPowerUp final : public Component {
public:
    // Null until the bar has handed one out.
    World::PowerUp* Data() const { return data; }
    void SetData(World::PowerUp& powerUp);
    void UpdateUI();
    void OnClick();
    // Lifts the button above whatever dims the overlay, or puts it back.
    void SetOnTop(bool onTop);

    Handle<GameObject> panelOnTop;
    Handle<GameObject> buttonIcon;  // all that is seen of the button
    Handle<Image> icon;
    Handle<Image> lockImage;
    Handle<Image> countImage;
    Handle<Text> count;
    Event<const World::PowerUp&> OnRefreshed;  // for the rest of its look

private:
    World::PowerUp* data = nullptr;  // power-ups live for the whole run
};

}  // namespace Golf::UI

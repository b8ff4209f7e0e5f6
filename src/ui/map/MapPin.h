#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "ui/map/ButtonMapPoint.h"

namespace Golf::UI {

// The player's avatar on a pin over the level to play next. It leans away from the level after it, so that it never
// hides that level's number, and follows the avatar that the player picks.
class MapPin final : public Component {
public:
    // Within this distance across the map (canvas units) the next point would sit under an upright pin.
    static constexpr float CLEARANCE = 220;
    static constexpr float MAX_LEAN = 38;  // degrees

    Handle<Image> avatar;

    // Stands the pin on `point`; `next` is the point after it, if the map has one.
    void StandOn(const ButtonMapPoint& point, const ButtonMapPoint* next);
    // Anticlockwise degrees; a positive lean points the pin's head to the left.
    static float LeanAway(Vec2 from, Vec2 next);

    void OnEnable() override;
    void Update() override;

private:
    void ShowAvatar();

    std::string shownAvatar;
};

}  // namespace Golf::UI

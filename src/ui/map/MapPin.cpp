/*
 * Places the pin on a map point, tilts it away from the next one and keeps its picture in step
 * with the player's chosen avatar.
 */
#include "ui/map/MapPin.h"

#include <algorithm>
#include <cmath>

#include "battle/match/BattleManager.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::UI {

void MapPin::StandOn(const ButtonMapPoint& point, const ButtonMapPoint* next) {
    transform().SetPosition(point.transform().position());
    const float lean = next ? LeanAway(point.GetPosition(), next->GetPosition()) : 0;
    transform().SetLocalEulerAngles({0, 0, lean});
}

float MapPin::LeanAway(Vec2 from, Vec2 next) {
    const Vec2 toNext = next - from;
    // A point below, or far enough aside, is clear of an upright pin.
    if (toNext.y <= 0) return 0;
    // Falls from 1 straight above to 0 at CLEARANCE. A next point 110 units to the right gives
    // 0.5, hence a lean of 19 degrees to the left; one straight above gives the full 38 to the
    // right.
    const float nearness = std::clamp(1 - std::abs(toNext.x) / CLEARANCE, 0.0f, 1.0f);
    return (toNext.x > 0 ? 1 : -1) * MAX_LEAN * nearness;
}

void MapPin::OnEnable() {
    ShowAvatar();
}

void MapPin::Update() {
    // Checked each frame, but the sprite is looked up again only when the choice differs.
    if (ProgressManager::playerData().UserAvatar != shownAvatar) ShowAvatar();
}

void MapPin::ShowAvatar() {
    shownAvatar = ProgressManager::playerData().UserAvatar;
    const Battle::BattleManager& battle = Battle::BattleManager::instance();
    const Sprite chosen = battle.GetAvatarTexture(shownAvatar);
    avatar->sprite = chosen ? chosen : battle.defaultAvatar;
}

}  // namespace Golf::UI

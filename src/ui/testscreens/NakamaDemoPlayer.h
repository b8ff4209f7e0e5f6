#pragma once

#include "battle/online/IOnlineClient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Golf::MultiPlayer::Nakama::Demo {

// What one test screen tells the others of its dot.
struct NakamaDemoPlayerData {
    Vec2 position{0};
    JSON_FIELDS(position)
};

// One player of the match, as a dot in the x-y plane.
class NakamaDemoPlayer final : public Component {
public:
    Handle<TextMesh> label;
    Handle<SpriteRenderer> renderer;
    float MoveSpeed = 5;  // units a second

    void SetPlayerData(OnlinePlayer newPlayer);
    // By one frame's step.
    void MoveTo(Vec2 point);
    std::string GetDataString() const;

private:
    OnlinePlayer player;
};

}  // namespace Golf::MultiPlayer::Nakama::Demo

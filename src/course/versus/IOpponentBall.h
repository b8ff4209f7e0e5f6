#pragma once

namespace Golf::World {

// What the hazards do to the opponent's ball. A component on that ball's object implements it.
class IOpponentBall {
public:
    virtual void SetIsDestroyed(bool isDestroyed) = 0;
    virtual void FreezePosition(bool freeze) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Starts watching for the ball to come to rest.
    virtual void CheckIsStop() = 0;
    virtual bool IsBot() const = 0;

protected:
    ~IOpponentBall() = default;
};

}  // namespace Golf::World

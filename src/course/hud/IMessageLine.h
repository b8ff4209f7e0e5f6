#pragma once

#include <string>

namespace Golf::World {

// The banner across the screen on which a level talks to the player. Times are in seconds.
class IMessageLine {
public:
    // Replaces what is shown. An empty title shows nothing; a hide time of 0 or less keeps the banner up.
    virtual void ShowAnimated(const std::string& title, const std::string& subtitle, float hideTime) = 0;
    void ShowAnimated(const std::string& title, float hideTime) { ShowAnimated(title, "", hideTime); }
    virtual void ShowAddPointsAnimated(int points) = 0;
    virtual void HideAnimated() = 0;
    virtual void Hide() = 0;
    virtual bool isShowing() const = 0;

protected:
    ~IMessageLine() = default;
};

}  // namespace Golf::World

#pragma once

#include <memory>
#include <string>

namespace Services::GolfMultiplayer::Manager {

// The way back into a room. This one forgets it with the run; a kind that overrides Save can store it.
class Session {
public:
    virtual ~Session() = default;

    std::string Region;
    std::string ArenaFilterID;

    virtual std::string ToString() const;
    // Notes the region that the scene's lobby is connected to.
    virtual void Save();
    virtual bool IsINsideValidSession() const { return !Region.empty() && !ArenaFilterID.empty(); }
    virtual void Reset();
};

using SessionPtr = std::shared_ptr<Session>;

}  // namespace Services::GolfMultiplayer::Manager

#pragma once

#include <functional>
#include <string>

namespace Golf {

// Loads a settings record from afar. A request ends in one of its callbacks, or in none.
template <class T>
class IRemoteConfig {
public:
    using OnComplete = std::function<void(const T&)>;
    using OnError = std::function<void(const std::string&)>;

    virtual ~IRemoteConfig() = default;
    virtual void GetRemotes(const T& defaultData, OnComplete onComplete, OnError onError) = 0;
};

}  // namespace Golf

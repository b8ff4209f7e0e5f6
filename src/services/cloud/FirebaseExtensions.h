#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "platform/net/Callbacks.h"
#include "services/cloud/ConnectionWatch.h"

namespace Golf::Services::GolfFirebase {

using OnError = std::function<void(const std::string&)>;

namespace FirebaseExtensions {

// The callback for a request to the cloud. It logs the outcome under the operation's name and calls one of the two
// handlers, of which either may be empty; nothing happens once the account service is gone.
template <class T>
Platform::Callback<T> Await(ConnectionWatch& connection, std::string operation,
                            std::function<void(const T&)> onComplete,
                            std::function<void(const Platform::Failure&)> onFailure) {
    return Platform::WhileAlive(&connection, [=, &connection](const Platform::Result<T>& result) {
        if (result) {
            Log::Info("{}: Completed!", operation);
            if (onComplete) onComplete(*result);
        } else {
            Log::Error("{} : {}", operation, result.failure().message);
            connection.Notice(result.failure());
            if (onFailure) onFailure(result.failure());
        }
    });
}

// For a caller that needs only the failure's text.
inline std::function<void(const Platform::Failure&)> TextTo(OnError onError) {
    return [onError = std::move(onError)](const Platform::Failure& failure) {
        if (onError) onError(failure.message);
    };
}

}  // namespace FirebaseExtensions
}  // namespace Golf::Services::GolfFirebase

#pragma once

#include <optional>
#include <utility>

#include "foundation/progress/IRemoteConfig.h"
#include "platform/net/Callbacks.h"
#include "platform/net/Reachability.h"
#include "services/config/RemoteValues.h"

namespace Golf::Services::RemoteConfigs {

// Loads a settings record from the cloud's remote-settings service. Of overlapping requests the first to finish
// reports, to the latest caller. A throttled or refused fetch reports nothing; a record that cannot be read, an error.
template <class T>
class FirebaseRemoteConfig final : public IRemoteConfig<T>, public Tracked {
public:
    enum class Status { NON_INITIALIZED, WORKING, SUCCESS, FAILURE };

    Status status = Status::NON_INITIALIZED;
    std::optional<T> remoteData;  // the last record built
    typename IRemoteConfig<T>::OnComplete OnCompleteCallback;
    typename IRemoteConfig<T>::OnError OnErrorCallback;

    void GetRemotes(const T& defaultData, typename IRemoteConfig<T>::OnComplete onComplete,
                    typename IRemoteConfig<T>::OnError onError) override {
        OnCompleteCallback = std::move(onComplete);
        OnErrorCallback = std::move(onError);
        Init(defaultData);
    }

private:
    using Config = Platform::CloudConfig;

    void Init(const T& defaultData) {
        status = Status::WORKING;
        Config::instance().SetDefaults(CovertToDictionary(defaultData));
        if (Platform::Reachability::IsReachable()) {
            FetchDataAsync();
        } else {
            // From the defaults and from what earlier runs fetched.
            MainThread::Post(Platform::WhileAlive(this, [this] { ApplySettings(); }));
        }
    }

    void FetchDataAsync() {
        Config::instance().Fetch(Platform::WhileAlive(this, [this](const auto& fetch) { FetchComplete(fetch); }));
    }

    void FetchComplete(const Platform::Result<Config::FetchStatus>& fetch) {
        if (fetch && *fetch == Config::FetchStatus::Success) {
            Config::instance().Activate();
            return ApplySettings();
        }
        const auto onError = OnErrorCallback;
        ResetCallbacks();
        if (fetch) {
            status = Status::FAILURE;
        } else if (onError) {
            onError("Fetch error! " + fetch.failure().message);
        }
    }

    // A record that cannot be read is reported as an error, and the last one built stays.
    void ApplySettings() {
        const auto onComplete = OnCompleteCallback;
        const auto onError = OnErrorCallback;
        ResetCallbacks();
        try {
            remoteData = FromDictionary<T>(Config::instance().values());
        } catch (const JsonError& error) {
            status = Status::FAILURE;
            if (onError) onError(Unreadable(error));
            return;
        }
        status = Status::SUCCESS;
        if (onComplete) onComplete(*remoteData);
    }

    void ResetCallbacks() {
        OnCompleteCallback = nullptr;
        OnErrorCallback = nullptr;
    }
};

}  // namespace Golf::Services::RemoteConfigs

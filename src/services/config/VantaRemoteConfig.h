/*
 * Fetches a settings record of type T and passes it on through callbacks kept in state that
 * outlives a single loader. GetRemotes stores the callbacks and either starts a fetch or, with no
 * network, goes straight to Apply. The fetch comes back through OnCompleted, which activates the
 * values and then calls Apply too. Apply logs what it finds, builds the record and settles the
 * status, which decides what the next GetRemotes does.
 */
#pragma once

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "foundation/progress/IRemoteConfig.h"
#include "platform/net/Reachability.h"
#include "services/config/RemoteValues.h"

namespace Golf::Services::RemoteConfigs {

enum class VantaRemoteStatus { NON_INITIALIZED, WORKING, SUCCESS, FAILURE };

// A talkative loader that fetches once a run, registers no defaults and shares its state among its instances.
template <class T>
class VantaRemoteConfig final : public IRemoteConfig<T> {
public:
    // Nested in the template, so each T has its own status, record and callbacks.
    struct Shared {
        VantaRemoteStatus status = VantaRemoteStatus::NON_INITIALIZED;
        std::optional<T> activatedobject;
        typename IRemoteConfig<T>::OnComplete onCompleteCallb;
        typename IRemoteConfig<T>::OnError OnErrorCallb;
    };
    static Shared& shared() { return PerRun<Shared>(); }

    void GetRemotes(const T& /*defaultData*/, typename IRemoteConfig<T>::OnComplete onComplete,
                    typename IRemoteConfig<T>::OnError onError) override {
        // Leaving before the callbacks are stored keeps those of the request under way from being
        // overwritten.
        if (shared().status == VantaRemoteStatus::WORKING) return;
        // A success is rebuilt from the values at hand without another fetch; after a failure the
        // call goes on and tries again.
        if (shared().status == VantaRemoteStatus::SUCCESS) return Apply();

        shared().onCompleteCallb = std::move(onComplete);
        shared().OnErrorCallb = std::move(onError);
        shared().status = VantaRemoteStatus::WORKING;
        if (Platform::Reachability::IsReachable()) {
            Config::instance().Fetch(OnCompleted);
        } else {
            // Runs at once, so a callback may be called before GetRemotes returns.
            Apply();
        }
    }

private:
    using Config = Platform::CloudConfig;

    static void OnCompleted(const Platform::Result<Config::FetchStatus>& fetch) {
        const RemoteValues before = Config::instance().values();
        // Reached after a failed fetch too: Apply then works from whatever values are there.
        Config::instance().Activate();
        const RemoteValues after = Config::instance().values();
        if (after != before) Log::Info(" updated from Remote : {}", after.size());
        Log::Info(" WasFromServer : {}, changed Settings : {} , serverResponse : {}", Log::Bool(bool(fetch)),
                  Log::Bool(after != before), fetch ? EnumName(*fetch) : fetch.failure().message);
        Apply();
    }

    static void Apply() {
        Log::Info(" Initial :{}", ToJson(T()).Dump());
        const RemoteValues values = Config::instance().values();
        for (const auto& [key, text] : values) {
            Log::Info(" is it : {}", key);
            Log::Info(" Found Keys : {} Value : {}", key, text);
        }
        if (values.empty()) {
            Log::Info(
                "  Not yet setted to remote! When in Editor - it always uses Development Remote Settings! "
                "(check it on website)");
            if (const auto onError = std::exchange(shared().OnErrorCallb, nullptr))
                onError("Not yet setted to remote!");
        } else {
            Log::Info(" Json string : {}", ToJson(values).Dump());
        }

        std::optional<T> built;
        try {
            // Built apart from the shared state, so a refused set of values leaves activatedobject
            // as it was.
            built = FromDictionary<T>(values);
        } catch (const JsonError& error) {
            shared().status = VantaRemoteStatus::FAILURE;
            shared().onCompleteCallb = nullptr;
            if (const auto onError = std::exchange(shared().OnErrorCallb, nullptr)) onError(Unreadable(error));
            return;
        }
        const T& record = shared().activatedobject.emplace(std::move(*built));
        Log::Info("From Object {}", ToJson(record).Dump());
        shared().status = VantaRemoteStatus::SUCCESS;
        // The status is set and the slot emptied before the call, so a callback that calls
        // GetRemotes again finds both settled.
        if (const auto onComplete = std::exchange(shared().onCompleteCallb, nullptr)) onComplete(record);
    }
};

}  // namespace Golf::Services::RemoteConfigs

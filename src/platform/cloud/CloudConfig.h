#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/cloud/Installation.h"

namespace Platform {

// The client of the remote-settings service (Firebase Remote Config). Every value is a text: a number comes as "3",
// an object as JSON to be parsed again. Activated values are kept in the data folder for later runs.
class CloudConfig : public Engine::Tracked {
public:
    using Values = std::map<std::string, std::string>;
    enum class FetchStatus { Success, Throttled, ServiceError };

    static CloudConfig& instance();
    CloudConfig();

    // They stay on the device.
    void SetDefaults(Values values) { defaults = std::move(values); }

    // Always asks the service. A failure means that it could not be asked; the values are as before until Activate.
    void Fetch(Callback<FetchStatus> onDone);
    void Activate();

    // The defaults, with the activated values over them.
    Values values() const;

private:
    struct Snapshot {
        std::string etag;
        Values entries;
        JSON_FIELDS(etag, entries)
    };

    void FetchAs(bool isRetry, Callback<FetchStatus> onDone);
    FetchStatus Take(const Engine::Json& answer, const std::string& etag);

    Installation installation;
    Values defaults;
    Snapshot active;
    std::optional<Snapshot> fetched;
};

}  // namespace Platform

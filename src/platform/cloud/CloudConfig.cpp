/*
 * Fetches remote settings in two steps: Fetch puts an answer into `fetched`, and Activate moves it
 * into `active`, where values() sees it, and saves it for later runs. Every fetch first asks the
 * installation for a token, then sends the etag of the active values so that the service can
 * answer that nothing has changed.
 */
#include "platform/cloud/CloudConfig.h"

#include "engine/core/PerRun.h"
#include "platform/cloud/CachedRecord.h"
#include "platform/cloud/CloudRefusal.h"
#include "platform/net/Callbacks.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr std::string_view FETCHED_FILE = "fetched-settings.json";
constexpr int OK = 200;
constexpr int NOT_MODIFIED = 304;
constexpr int NOT_AUTHORISED = 401;
constexpr int TOO_MANY_REQUESTS = 429;

// With no etag held, as on a first run, "*" is sent in its place.
HttpRequest FetchRequest(const Installation::Record& installation, const std::string& etag) {
    const auto settings = CloudSettings::Load();
    auto request = HttpRequest::WithJson("POST",
                                         settings.configUrl + "/v1/projects/" + UrlEscape(settings.projectId) +
                                             "/namespaces/firebase:fetch?key=" + UrlEscape(settings.apiKey),
                                         Json::Object{{"app_id", settings.appId},
                                                      {"app_instance_id", installation.fid},
                                                      {"app_instance_id_token", installation.authToken},
                                                      {"sdk_version", Installation::SDK_VERSION},
                                                      {"language_code", "en-US"}});
    request.headers.push_back("If-None-Match: " + (etag.empty() ? "*" : etag));
    return request;
}

}  // namespace

CloudConfig& CloudConfig::instance() {
    return PerRun<CloudConfig>();
}

// Without a readable file the snapshot is empty: its etag is empty too, and values() gives the
// defaults alone.
CloudConfig::CloudConfig() : active(LoadCached<Snapshot>(FETCHED_FILE)) {}

void CloudConfig::Fetch(Callback<FetchStatus> onDone) {
    FetchAs(false, std::move(onDone));
}

void CloudConfig::Activate() {
    if (!fetched) return;
    // The exchange empties `fetched`, so a second Activate returns early and does not write the
    // file again.
    active = *std::exchange(fetched, std::nullopt);
    SaveCached(FETCHED_FILE, active);
}

CloudConfig::Values CloudConfig::values() const {
    Values all = active.entries;
    // insert skips keys that are already there, which is why the copy starts from the active
    // values. Active a=1 with defaults a=0 and b=2 gives a=1 and b=2.
    all.insert(defaults.begin(), defaults.end());
    return all;
}

void CloudConfig::FetchAs(bool isRetry, Callback<FetchStatus> onDone) {
    const auto onResponse = WhileAlive(this, [this, isRetry, onDone](const Result<HttpResponse>& response) {
        if (!response) return onDone(response.failure());
        // The service refused the installation's token. Forgetting it makes the next Get register
        // anew; isRetry keeps a second 401 from looping, and it ends as ServiceError.
        if (response->status == NOT_AUTHORISED && !isRetry) {
            installation.Forget();
            return FetchAs(true, onDone);
        }
        // Handled before the body is read, because a 304 has none. A snapshot that was fetched
        // earlier and not yet activated stays waiting.
        if (response->status == NOT_MODIFIED) return onDone(FetchStatus::Success);
        if (response->status == TOO_MANY_REQUESTS) return onDone(FetchStatus::Throttled);
        if (response->status != OK) return onDone(FetchStatus::ServiceError);

        // Captures by reference, which holds only because the reader is run on the very next line,
        // while the response still exists.
        const auto take = [&](const Json& answer) { return Take(answer, response->etag); };
        Reading<FetchStatus>(take, onDone)(Http::ReadJson(response, ReadCloudRefusal));
    });
    installation.Get(WhileAlive(this, [this, onResponse, onDone](const Result<Installation::Record>& record) {
        if (!record) return onDone(record.failure());
        // The etag is that of the active values, so a snapshot that was never activated does not
        // keep the service from sending its values again.
        Http::Send(FetchRequest(*record, active.etag), onResponse);
    }));
}

CloudConfig::FetchStatus CloudConfig::Take(const Json& answer, const std::string& etag) {
    const std::string& state = answer["state"].AsString();
    // These states replace whatever was waiting in `fetched`. "NO_CHANGE" succeeds without
    // touching it, and an unknown state stores nothing.
    if (state == "UPDATE" || state == "NO_TEMPLATE" || state == "EMPTY_CONFIG") {
        fetched = Snapshot{etag, FromJson<Values>(answer["entries"])};
    } else if (state != "NO_CHANGE") {
        return FetchStatus::ServiceError;
    }
    return FetchStatus::Success;
}

}  // namespace Platform

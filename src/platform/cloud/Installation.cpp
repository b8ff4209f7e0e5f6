/*
 * Keeps the installation's id and tokens in memory and in a file of the data folder. Get chooses
 * the way: without an id it registers, with a token near its end it renews, and otherwise it
 * answers with the record it has. Both network ways end in Keep, which completes the record,
 * stores it and writes the file.
 */
#include "platform/cloud/Installation.h"

#include <cstdlib>
#include <random>

#include "engine/core/Clock.h"
#include "platform/cloud/CachedRecord.h"
#include "platform/cloud/CloudRefusal.h"
#include "platform/net/Callbacks.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr std::string_view INSTALLATION_FILE = "installation.json";
// A token that expires at 10000 is renewed from 6400 on.
constexpr int RENEW_EARLY_SECONDS = 3600;

// 22 characters of the alphabet for tokens, the first being c, d, e or f.
std::string NewInstallationId() {
    // In URL-safe Base64 the letters c to f stand for 28 to 31, so the id's first four bits are
    // 0111, the mark of an installation id. They lead the alphabet so that a remainder of 4 picks
    // among them. Its length of 64 divides the generator's range evenly, so no character is
    // favoured.
    constexpr std::string_view ALPHABET = "cdefabghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    std::random_device random;
    std::string id(1, ALPHABET[random() % 4]);
    while (id.size() < 22) id += ALPHABET[random() % ALPHABET.size()];
    return id;
}

// subPath is appended as it stands, so the caller must escape the id in it.
HttpRequest Request(const CloudSettings& settings, const std::string& subPath, const Json& body) {
    auto request = HttpRequest::WithJson(
        "POST",
        settings.installationsUrl + "/v1/projects/" + UrlEscape(settings.projectId) + "/installations" + subPath, body);
    request.headers.push_back("x-goog-api-key: " + settings.apiKey);
    return request;
}

}  // namespace

Installation::Installation() : record(LoadCached<Record>(INSTALLATION_FILE)) {}

void Installation::Get(Callback<Record> onDone) {
    if (record.fid.empty()) return Register(std::move(onDone));
    if (Clock::UnixSeconds() + RENEW_EARLY_SECONDS >= record.expiresAt) return Renew(std::move(onDone));
    // The record is copied now and handed over later, so the callback does not run inside Get and
    // a Forget in between does not empty its answer.
    MainThread::Post([onDone, known = record] { onDone(known); });
}

void Installation::Forget() {
    // Only the memory is cleared; the file keeps the old record until Keep writes the next one.
    record = {};
}

void Installation::Register(Callback<Record> onDone) {
    const auto settings = CloudSettings::Load();
    const Json body = Json::Object{{"fid", NewInstallationId()},
                                   {"appId", settings.appId},
                                   {"authVersion", "FIS_v2"},
                                   {"sdkVersion", SDK_VERSION}};
    const auto read = [this](const Json& answer) {
        // The id is taken from the answer, not from the request, since the service may assign
        // another than the one proposed. Keep fills in the two remaining fields.
        return Keep({answer["fid"].AsString(), answer["refreshToken"].AsString()}, answer["authToken"]);
    };
    Http::SendForJson(Request(settings, "", body), ReadCloudRefusal, WhileAlive(this, Reading<Record>(read, onDone)));
}

void Installation::Renew(Callback<Record> onDone) {
    const auto settings = CloudSettings::Load();
    auto request =
        Request(settings, '/' + UrlEscape(record.fid) + "/authTokens:generate",
                Json::Object{{"installation", Json::Object{{"appId", settings.appId}, {"sdkVersion", SDK_VERSION}}}});
    request.headers.push_back("Authorization: FIS_v2 " + record.refreshToken);

    // A renewal answers with the token alone, so the id and refresh token come from a copy made
    // when the request was sent.
    const auto read = [this, known = record](const Json& answer) { return Keep(known, answer); };
    const auto finish = [this, onDone](const Result<Record>& renewed) {
        // The service no longer accepts this installation, so a new one takes its place. After any
        // other failure the record stays, and the next Get tries to renew again.
        if (!renewed && (renewed.failure().code == "401" || renewed.failure().code == "404")) return Register(onDone);
        onDone(renewed);
    };
    Http::SendForJson(std::move(request), ReadCloudRefusal, WhileAlive(this, Reading<Record>(read, finish)));
}

Installation::Record Installation::Keep(Record issued, const Json& authToken) {
    issued.authToken = authToken["token"].AsString();
    // atoi stops at the "s": "604800s" read at Unix time 1000 gives 605800.
    issued.expiresAt = Clock::UnixSeconds() + std::atoi(authToken["expiresIn"].AsString().c_str());  // as in "604800s"
    record = std::move(issued);
    // The file holds tokens, hence the narrower access.
    SaveCached(INSTALLATION_FILE, record, Engine::Files::Access::OwnerOnly);
    return record;
}

}  // namespace Platform

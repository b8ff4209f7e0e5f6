/*
 * Serves two protocols by path prefix: one registers installations and renews their tokens, the
 * other hands out the settings. Registering gives a client a refresh token, good for renewing, and
 * a short-lived auth token, good for fetching. No installation is stored: each token carries the
 * id it was issued for, and that is compared with the id in the request.
 */
#include "server/cloud/RemoteConfigService.h"

#include "server/cloud/CloudError.h"

namespace Server {
namespace {

constexpr std::size_t INSTALLATION_ID_LENGTH = 22;

// A token that fails verification and one issued for another id get the same 401.
void RequireTokenOf(std::string_view installationId, const TokenSigner& signer, std::string_view token) {
    const auto claims = signer.Verify(token);
    if (!claims || TextMember(*claims, "fid") != installationId) {
        throw CloudError("Request had invalid authentication credentials.", 401);
    }
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::filesystem::path file, const SigningKeys& keys, const Clock& clock)
    : file(std::move(file)),
      authTokens(keys.For("installation auth"), std::chrono::weeks(1), clock),
      refreshTokens(keys.For("installation refresh"), std::chrono::years(10), clock) {}

// The try spans the whole function, so a JSON member of the wrong type anywhere below becomes a
// 400 reply. A thrown CloudError is no type_error and passes on to the caller.
std::optional<HttpResponse> RemoteConfigService::Handle(const HttpRequest& request) const try {
    // After either prefix comes the project's id, which may be any.
    if (const auto rest = After(request.path, "/firebaseinstallations.googleapis.com/v1/projects/")) {
        RequireApiKey(request.Header("x-goog-api-key"));
        const auto path = Split(*rest, '/');
        if (path.size() == 2 && path[1] == "installations") return Register(RequireJsonObject(request));
        // For example "p/installations/ID/authTokens:generate" splits into four pieces, with the
        // id at index 2.
        if (path.size() == 4 && path[3] == "authTokens:generate")
            return Renew(path[2], request.Header("authorization"));
        return CloudError("Not Found", 404);
    }
    if (const auto rest = After(request.path, "/firebaseremoteconfig.googleapis.com/v1/projects/")) {
        RequireApiKey(request.query.Get("key"));
        if (!rest->ends_with("/namespaces/firebase:fetch")) return CloudError("Not Found", 404);
        return Fetch(RequireJsonObject(request), request.Header("if-none-match"));
    }
    return std::nullopt;
} catch (const Json::type_error&) {
    return CloudError("Invalid JSON payload received.");
}

HttpResponse RemoteConfigService::Register(const Json& body) const {
    const std::string id = TextMember(body, "fid");
    if (id.size() != INSTALLATION_ID_LENGTH) return CloudError("Request contains an invalid argument.");
    return {200,
            ToText({{"fid", id}, {"refreshToken", refreshTokens.Issue({{"fid", id}})}, {"authToken", AuthToken(id)}})};
}

HttpResponse RemoteConfigService::Renew(std::string_view installationId, const std::string& authorization) const {
    // Without the scheme prefix the token counts as empty.
    RequireTokenOf(installationId, refreshTokens, After(authorization, "FIS_v2 ").value_or(""));
    return {200, ToText(AuthToken(installationId))};
}

HttpResponse RemoteConfigService::Fetch(const Json& body, const std::string& knownEtag) const {
    RequireTokenOf(TextMember(body, "app_instance_id"), authTokens, TextMember(body, "app_instance_id_token"));
    std::string problem;
    const auto settings = ReadJsonFile(file, problem);
    if (!settings && problem.empty()) return {200, ToText({{"state", "NO_TEMPLATE"}})};
    if (settings && !settings->is_object()) problem = file.filename().string() + " is not a JSON object";
    if (!problem.empty()) return OperatorFileError(problem);

    Json entries;
    // Values go out as text: true becomes "true", and an object becomes its JSON text.
    for (const auto& [key, value] : settings->items()) entries[key] = value.is_string() ? value : Json(ToText(value));
    // The version is a hash of the entries, so it changes with the content and not with the file's
    // time. std::hash need only agree with itself within one run, so after a restart a client may
    // get unchanged settings once more.
    const std::string version = std::to_string(std::hash<std::string>()(ToText(entries)));
    const std::string etag = "etag-" + version;

    Json answer = {{"state", "UPDATE"}, {"entries", entries}, {"templateVersion", version}};
    if (entries.empty()) answer = {{"state", "EMPTY_CONFIG"}};
    // Comes last so that it wins over both answers above: a client that already knows the empty
    // settings is told NO_CHANGE too.
    if (etag == knownEtag) answer = {{"state", "NO_CHANGE"}};
    return {.body = ToText(answer), .etag = etag};
}

Json RemoteConfigService::AuthToken(std::string_view installationId) const {
    return {{"token", authTokens.Issue({{"fid", installationId}})},
            {"expiresIn", std::to_string(authTokens.lifetime().count()) + 's'}};
}

}  // namespace Server

#pragma once

#include "server/common/SigningKeys.h"
#include "server/common/TokenSigner.h"
#include "server/http/HttpMessage.h"

namespace Server {

// Remote settings: Firebase Installations and the Remote Config fetch. The settings are the members of one JSON
// object in a file, which is read at every fetch, so that an edit needs no restart.
class RemoteConfigService {
public:
    RemoteConfigService(std::filesystem::path file, const SigningKeys& keys, const Clock& clock);

    // Nothing when the request is for another service.
    std::optional<HttpResponse> Handle(const HttpRequest& request) const;

private:
    HttpResponse Register(const Json& body) const;
    HttpResponse Renew(std::string_view installationId, const std::string& authorization) const;
    HttpResponse Fetch(const Json& body, const std::string& knownEtag) const;
    Json AuthToken(std::string_view installationId) const;

    std::filesystem::path file;
    TokenSigner authTokens;
    TokenSigner refreshTokens;
};

}  // namespace Server

#include "server/cloud/MoreGamesService.h"

#include "server/cloud/CloudError.h"

namespace Server {

std::optional<HttpResponse> MoreGamesService::Handle(const HttpRequest& request) const {
    if (request.method != "GET" || request.path != "/api/v1.0/games") return std::nullopt;
    if (!std::filesystem::exists(file)) return HttpResponse{200, R"({"total":0,"timestamp":0,"games":[]})"};
    const auto list = ReadJsonFile(file);
    return list ? HttpResponse{200, ToText(*list)} : CloudError(file.filename().string() + " is not JSON.", 500);
}

}  // namespace Server

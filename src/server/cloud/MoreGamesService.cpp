/*
 * Answers one GET path with the JSON of a file, read anew for each request.
 */
#include "server/cloud/MoreGamesService.h"

#include "server/cloud/CloudError.h"

namespace Server {

std::optional<HttpResponse> MoreGamesService::Handle(const HttpRequest& request) const {
    if (request.method != "GET" || request.path != "/api/v1.0/games") return std::nullopt;
    std::string problem;
    const auto list = ReadJsonFile(file, problem);
    if (list) return HttpResponse{200, ToText(*list)};
    // With no list and no problem there is simply no file, which is no error.
    if (problem.empty()) return HttpResponse{200, R"({"total":0,"timestamp":0,"games":[]})"};
    return OperatorFileError(problem);
}

}  // namespace Server

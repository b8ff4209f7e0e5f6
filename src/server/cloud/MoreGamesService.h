#pragma once

#include <filesystem>

#include "server/http/HttpMessage.h"

namespace Server {

// The list of the maker's other games: the content of a file, or an empty list while there is none.
class MoreGamesService {
public:
    explicit MoreGamesService(std::filesystem::path file) : file(std::move(file)) {}

    // Nothing when the request is for another service.
    std::optional<HttpResponse> Handle(const HttpRequest& request) const;

private:
    std::filesystem::path file;
};

}  // namespace Server

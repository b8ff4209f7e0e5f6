#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/Files.h"
#include "server/http/HttpServer.h"

namespace Golf {

// The maker's web host on loopback, named in the settings as the place of the More Games list. It answers with `list`,
// `pictures` (path to PNG) and 404 for anything else, for as long as it lives.
class GamesHost {
public:
    using Pictures = std::map<std::string, Engine::Screenshot>;

    GamesHost(const std::filesystem::path& folder, std::string list, const Pictures& pictures,
              std::map<std::string, std::string> otherPages = {})
        : pages(std::move(otherPages)) {
        pages["/api/v1.0/games"] = std::move(list);
        for (const auto& [path, picture] : pictures) {
            const auto file = folder / "picture.png";
            picture.SavePng(file);
            pages[path] = *Files::Read(file);
        }
        const auto answer = [this](const Server::HttpRequest& request) {
            return pages.contains(request.path) ? Server::HttpResponse{200, pages.at(request.path)}
                                                : Server::HttpResponse{404};
        };
        server.emplace("127.0.0.1", 0, answer, nullptr);
        Engine::AppSettings::Override(Json::Object{{"moreGames", Json::Object{{"url", server->url()}}}});
    }

    // A tile of two colours from top to bottom with a white ball in the middle, as a game's picture might be.
    static Engine::Screenshot Thumbnail(Engine::Color top, Engine::Color bottom) {
        constexpr int SIZE = 96;
        constexpr float BALL_RADIUS = 0.22f;  // of the side
        Engine::Screenshot picture{SIZE, SIZE, {}};
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const float share = float(y) / (SIZE - 1);
                const float dx = float(x) / SIZE - 0.5f, dy = share - 0.5f;
                const bool isBall = dx * dx + dy * dy < BALL_RADIUS * BALL_RADIUS;
                for (const auto& [from, to] : {std::pair{top.r, bottom.r}, {top.g, bottom.g}, {top.b, bottom.b}}) {
                    picture.rgba.push_back(isBall ? 255 : uint8_t(255 * (from + (to - from) * share)));
                }
                picture.rgba.push_back(255);
            }
        }
        return picture;
    }

private:
    std::map<std::string, std::string> pages;
    std::optional<Server::HttpServer> server;  // last, so that it stops answering before the pages go
};

}  // namespace Golf

/*
 * Downloads the game list and keeps it for the run, and downloads, decodes and scales pictures.
 * LoadGamesData answers from the kept list when that has games in it, and otherwise parses a new
 * download into it. Pictures come by callback from LoadImage or through a routine from
 * LoadImageAsync, and both ways end in ConvertToTexture.
 */
#include "services/moregames/GamesLoader.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "foundation/Namespaces.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"

namespace Golf::Tools::MoreGames::GamesLoader {
namespace {

namespace Http = ::Platform::Http;
using Download = ::Platform::Result<std::string>;

constexpr std::size_t MAX_LIST_BYTES = 256 * 1024;
constexpr std::size_t MAX_PICTURE_BYTES = 2 * 1024 * 1024;

}  // namespace

std::string ROOT_LINK() {
    return ::Platform::ServiceAddresses::MoreGames();
}

std::string GAMES_LINK() {
    return ROOT_LINK() + "/api/v1.0/games";
}

std::optional<APIGames>& apidata() {
    return PerRun<std::optional<APIGames>>();
}

void ClearApiData() {
    apidata().reset();
}

const APIGames& ParseApiData(std::string_view text) {
    ClearApiData();
    return apidata().emplace(FromJson<APIGames>(Json::Parse(text)));
}

void LoadGamesData(std::function<void(const APIGames&, bool)> onLoaded,
                   std::function<void(const std::string&)> onError) {
    if (apidata() && !apidata()->games.empty()) {
        if (onLoaded) onLoaded(*apidata(), false);
        return;
    }
    Http::Download(GAMES_LINK(), MAX_LIST_BYTES, [onLoaded, onError](const Download& answer) {
        try {
            // The parsing is an argument of the call, so without onLoaded nothing is parsed or
            // kept.
            if (answer && onLoaded) onLoaded(ParseApiData(*answer), true);
            if (!answer && onError) onError(answer.failure().message);
        } catch (const JsonError& error) {
            if (onError) onError(error.what());
        }
    });
}

void LoadImage(std::string url, std::function<void(MaybePicture)> onLoaded, int size) {
    Http::Download(std::move(url), MAX_PICTURE_BYTES, [onLoaded, size](const Download& answer) {
        onLoaded(answer ? ConvertToTexture(*answer, size) : std::nullopt);
    });
}

Routine LoadImageAsync(std::string url, int size, MaybePicture& picture) {
    std::optional<std::string> bytes;
    co_await LoadImageDataAsync(url, bytes);
    // A failed download goes on as empty bytes, which decode to no picture.
    picture = ConvertToTexture(bytes.value_or(""), size);
}

Routine LoadImageDataAsync(std::string url, std::optional<std::string>& bytes) {
    // Shared, since the answer may come after the routine has been stopped.
    const auto answer = std::make_shared<std::optional<Download>>();
    Http::Download(url, MAX_PICTURE_BYTES, [answer](const Download& result) { *answer = result; });
    while (!*answer) co_await NextFrame();
    const Download& download = **answer;
    // The caller's variable is written only here, while the routine is running; the download's
    // callback touches nothing but the shared answer.
    bytes = download ? std::optional(*download) : std::nullopt;
}

MaybePicture ConvertToTexture(std::string_view bytes, int size) {
    const MaybePicture picture = Picture::Decode(bytes);
    // Proportions are not kept: at size 256, a picture of 512 by 256 is halved in width only.
    return picture && size > 0 ? ScaleTexture(*picture, size, size) : picture;
}

Picture ScaleTexture(const Picture& source, int width, int height) {
    const auto channelAt = [&source](int x, int y, int channel) -> float {
        // The last column and row have no neighbour to the right or below, so they serve as their
        // own.
        return source.At(std::min(x, source.width - 1), std::min(y, source.height - 1))[channel];
    };
    const Vec2 step = Vec2(source.width, source.height) / Vec2(width, height);
    Picture scaled(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // From 2 pixels to 4 the step is 0.5, and column 3 falls at 1.5, with x = 1 and a
            // share of 0.5. From 512 to 256 the step is 2, the share is 0, and every second pixel
            // is taken as it is.
            const Vec2 at = step * Vec2(column, row), share = glm::fract(at);
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            for (int c = 0; c < Picture::CHANNELS; ++c) {
                const float upper = Lerp(channelAt(x, y, c), channelAt(x + 1, y, c), share.x);
                const float lower = Lerp(channelAt(x, y + 1, c), channelAt(x + 1, y + 1, c), share.x);
                // A blend of bytes stays within 0 to 255, so the cast loses nothing; rounding
                // makes 11.5 into 12, where the cast alone would give 11.
                scaled.At(column, row)[c] = static_cast<std::uint8_t>(std::lround(Lerp(upper, lower, share.y)));
            }
        }
    }
    return scaled;
}

}  // namespace Golf::Tools::MoreGames::GamesLoader

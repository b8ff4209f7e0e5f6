/*
 * Gives a sprite its pixels from a picture in memory, or else from a PNG file found by its key; a
 * texture source is only stored for the painter. Sprites compare by key alone, so both factories
 * start from Unnamed, which numbers them. Copies share the picture and the source through
 * pointers.
 */
#include "engine/draw2d/Sprite.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"

namespace Engine {
namespace {

struct UnnamedSprites {
    int count = 0;
};

std::filesystem::path FileOf(const std::string& name) {
    return Assets::GeneratedPath("art/" + name + ".png");
}

}  // namespace

Sprite Sprite::Unnamed() {
    return Sprite("#" + std::to_string(++PerRun<UnnamedSprites>().count));
}

Sprite Sprite::Decode(std::string_view bytes) {
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? FromPicture(std::move(*picture)) : Sprite();
}

Sprite Sprite::FromPicture(Picture picture) {
    Sprite sprite = Unnamed();
    sprite.picture = std::make_shared<const Picture>(std::move(picture));
    return sprite;
}

Sprite Sprite::FromTexture(TextureSource source) {
    Sprite sprite = Unnamed();
    sprite.source = std::make_shared<const TextureSource>(std::move(source));
    return sprite;
}

bool Sprite::exists() const {
    // The key is tested before the disk, so a default sprite costs no file lookup.
    return picture || source || (*this && std::filesystem::exists(FileOf(key)));
}

Picture Sprite::Load() const {
    if (picture) return *picture;
    const std::optional<std::string> bytes = Files::Read(FileOf(key));
    std::optional<Picture> decoded = Picture::Decode(bytes.value_or(""));
    // A file that was read but cannot be decoded throws; one that could not be read only logs and
    // yields an empty picture.
    if (bytes && !decoded) throw AssetError(fmt::format("{} is not a picture", FileOf(key).string()));
    if (!decoded) Log::Write(Log::Level::Fault, fmt::format("No picture named {}", key));
    return std::move(decoded).value_or(Picture());
}

}  // namespace Engine

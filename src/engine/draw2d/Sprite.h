#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw2d/Picture.h"

namespace Engine {

class Texture;

// A picture to draw, cheap to copy and to keep: nothing is read or uploaded until it is first painted.
class Sprite {
public:
    // Gives a texture that was drawn into (bottom row first), at about the asked width in pixels. It is called
    // whenever the sprite is painted, and may bind render targets of its own.
    using TextureSource = std::function<const Texture&(int pixelWidth)>;

    Sprite() = default;
    // "group/name" stands for assets/art/group/name.svg.
    Sprite(std::string name) : key(std::move(name)) {}
    Sprite(const char* name) : key(name) {}

    // From a downloaded PNG or JPEG; an empty sprite when the bytes are not a picture.
    static Sprite Decode(std::string_view bytes);
    static Sprite FromPicture(Picture picture);
    static Sprite FromTexture(TextureSource source);

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Sprite& other) const { return key == other.key; }

    // Unique among all sprites; made up for those that have no file.
    const std::string& name() const { return key; }
    bool exists() const;
    // Reads the pixels anew. A missing file is logged as a fault and gives an empty picture.
    Picture Load() const;
    const TextureSource* textureSource() const { return source.get(); }

private:
    static Sprite Unnamed();

    std::string key;
    std::shared_ptr<const Picture> picture;
    std::shared_ptr<const TextureSource> source;
};

}  // namespace Engine

/*
 * Makes sprites whose picture is drawn on demand. The sprite's callback shares ownership of a
 * PortraitTexture, which draws its mesh at the width asked for and keeps that one texture until
 * another width is wanted.
 */
#include "engine/render/Portrait.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/pipeline/WorldPainter.h"

namespace Engine {
namespace {

constexpr float LONGEST_SIDE = 2048;  // pixels

MeshInstance Unplaced(MeshPtr mesh) {
    MeshInstance instance;
    instance.mesh = std::move(mesh);
    return instance;
}

class PortraitTexture {
public:
    PortraitTexture(MeshInstance subject, const View& view, Environment environment)
        : subject(std::move(subject)), view(view), environment(std::move(environment)) {
        // `this->` is needed: the parameter of the same name has already been moved from.
        this->environment.sun = Environment::SunLeftOf(YawOf(view.forward()));
    }

    const Texture& AtWidth(int pixelWidth) {
        const Vec2 shape = view.pixels / view.pixels.x;
        // Limits the longer side: a view of 100 x 200 pixels has shape (1, 2), so its width stops
        // at 1024 and its height at 2048.
        const float width = std::min(static_cast<float>(pixelWidth), LONGEST_SIDE / std::max(shape.y, 1.0f));
        const glm::ivec2 size = glm::max(glm::round(shape * width), 1.0f);
        // A new width replaces the old texture, which ends references returned earlier.
        if (!texture || texture->width() != size.x) Draw(texture.emplace(size.x, size.y));
        return *texture;
    }

private:
    void Draw(const Texture& into) {
        // The first drawing uses up a prepared instance and leaves only its mesh behind; a later
        // one at another width places that mesh again.
        MeshInstance instance = std::exchange(subject, Unplaced(subject.mesh));
        if (!instance.isPlaced()) instance = MeshInstance::AtOrigin(instance.mesh);
        DrawList list;
        list.Begin(view);
        list.AddMesh(instance);
        WorldPainter::current()->Draw(list, environment, RenderTarget::Colors(into));
    }

    MeshInstance subject;
    View view;
    Environment environment;
    std::optional<Texture> texture;
};

}  // namespace

Sprite Portrait(MeshPtr mesh, const View& view, const Environment& environment) {
    return Portrait(Unplaced(std::move(mesh)), view, environment);
}

Sprite Portrait(MeshInstance subject, const View& view, const Environment& environment) {
    const auto portrait = std::make_shared<PortraitTexture>(std::move(subject), view, environment);
    return Sprite::FromTexture([portrait](int pixelWidth) -> const Texture& { return portrait->AtWidth(pixelWidth); });
}

}  // namespace Engine

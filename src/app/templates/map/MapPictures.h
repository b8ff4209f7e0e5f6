#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>

#include "app/templates/map/MapLayout.h"
#include "engine/draw2d/Sprite.h"
#include "engine/render/pipeline/MeshInstance.h"

namespace Golf::App {

// The pictures of the map's pages. Each is drawn when it first comes into view, and only the last few are
// kept: all of them together would outweigh the rest of the game.
class MapPictures : public std::enable_shared_from_this<MapPictures> {
public:
    explicit MapPictures(MapLayout layout) : layout(std::move(layout)) {}

    const MapLayout layout;

    Sprite Of(std::size_t page);

private:
    using PageSprite = std::pair<std::size_t, Sprite>;

    // On other threads, so that a neighbour is ready by the time that it scrolls into view.
    void ModelAround(std::size_t centre);
    const Sprite& Drawn(std::size_t page);

    std::map<std::size_t, std::future<MeshInstance>> models;
    std::deque<PageSprite> recent;  // the last one used comes first
};

}  // namespace Golf::App

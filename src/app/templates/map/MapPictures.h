#pragma once

#include <deque>
#include <memory>

#include "app/templates/map/MapLayout.h"
#include "engine/draw2d/Sprite.h"

namespace Golf::App {

// The pictures of the map's pages. Each is modelled and drawn when it first comes into view, and only the last few are
// kept: all of them together would outweigh the rest of the game.
class MapPictures : public std::enable_shared_from_this<MapPictures> {
public:
    explicit MapPictures(MapLayout layout) : layout(std::move(layout)) {}

    const MapLayout layout;

    Sprite Of(std::size_t page);

private:
    const Sprite& Drawn(std::size_t page);

    std::deque<std::pair<std::size_t, Sprite>> recent;  // the last one used comes first
};

}  // namespace Golf::App

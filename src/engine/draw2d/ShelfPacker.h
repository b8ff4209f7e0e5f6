#pragma once

#include <optional>
#include <vector>

namespace Engine {

// Hands out places in a square, on shelves that each hold rectangles of about one height.
class ShelfPacker {
public:
    struct Place {
        int x;
        int y;
    };

    explicit ShelfPacker(int side) : side(side) {}

    // None when the square is full.
    std::optional<Place> Allocate(int width, int height) {
        const int shelfHeight = (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
        for (Shelf& shelf : shelves) {
            if (shelf.height != shelfHeight || shelf.used + width > side) continue;
            shelf.used += width;
            return Place{shelf.used - width, shelf.y};
        }
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (width > side || y + shelfHeight > side) return std::nullopt;
        shelves.push_back({y, shelfHeight, width});
        return Place{0, y};
    }

private:
    static constexpr int HEIGHT_STEP = 16;

    struct Shelf {
        int y;
        int height;
        int used;
    };

    int side;
    std::vector<Shelf> shelves;
};

}  // namespace Engine

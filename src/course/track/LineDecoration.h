#pragma once

#include "course/track/PartPiece.h"

namespace Golf::World {

enum class LineDecorationType { Line = 1, Rounded = 2, Edged = 3 };

// The kind that suits a part of that display name.
LineDecorationType LineTypeFor(std::string_view partName);

// The painted trim around a part.
class LineDecoration : public PartPiece {
public:
    static constexpr float LINE_WIDTH = 0.1f;

    explicit LineDecoration(LineDecorationType type) : type(type) {}

    LineDecorationType type;

    // Covers the part and keeps every stripe LINE_WIDTH wide.
    void SetSizeByPart(const TrackPartBase& part);
    void SetSkin(const TrackSkinData& skin);
    void RebuildShape(const PartLayoutPtr& layout);
};

}  // namespace Golf::World

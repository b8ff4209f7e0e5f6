/*
 * Holds the fixed table of part kinds and turns an entry into a fresh stored record. The span and
 * the found pointers refer to static storage, so callers may keep them.
 */
#include "course/data/PartKind.h"

#include <algorithm>

namespace Golf::World {
namespace {

using enum TrackPartType;

constexpr CornerData SQUARE;
constexpr CornerData TEE_END{0.4f};
constexpr CornerData GREEN_END{0.6f};
constexpr CornerData CURVE{100};           // as wide as the turn allows
constexpr CornerData BEVEL{0.974f, true};  // mirrors one centre line onto the other

// Corners run front left, front right, back right, back left, so a left turn shapes its last
// corner and a right turn its third. Empty braces give four corners of radius 0, the same as
// SQUARE.
constexpr PartKind KINDS[] = {
    {"Start", "Start", Start, 1.2f, {SQUARE, SQUARE, TEE_END, TEE_END}},
    {"Line", "Line", Line, 2, {}},
    {"LineUp", "Line Up", LineUp, 1, {}},
    {"LineDown", "Line Down", LineDown, 1, {}},
    {"TurnLeft", "Turn Left", TurnLeft, PartKind::WIDTH, {}},
    {"TurnLeftRounded", "Turn Left (Rounded)", TurnLeft, PartKind::WIDTH, {SQUARE, SQUARE, SQUARE, CURVE}},
    {"TurnLeftEdged", "Turn Left (Edged)", TurnLeft, PartKind::WIDTH, {SQUARE, SQUARE, SQUARE, BEVEL}},
    {"TurnRight", "Turn Right", TurnRight, PartKind::WIDTH, {}},
    {"TurnRightRounded", "Turn Right (Rounded)", TurnRight, PartKind::WIDTH, {SQUARE, SQUARE, CURVE, SQUARE}},
    {"TurnRightEdged", "Turn Right (Edged)", TurnRight, PartKind::WIDTH, {SQUARE, SQUARE, BEVEL, SQUARE}},
    {"Finish", "Finish", Finish, 1.4f, {GREEN_END, GREEN_END, SQUARE, SQUARE}},
};

}  // namespace

TrackPartData PartKind::NewRecord() const {
    // Slopes take 0.25 as their rise or drop, the other kinds 0.1 as floor thickness. The ground,
    // underground and bounds keep their defaults, which `SetToPart` reads as "leave the template's
    // pieces alone".
    return {.id = std::string(id),
            .width = WIDTH,
            .length = length,
            .height = type == LineUp || type == LineDown ? SLOPE_HEIGHT : FLAT_HEIGHT,
            .boundHeight = BOUND_HEIGHT,
            .transform = {.localScale = Vec3(1), .active = true},
            .corners = {corners.begin(), corners.end()}};
}

std::span<const PartKind> PartKind::all() {
    return KINDS;
}

const PartKind* PartKind::Find(std::string_view id) {
    const PartKind* found = std::ranges::find(KINDS, id, &PartKind::id);
    return found == std::end(KINDS) ? nullptr : found;
}

}  // namespace Golf::World

#pragma once

// The object tags that contact code compares.
namespace TagsConstantList {

inline constexpr const char* spike = "Spike";
inline constexpr const char* water = "Water";
inline constexpr const char* teleport = "Teleport";
inline constexpr const char* changeForce = "ChangeForce";  // Direction pads.
inline constexpr const char* doorKey = "DoorKey";
inline constexpr const char* coin = "Coin";
inline constexpr const char* gift = "Gift";
inline constexpr const char* hits = "Hits";
inline constexpr const char* ball = "Ball";
inline constexpr const char* ballMultiPlayer = "BallMultiPlayer";  // The opponent's ball.
inline constexpr const char* sand = "Sand";
inline constexpr const char* door = "Door";

}  // namespace TagsConstantList

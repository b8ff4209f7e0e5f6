#pragma once

#include "engine/storage/Json.h"

// The binary form of a Json value (RFC 8949). It is plain data: reading it builds nothing but that value.
namespace Engine::Cbor {

std::string Encode(const Json& json);
// None for bytes that are not exactly one such value.
std::optional<Json> Decode(std::string_view bytes);

}  // namespace Engine::Cbor

/*
 * Turns vectors and colours into Json and back for the ToJson and FromJson templates, and supplies
 * the two helpers those use to walk a record's fields. NextName splits the field list;
 * ThrowInField adds a field's name to an error as it passes outward.
 */
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <cmath>

namespace Engine::JsonDetail {
namespace {

constexpr std::string_view COMPONENT_NAMES[] = {"x", "y", "z", "w"};

int ToByte(float channel) {
    // Rounds to the nearest step: 0.5 gives 127.5, hence 128.
    return static_cast<int>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

std::string_view NextName(std::string_view& names) {
    // On an exhausted list the search gives npos; min cuts that to the size, since remove_prefix
    // must not pass the end.
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

// Gives "Levels.3.Score: expected an integer", one field for each level of nesting.
void ThrowInField(std::string_view field, const JsonError& error) {
    const std::string_view inner = error.what();
    throw JsonError(fmt::format("{}{}{}", field, inner.find(": ") == std::string_view::npos ? ": " : ".", inner));
}

Json WriteVector(const float* components, int count) {
    Json json;
    for (int i = 0; i < count; ++i) json.Set(COMPONENT_NAMES[i], components[i]);
    return json;
}

void ReadVector(const Json& json, float* components, int count) {
    json.AsObject();
    // A missing or null component keeps the value it had.
    for (int i = 0; i < count; ++i) ReadField(COMPONENT_NAMES[i], json.Find(COMPONENT_NAMES[i]), components[i]);
}

Json WriteColor(Color color) {
    const std::string opaque = fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return color.a >= 1 ? opaque : fmt::format("{}{:02X}", opaque, ToByte(color.a));
}

Color ReadColor(const Json& json) {
    if (const auto color = Color::Parse(json.AsString())) return *color;
    throw JsonError("expected a colour like #RRGGBB");
}

}  // namespace Engine::JsonDetail

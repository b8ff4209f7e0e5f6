#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumName.h"
#include "engine/core/Math.h"
#include "engine/storage/Json.h"

// Names the stored fields of a plain record, in order, a base's fields included; a field's name is its key.
//
//     struct Tutorial { int StartStage = 0; JSON_FIELDS(StartStage) };
//
// Fields may be numbers, flags, texts, enumerations (written as numbers, also read by name), vectors ({x, y, z}),
// colours ("#RRGGBB"), Json, other records, and optionals, lists and text-keyed maps of those. A type with a form of
// its own has the members `Json WriteJson() const` and `void ReadJson(const Json&)` instead.
#define JSON_FIELDS(...)                      \
    template <class Visitor>                  \
    void VisitFields(Visitor&& visit) {       \
        visit(#__VA_ARGS__, __VA_ARGS__);     \
    }                                         \
    template <class Visitor>                  \
    void VisitFields(Visitor&& visit) const { \
        visit(#__VA_ARGS__, __VA_ARGS__);     \
    }

namespace Engine {

template <class T>
Json ToJson(const T& value);
// Overwrites only the fields that are present and not null; a list is replaced whole. Throws JsonError, which may
// leave the record half read: read into a copy when that matters.
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

namespace JsonDetail {

// Takes the first name off "a, b, c".
std::string_view NextName(std::string_view& names);
[[noreturn]] void ThrowInField(std::string_view field, const JsonError& error);
Json WriteVector(const float* components, int count);
void ReadVector(const Json& json, float* components, int count);
Json WriteColor(Color color);
Color ReadColor(const Json& json);

template <class T, template <class...> class Kind>
inline constexpr bool IS = false;
template <template <class...> class Kind, class... Args>
inline constexpr bool IS<Kind<Args...>, Kind> = true;

template <class T>
inline constexpr bool IS_VECTOR = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;

template <class T>
void ReadField(std::string_view name, const Json* json, T& field) {
    try {
        if (json) FromJson(*json, field);
    } catch (const JsonError& error) {
        ThrowInField(name, error);
    }
}

}  // namespace JsonDetail

template <class T>
Json ToJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (IS_VECTOR<T>) {
        return WriteVector(&value[0], T::length());
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteColor(value);
    } else if constexpr (IS<T, std::optional>) {
        return value ? Engine::ToJson(*value) : Json();
    } else if constexpr (IS<T, std::vector>) {
        Json list = Json::Array();
        for (const auto& item : value) list.Append(Engine::ToJson(item));
        return list;
    } else {
        Json object = Json::Object();
        if constexpr (IS<T, std::map>) {
            for (const auto& [key, item] : value) object.Set(key, Engine::ToJson(item));
        } else {
            value.VisitFields([&](std::string_view names, const auto&... fields) {
                (object.Set(NextName(names), Engine::ToJson(fields)), ...);
            });
        }
        return object;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    using namespace JsonDetail;
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (IS<T, std::optional>) {
        if (json.IsNull()) return value.reset();
        FromJson(json, value ? *value : value.emplace());
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        const auto named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt;
        value = named ? *named : static_cast<T>(json.AsInt());
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(sizeof(T) > sizeof(int) || std::is_unsigned_v<T> ? json.AsInt64() : json.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = std::is_same_v<T, float> ? json.AsFloat() : json.AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (IS_VECTOR<T>) {
        ReadVector(json, &value[0], T::length());
    } else if constexpr (std::is_same_v<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (IS<T, std::vector>) {
        T list(json.AsArray().size());
        for (std::size_t i = 0; i < list.size(); ++i) ReadField(std::to_string(i), &json[i], list[i]);
        value = std::move(list);
    } else if constexpr (IS<T, std::map>) {
        for (const auto& [key, item] : json.AsObject()) ReadField(key, &item, value[key]);
    } else {
        json.AsObject();
        value.VisitFields([&](std::string_view names, auto&... fields) {
            std::string_view name;
            ((name = NextName(names), ReadField(name, json.Find(name), fields)), ...);
        });
    }
}

}  // namespace Engine

/*
 * Implements the Json value on top of a variant. The type tests ask which alternative is held, and
 * the As functions lead to Expect, which throws a JsonError on a mismatch. Lookups answer a shared
 * null for whatever is absent, so they can be chained without checks. An object is a vector of
 * pairs searched from the front, which keeps the order of its members and makes a lookup linear in
 * their number.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Both subscript operators return this by reference for what is absent, so it can't be a
// temporary.
const Json NOTHING;

double ShortestDouble(float number) {
    // The shortest digits that read back as the same float, then parsed as a double: 0.1f becomes
    // 0.1, where plain widening gives 0.10000000149011612.
    const std::string text = fmt::to_string(number);
    // from_chars leaves its target alone when it can't read the text, so the plainly widened
    // number is the fallback.
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float number) : value(ShortestDouble(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taken by value, so a value can be replaced by a part of itself, as in json = json["a"]: the copy
// is made before the old tree goes.
Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

void Json::Assign(bool flag) {
    value = flag;
}

void Json::Assign(std::int64_t number) {
    value = number;
}

// clang-format off
bool Json::IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(value); }

bool Json::AsBool() const { return Expect<bool>("true or false"); }
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
// Reuses the type check of the const overload. Casting const away is sound because this object is
// not const here.
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Object& Json::AsObject() const { return Expect<Object>("an object"); }
Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }
// clang-format on

template <class T>
const T& Json::Expect(std::string_view typeName) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}", typeName));
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw JsonError("expected a 32-bit integer");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    const double* number = std::get_if<double>(&value);
    // 3.0 gives 3, while 3.5 falls through to Expect and throws. The bound keeps the cast in
    // range, since 2^63 is one more than the largest 64-bit integer; infinity and NaN fail it too.
    if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) return std::int64_t(*number);
    return Expect<std::int64_t>("an integer");
}

float Json::AsFloat() const {
    const double number = AsDouble();
    // Written as a negation so that NaN, for which every such comparison is false, is refused
    // along with numbers like 1e39.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw JsonError("expected a smaller number");
    return static_cast<float>(number);
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may be rounded, since a double has 53 bits of precision.
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : NOTHING;
}

const Json& Json::operator[](std::size_t index) const {
    // An index past the end and a value that is not an array both give null; objects can't be read
    // by position.
    return IsArray() && index < size() ? AsArray()[index] : NOTHING;
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

std::size_t Json::size() const {
    return IsArray() ? AsArray().size() : (IsObject() ? AsObject().size() : 0);
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Object();
    // An existing member keeps its place in the order; a new one goes to the end. The answered
    // reference holds only until the vector next reallocates, so don't keep it across another Set.
    if (const Json* existing = Find(key)) return const_cast<Json&>(*existing) = std::move(member);
    return AsObject().emplace_back(key, std::move(member)).second;
}

Json& Json::Append(Json item) {
    if (IsNull()) value = Array();
    return AsArray().emplace_back(std::move(item));
}

void Json::Erase(std::string_view key) {
    if (IsObject()) std::erase_if(AsObject(), [key](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
    // An integer and a double meet as doubles, so 2 equals 2.0. Two integers skip this and are
    // compared exactly, which matters beyond 2^53.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    if (!IsObject() || !other.IsObject()) return value == other.value;
    return size() == other.size() && std::all_of(AsObject().begin(), AsObject().end(), [&](const auto& member) {
               // Has is needed because the subscript answers null for an absent member: without it
               // {"a": null} would equal {"b": null}.
               return other.Has(member.first) && other[member.first] == member.second;
           });
}

}  // namespace Engine

#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// Text that is not JSON, or a value of the wrong type; the message names the field.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A JSON value that keeps the order of its members and 64-bit integers exactly. It keeps the parser's large
// header out of the rest of the game.
//
//     Json reply = Json::Object{{"ok", true}, {"ball", Json::Array{1, 2, 3}}};
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T number) : Json() {
        Assign(static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(number));
    }
    // Written as its shortest text: 0.8, not 0.800000011920929.
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // On one line, or indented by that many spaces. Numbers that are not finite become null.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws for another type. A number with a fraction of zero counts as an integer.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // Reading never fails: what is not there is null.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key); }
    // Items or members; 0 for other types.
    std::size_t size() const;

    // On a null value these first make an empty object or array. Both answer the stored value.
    Json& Set(std::string_view key, Json member);
    Json& Append(Json item);
    void Erase(std::string_view key);

    // Numbers compare by value, members in any order.
    bool operator==(const Json& other) const;

private:
    void Assign(bool flag);
    void Assign(std::int64_t number);
    template <class T>
    const T& Expect(std::string_view typeName) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace Engine

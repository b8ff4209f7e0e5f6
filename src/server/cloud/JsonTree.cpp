/*
 * Translates between the JSON that clients exchange and a stored form made of objects and plain
 * values, with no arrays, empty nodes or nulls inside. A write checks the path, converts the value
 * and then puts it in place, pruning what became empty. A read walks down the path and turns
 * objects with index-like keys back into lists.
 */
#include "server/cloud/JsonTree.h"

#include <charconv>
#include <cmath>

#include "server/common/Text.h"

namespace Server {
namespace {

constexpr std::size_t MAX_KEY_BYTES = 768;
constexpr std::size_t MAX_DEPTH = 32 - 2;                     // The tree hangs under "users" and the user id.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;  // 2^53

void RequireValid(std::string_view key, std::size_t depth) {
    if (!JsonTree::IsValidKey(key))
        throw JsonTree::InvalidData("Invalid data; a key is empty or has a forbidden character.");
    if (depth > MAX_DEPTH) throw JsonTree::InvalidData("Invalid data; the tree is too deep.");
}

Json ToStored(const Json& value, std::size_t depth) {
    if (value.is_number()) {
        const auto number = value.get<double>();
        // Whole numbers in the exact range become integers, so 3.0 is stored as 3, while 0.5 stays
        // a double.
        const bool isExactInteger = std::abs(number) <= LARGEST_EXACT_INTEGER && number == std::trunc(number);
        return isExactInteger ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    if (!value.is_structured()) return value;

    // Stays null unless a child is kept, so {} and {"a":{"b":null}} both become null. An array's
    // items get their indices as keys.
    Json node;
    for (const auto& [key, child] : value.items()) {
        RequireValid(key, depth + 1);
        if (Json stored = ToStored(child, depth + 1); !stored.is_null()) node[key] = std::move(stored);
    }
    return node;
}

std::optional<std::size_t> AsIndex(const std::string& key) {
    std::size_t index = 0;
    std::from_chars(key.data(), key.data() + key.size(), index);
    // Printing the number again refuses other spellings: "01" is read as 1 and gives "1", and an
    // empty key gives "0".
    return std::to_string(index) == key ? std::optional(index) : std::nullopt;
}

bool LooksLikeList(const Json& node) {
    for (const auto& item : node.items()) {
        const auto index = AsIndex(item.key());
        // Keys 0, 1 and 3 make a list, as 3 is below 6; keys 0 and 4 do not, as 4 is not below 4.
        if (!index || *index >= 2 * node.size()) return false;
    }
    return true;
}

Json FromStored(const Json& node) {
    if (!node.is_object()) return node;
    const bool isList = LooksLikeList(node);
    Json value;
    for (const auto& [key, child] : node.items()) (isList ? value[*AsIndex(key)] : value[key]) = FromStored(child);
    return value;
}

void Place(Json& node, JsonTree::Path path, Json stored) {
    if (path.empty()) {
        node = std::move(stored);
        return;
    }
    if (!node.is_object()) {
        // Deleting below a plain value leaves that value alone, whereas writing there replaces it
        // with an object.
        if (stored.is_null()) return;
        node = Json::object();
    }
    Json& child = node[path.front()];
    Place(child, path.subspan(1), std::move(stored));
    if (child.is_null()) node.erase(path.front());
    // Lets the calling level erase this node in turn, so a deletion clears emptied parents up to
    // the root.
    if (node.empty()) node = nullptr;
}

}  // namespace

Json JsonTree::Read(Path path) const {
    const Json* node = &root;
    for (const std::string& key : path) node = &Member(*node, key);
    return FromStored(*node);
}

void JsonTree::Write(Path path, const Json& value) {
    // Path and value are both checked before the tree is touched, so InvalidData leaves it
    // unchanged.
    for (const std::string& key : path) RequireValid(key, path.size());
    Place(root, path, ToStored(value, path.size()));
}

bool JsonTree::IsValidKey(std::string_view key) {
    return !key.empty() && key.size() <= MAX_KEY_BYTES && key.find_first_of(".$#[]/") == key.npos &&
           !HasControlCharacter(key);
}

}  // namespace Server

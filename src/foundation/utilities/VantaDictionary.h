#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Golf::Tools {

// A map for small authored tables. It keeps its pairs in insertion order and finds a key by walking them.
template <class TKey, class TValue>
class VantaDictionary {
public:
    struct VantaKeyValuePair {
        TKey Key;
        TValue Value;

        bool operator==(const VantaKeyValuePair&) const = default;
        std::string ToString() const { return fmt::format("{}:{}", Key, Value); }
    };
    using Pair = VantaKeyValuePair;

    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return false; }
    bool ContainsKey(const TKey& key) const { return Find(key) != end(); }
    bool Contains(const Pair& item) const { return std::ranges::find(items, item) != end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    const TValue& operator[](const TKey& key) const {
        const auto found = Find(key);
        if (found == end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return found->Value;
    }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = Find(key);
        return found == end() ? std::nullopt : std::optional(found->Value);
    }

    const Pair& GetPairAtIndex(int index) const {
        RequireIndexBelow(index, Count());
        return items[index];
    }

    std::vector<TKey> Keys() const { return Column(&Pair::Key); }
    std::vector<TValue> Values() const { return Column(&Pair::Value); }

    // Replaces the value of a known key in place and appends an unknown one.
    void Set(const TKey& key, TValue value) {
        if (const auto found = Find(key); found != end())
            items[found - begin()].Value = std::move(value);
        else
            items.push_back({key, std::move(value)});
    }

    void Add(TKey key, TValue value) { Add({std::move(key), std::move(value)}); }
    void Add(Pair item) { Insert(Count(), std::move(item)); }

    // Inserts in front of the pair at the index; nothing is replaced.
    void SetPairAtIndex(int index, Pair item) {
        RequireIndexBelow(index, Count());
        Insert(index, std::move(item));
    }

    // Inserts the pairs into this dictionary from the index on. Those before a duplicate key stay.
    void CopyTo(std::span<const Pair> array, int arrayIndex) {
        for (const Pair& item : array) Insert(arrayIndex++, item);
    }

    bool Remove(const TKey& key) { return Erase(Find(key)); }
    bool Remove(const Pair& item) { return Erase(std::ranges::find(items, item)); }
    void Clear() { items.clear(); }

private:
    using Position = typename std::vector<Pair>::const_iterator;

    static void RequireIndexBelow(int index, int limit) {
        if (index < 0 || index >= limit) throw std::out_of_range(fmt::format("No pair at index {}", index));
    }

    Position Find(const TKey& key) const { return std::ranges::find(items, key, &Pair::Key); }

    void Insert(int index, Pair item) {
        if (ContainsKey(item.Key))
            throw std::invalid_argument(
                fmt::format("An item with the same key has already been added. Key: {}", item.Key));
        RequireIndexBelow(index, Count() + 1);
        items.insert(begin() + index, std::move(item));
    }

    bool Erase(Position position) {
        if (position == end()) return false;
        items.erase(position);
        return true;
    }

    template <class T>
    std::vector<T> Column(T Pair::*member) const {
        std::vector<T> column;
        for (const Pair& item : items) column.push_back(item.*member);
        return column;
    }

    std::vector<Pair> items;
};

}  // namespace Golf::Tools

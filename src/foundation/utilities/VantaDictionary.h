/*
 * Lookups walk one vector from the front, so their cost grows with the number of pairs. Find and
 * FindPair return a position, with end() for an absent pair, and both the readers and Erase work
 * from that. Add, SetPairAtIndex and CopyTo go through Insert, which refuses a key that is already
 * there; Set appends only after its own search has failed. Inserting or removing a pair shifts the
 * indices after it and can invalidate iterators and references into the dictionary.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/utilities/VantaDictionaryEnumerator.h"

namespace Golf::Tools {

// A map for small authored tables. It keeps its pairs in insertion order and finds a key by walking them.
template <class TKey, class TValue>
class VantaDictionary {
public:
    using PlainPair = std::pair<TKey, TValue>;

    // A stored pair; the dictionary changes its value in place.
    class VantaKeyValuePair {
    public:
        VantaKeyValuePair(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}

        const TKey& Key() const { return _key; }
        const TValue& Value() const { return _value; }
        PlainPair KeyValuePair() const { return {_key, _value}; }
        void SetValue(TValue new_value) { _value = std::move(new_value); }
        // Both halves must match, so Contains and the pair form of Remove miss a known key that
        // holds another value.
        bool Equals(const PlainPair& item) const { return _key == item.first && _value == item.second; }
        std::string ToString() const { return fmt::format("{}:{}", _key, _value); }

    private:
        TKey _key;
        TValue _value;
    };
    using Enumerator = VantaDictionaryEnumerator<TKey, TValue>;

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsReadOnly() const { return false; }
    bool ContainsKey(const TKey& key) const { return Find(key) != end(); }
    bool Contains(const PlainPair& item) const { return FindPair(item) != end(); }
    // The stored pairs, in order.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    // The enumerator keeps a pointer to this dictionary, which must therefore outlive it.
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    // The reference points into the stored pair, so it must not be kept across a change to the
    // dictionary. An absent key throws and is not added.
    const TValue& operator[](const TKey& key) const {
        const auto found = Find(key);
        if (found == end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return found->Value();
    }

    // Returns a copy, which later changes do not touch.
    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = Find(key);
        return found == end() ? std::nullopt : std::optional(found->Value());
    }

    PlainPair GetPairAtIndex(int index) const {
        RequireIndexBelow(index, Count());
        return _items[index].KeyValuePair();
    }

    std::vector<TKey> Keys() const {
        return Column([](const VantaKeyValuePair& item) { return item.Key(); });
    }
    std::vector<TValue> Values() const {
        return Column([](const VantaKeyValuePair& item) { return item.Value(); });
    }

    // Replaces the value of a known key in place and appends an unknown one.
    void Set(const TKey& key, TValue value) {
        // Find gives a read-only position, so it is turned into an index to reach the writable
        // pair.
        if (const auto found = Find(key); found != end())
            _items[found - begin()].SetValue(std::move(value));
        else
            _items.emplace_back(key, std::move(value));
    }

    void Add(TKey key, TValue value) { Insert(Count(), {std::move(key), std::move(value)}); }
    void Add(PlainPair item) { Insert(Count(), std::move(item)); }

    // Inserts in front of the pair at the index; nothing is replaced.
    void SetPairAtIndex(int index, PlainPair item) {
        // Stricter than Insert: with three pairs, 0 to 2 are accepted and 3 is refused, since
        // there is no pair to go in front of.
        RequireIndexBelow(index, Count());
        Insert(index, std::move(item));
    }

    // Inserts the pairs into this dictionary from the index on. Those before a duplicate key stay.
    void CopyTo(std::span<const PlainPair> array, int arrayIndex) {
        // The index moves on with each pair, which keeps the array's order: A and B copied to
        // index 1 of X, Y give X, A, B, Y.
        for (const PlainPair& item : array) Insert(arrayIndex++, item);
    }

    bool Remove(const TKey& key) { return Erase(Find(key)); }
    bool Remove(const PlainPair& item) { return Erase(FindPair(item)); }
    void Clear() { _items.clear(); }

private:
    using Position = typename std::vector<VantaKeyValuePair>::const_iterator;

    // The limit itself is excluded, and negative indices are refused before they can reach the
    // vector.
    static void RequireIndexBelow(int index, int limit) {
        if (index < 0 || index >= limit) throw std::out_of_range(fmt::format("No pair at index {}", index));
    }

    Position Find(const TKey& key) const { return std::ranges::find(_items, key, &VantaKeyValuePair::Key); }
    Position FindPair(const PlainPair& item) const {
        return std::ranges::find_if(_items, [&item](const VantaKeyValuePair& stored) { return stored.Equals(item); });
    }

    void Insert(int index, PlainPair item) {
        // Both checks come before the vector is touched, so a refused pair leaves the dictionary
        // as it was.
        if (ContainsKey(item.first))
            throw std::invalid_argument(
                fmt::format("An item with the same key has already been added. Key: {}", item.first));
        // One more than the count, because an index equal to the count appends; Add relies on
        // this, also for an empty dictionary.
        RequireIndexBelow(index, Count() + 1);
        _items.emplace(begin() + index, std::move(item.first), std::move(item.second));
    }

    bool Erase(Position position) {
        // An absent key or pair is no error; Remove just reports false.
        if (position == end()) return false;
        _items.erase(position);
        return true;
    }

    template <class Read>
    auto Column(Read read) const {
        // The call to front() is only inspected for its type and never run, so an empty dictionary
        // is fine here.
        std::vector<std::decay_t<decltype(read(_items.front()))>> column;
        for (const VantaKeyValuePair& item : _items) column.push_back(read(item));
        return column;
    }

    std::vector<VantaKeyValuePair> _items;
};

}  // namespace Golf::Tools

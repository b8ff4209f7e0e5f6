#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Golf::Tools {

template <class TKey, class TValue>
class VantaDictionary;

// Walks a dictionary by position, reading it live: pairs added or removed meanwhile shift what comes next.
template <class TKey, class TValue>
class VantaDictionaryEnumerator {
public:
    explicit VantaDictionaryEnumerator(const VantaDictionary<TKey, TValue>& dictionary) : _dictionary(&dictionary) {}

    // False once the last pair has been reached; Current then stays on that pair.
    bool MoveNext() {
        if (_position >= Dictionary().Count() - 1) return false;
        ++_position;
        return true;
    }

    std::pair<TKey, TValue> Current() const {
        if (_position < 0 || _position >= Dictionary().Count())
            throw std::out_of_range(fmt::format("The enumerator is not on a pair (position {})", _position));
        return Dictionary().GetPairAtIndex(_position);
    }

    void Reset() { _position = -1; }
    // Lets go of the dictionary; the enumerator cannot be used afterwards.
    void Dispose() { _dictionary = nullptr; }

private:
    const VantaDictionary<TKey, TValue>& Dictionary() const {
        if (!_dictionary) throw std::logic_error("The enumerator has been disposed");
        return *_dictionary;
    }

    int _position = -1;
    const VantaDictionary<TKey, TValue>* _dictionary;
};

}  // namespace Golf::Tools

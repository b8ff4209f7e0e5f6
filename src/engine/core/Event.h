#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

// Who listens, and through which method: what lets a listener be removed again.
class ListenerId {
public:
    ListenerId() = default;
    template <class T, class Method = std::nullptr_t>
    explicit ListenerId(T* listener, Method listenerMethod = nullptr) {
        if constexpr (std::is_polymorphic_v<T>) {
            object = dynamic_cast<const void*>(listener);
            tracked = dynamic_cast<const Tracked*>(listener);
            isTracked = tracked;
        } else {
            object = listener;
        }
        if constexpr (!std::is_null_pointer_v<Method>) std::memcpy(method.data(), &listenerMethod, sizeof(Method));
    }

    bool IsGone() const { return isTracked && !tracked; }
    bool HasSameObject(const ListenerId& other) const { return object == other.object; }
    bool operator==(const ListenerId& other) const { return object == other.object && method == other.method; }

private:
    const void* object = nullptr;
    std::array<void*, 2> method{};  // a member-function pointer is two words
    Handle<const Tracked> tracked;
    bool isTracked = false;
};

// An ordered callback list. Adding twice calls twice, removing drops the last equal entry, and a raise calls the
// list as it stood when the raise began. A listener that is a destroyed component is passed over.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* object, Method method) {
        Append(ListenerId(object, method), [object, method](Args... args) { (object->*method)(args...); });
    }
    // Listens for as long as `owner` lives, or until RemoveAll(owner).
    template <class T>
    void Add(T* owner, Callback callback) {
        Append(ListenerId(owner), std::move(callback));
    }
    // Listens for as long as the event lives.
    void Add(Callback callback) { Append({}, std::move(callback)); }

    template <class T, class Method>
    void Remove(T* object, Method method) {
        const ListenerId id(object, method);
        for (auto entry = entries.end(); entry != entries.begin();) {
            if ((--entry)->id == id) {
                entries.erase(entry);
                return;
            }
        }
    }
    template <class T>
    void RemoveAll(T* object) {
        std::erase_if(entries, [id = ListenerId(object)](const Entry& entry) { return entry.id.HasSameObject(id); });
    }
    void Clear() { entries.clear(); }

    bool HasListeners() const {
        return std::any_of(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.id.IsGone(); });
    }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot) {
            if (!entry.id.IsGone()) entry.callback(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
    };

    void Append(ListenerId id, Callback callback) {
        std::erase_if(entries, [](const Entry& entry) { return entry.id.IsGone(); });
        entries.push_back({std::move(id), std::move(callback)});
    }

    std::vector<Entry> entries;
};

}  // namespace Engine

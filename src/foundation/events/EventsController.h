#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Event.h"
#include "foundation/Namespaces.h"
#include "foundation/events/EventsType.h"

namespace EventsCore {

// The game's publish/subscribe bus. Listeners are called at once, in the order in which they were added.
//
//     EventsController::AddListener(EventsType::OnHitUsed, this, &QuestManager::HitUsed);
//     EventsController::Broadcast(EventsType::OnHitUsed, hitsLeft);
//
// Listeners take the payload by value or by const reference. The first one fixes the payload types of its id for as
// long as the id has listeners; a call with other types throws std::invalid_argument.
class EventsController {
public:
    template <class... Payload>
    using Listeners = Event<const std::remove_cvref_t<Payload>&...>;

    template <class... Payload, class T, class Owner>
    static void AddListener(EventsType eventName, T* object, void (Owner::*method)(Payload...)) {
        // Naming the overload lets a lower floor listen for a payload whose class it has only declared.
        SetupEvent<Listeners<Payload...>>(eventName).template Add<T, decltype(method)>(object, method);
    }
    // Listens until the run ends. Name the payload types: AddListener<int>(id, [](int hits) {...}).
    template <class... Payload>
    static void AddListener(EventsType eventName, typename Listeners<Payload...>::Callback callback) {
        SetupEvent<Listeners<Payload...>>(eventName).Add(std::move(callback));
    }

    // A listener without a callback cannot be heard, so this always throws std::logic_error.
    static void AddListener(EventsType checkLevel);

    template <class... Payload, class T, class Owner>
    static void RemoveListener(EventsType eventName, T* object, void (Owner::*method)(Payload...)) {
        if (auto* listeners = Find<Listeners<Payload...>>(eventName)) listeners->Remove(object, method);
    }

    template <class... Payload>
    static void Broadcast(EventsType eventName, const Payload&... payload) {
        if (auto* listeners = Find<Listeners<Payload...>>(eventName)) listeners->Raise(payload...);
    }

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual bool HasListeners() const = 0;
    };
    template <class List>
    struct TypedEntry final : Entry {
        bool HasListeners() const override { return listeners.HasListeners(); }
        List listeners;
    };

    static std::unique_ptr<Entry>& SlotOf(EventsType eventName);
    // Null when the id has no listeners.
    static Entry* FindEntry(EventsType eventName, const std::type_info& expected);

    template <class List>
    static List* Find(EventsType eventName) {
        Entry* entry = FindEntry(eventName, typeid(TypedEntry<List>));
        return entry ? &static_cast<TypedEntry<List>*>(entry)->listeners : nullptr;
    }

    template <class List>
    static List& SetupEvent(EventsType eventName) {
        if (!Find<List>(eventName)) SlotOf(eventName) = std::make_unique<TypedEntry<List>>();
        return static_cast<TypedEntry<List>&>(*SlotOf(eventName)).listeners;
    }
};

}  // namespace EventsCore

namespace Golf {
using EventsCore::EventsController;
using EventsCore::EventsType;
}  // namespace Golf

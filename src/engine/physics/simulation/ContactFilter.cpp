#include "engine/physics/simulation/ContactFilter.h"

#include "engine/physics/simulation/ColliderProxy.h"

#include <algorithm>
#include <span>

namespace Engine {
namespace {

// An edge that stands no higher than this above another surface is a seam in that surface.
constexpr float SEAM_HEIGHT = 0.003f;

bool IsSeamIn(const Contact& edge, const Contact& surface) {
    return glm::dot(edge.point - surface.point, surface.normal) <= SEAM_HEIGHT;
}

// Moves the contacts that pass to the front; `keep` sees each with those kept before it and those still to come.
template <class Keep>
void KeepIf(std::vector<Contact>& contacts, Keep keep) {
    const std::span<const Contact> all = contacts;
    size_t kept = 0;
    for (size_t i = 0; i < contacts.size(); ++i)
        if (keep(contacts[i], all.first(kept), all.subspan(i + 1))) contacts[kept++] = contacts[i];
    contacts.resize(kept);
}

}  // namespace

void FilterContacts(std::vector<Contact>& contacts) {
    if (contacts.size() == 1 && contacts.front().IsFloor()) return;

    std::ranges::sort(contacts, {}, [](const Contact& contact) { return std::pair(contact.gap, contact.proxy->id); });

    KeepIf(contacts, [](const Contact& contact, auto deeper, auto shallower) {
        const auto hides = [&](const Contact& other) { return IsSeamIn(contact, other); };
        const auto faceHides = [&](const Contact& other) { return other.isFace && hides(other); };
        return contact.isFace || (std::ranges::none_of(deeper, hides) && std::ranges::none_of(shallower, faceHides));
    });

    // Only a floor may act ahead of the touch: a wall would bounce the ball early.
    KeepIf(contacts, [](const Contact& contact, auto deeper, auto) {
        const auto isAlike = [&](const Contact& other) {
            return glm::dot(contact.normal, other.normal) >= SAME_NORMAL;
        };
        return (contact.IsFloor() || contact.gap <= 0) && std::ranges::none_of(deeper, isAlike);
    });
}

}  // namespace Engine

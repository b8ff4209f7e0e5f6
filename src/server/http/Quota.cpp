#include "server/http/Quota.h"

namespace Server {

Quota::Share& Quota::Share::operator=(Share&& other) noexcept {
    if (this == &other) return *this;
    GiveBack();
    quota = std::exchange(other.quota, nullptr);
    address = std::move(other.address);
    amount = std::exchange(other.amount, 0);
    return *this;
}

void Quota::Share::GiveBack() {
    if (auto* owner = std::exchange(quota, nullptr)) owner->GiveBack(address, amount);
}

std::pair<Quota::Share, Quota::Refusal> Quota::Take(const std::string& address, std::int64_t amount) {
    const std::lock_guard lock(mutex);
    const auto found = held.find(address);
    const std::int64_t own = found == held.end() ? 0 : found->second;
    if (amount > limits.perAddress - own) return {Share(), Refusal::Address};
    const bool mayUseKept = own < limits.few;
    if (amount > limits.total - sum - (mayUseKept ? 0 : limits.keptForFew)) return {Share(), Refusal::Total};
    held[address] += amount;
    sum += amount;
    return {Share(*this, address, amount), Refusal::None};
}

std::int64_t Quota::total() const {
    const std::lock_guard lock(mutex);
    return sum;
}

void Quota::GiveBack(const std::string& address, std::int64_t amount) {
    const std::lock_guard lock(mutex);
    sum -= amount;
    const auto found = held.find(address);
    if (found != held.end() && (found->second -= amount) <= 0) held.erase(found);
}

}  // namespace Server

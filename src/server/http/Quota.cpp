/*
 * Books what each address holds, and the sum of it all, under one mutex, so that a check and the
 * booking after it are one step. Take books an amount and hands out a share, which books it back
 * when it ends.
 */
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
    // The pointer is cleared first, so a second call, or one on an empty or moved-from share,
    // gives nothing back.
    if (auto* owner = std::exchange(quota, nullptr)) owner->GiveBack(address, amount);
}

std::pair<Quota::Share, Quota::Refusal> Quota::Take(const std::string& address, std::int64_t amount) {
    const std::lock_guard lock(mutex);
    const Refusal refusal = Check(HeldLocked(address), amount, sum);
    if (refusal != Refusal::None) return {Share(), refusal};
    held[address] += amount;
    sum += amount;
    return {Share(*this, address, amount), Refusal::None};
}

bool Quota::FitsOnceFreed(const std::string& address, std::int64_t amount, std::int64_t freed) const {
    const std::lock_guard lock(mutex);
    return Check(HeldLocked(address), amount, sum - freed) == Refusal::None;
}

Quota::Refusal Quota::Check(std::int64_t own, std::int64_t amount, std::int64_t all) const {
    if (amount > limits.perAddress - own) return Refusal::Address;
    const bool mayUseKept = own < limits.few;
    // With a total of 100, 10 kept and `few` at 8, an address holding 8 is refused one more when
    // 90 are taken, while one holding 7 may go on until 100.
    if (amount > limits.total - all - (mayUseKept ? 0 : limits.keptForFew)) return Refusal::Total;
    return Refusal::None;
}

std::int64_t Quota::total() const {
    const std::lock_guard lock(mutex);
    return sum;
}

std::int64_t Quota::HeldBy(const std::string& address) const {
    const std::lock_guard lock(mutex);
    return HeldLocked(address);
}

std::int64_t Quota::HeldLocked(const std::string& address) const {
    const auto found = held.find(address);
    return found == held.end() ? 0 : found->second;
}

void Quota::GiveBack(const std::string& address, std::int64_t amount) {
    const std::lock_guard lock(mutex);
    sum -= amount;
    const auto found = held.find(address);
    if (found != held.end() && (found->second -= amount) <= 0) held.erase(found);
}

}  // namespace Server

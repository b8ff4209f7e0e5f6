#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace Server {

// How much of one resource, such as connections or bytes of memory, each address holds at once, against a limit for
// each address and one for all. A share gives its amount back when it ends. Any thread may use it.
class Quota {
public:
    struct Limits {
        std::int64_t perAddress;
        std::int64_t total;
        // The last part of the total goes only to addresses that hold less than `few`, so that a hoard from many
        // addresses still leaves room for a player.
        std::int64_t keptForFew = 0;
        std::int64_t few = 0;
    };

    enum class Refusal { None, Address, Total };

    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept { *this = std::move(other); }
        Share& operator=(Share&& other) noexcept;
        ~Share() { GiveBack(); }

        explicit operator bool() const { return quota != nullptr; }
        void GiveBack();

    private:
        friend class Quota;
        Share(Quota& quota, std::string address, std::int64_t amount)
            : quota(&quota), address(std::move(address)), amount(amount) {}

        Quota* quota = nullptr;
        std::string address;
        std::int64_t amount = 0;
    };

    explicit Quota(Limits limits) : limits(limits) {}
    Quota(const Quota&) = delete;
    Quota& operator=(const Quota&) = delete;

    // A share of `amount`, or an empty one and the limit that it would have passed.
    std::pair<Share, Refusal> Take(const std::string& address, std::int64_t amount);

    // Whether `Take` would give `amount` to `address` once another address had given `freed` back.
    bool FitsOnceFreed(const std::string& address, std::int64_t amount, std::int64_t freed) const;

    std::int64_t total() const;
    std::int64_t HeldBy(const std::string& address) const;
    const Limits& limit() const { return limits; }

private:
    Refusal Check(std::int64_t own, std::int64_t amount, std::int64_t all) const;
    std::int64_t HeldLocked(const std::string& address) const;
    void GiveBack(const std::string& address, std::int64_t amount);

    const Limits limits;
    mutable std::mutex mutex;
    std::unordered_map<std::string, std::int64_t> held;  // Only addresses that hold something.
    std::int64_t sum = 0;
};

}  // namespace Server

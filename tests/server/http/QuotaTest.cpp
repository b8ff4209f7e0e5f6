#include <gtest/gtest.h>

#include "server/http/Quota.h"

namespace Testing {
namespace {

using Server::Quota;
using Refusal = Quota::Refusal;

// Ten for each address, twenty in all, of which the last five go only to addresses that hold fewer than two.
TEST(QuotaTest, SharesCountForTheirAddressUntilTheyEndAndTheLastOfTheTotalIsKeptForTheFew) {
    Quota quota({.perAddress = 10, .total = 20, .keptForFew = 5, .few = 2});
    auto [first, none] = quota.Take("a", 10);
    EXPECT_EQ(none, Refusal::None);
    EXPECT_EQ(quota.Take("a", 1).second, Refusal::Address);

    auto [second, alsoNone] = quota.Take("b", 5);
    EXPECT_EQ(alsoNone, Refusal::None);
    EXPECT_EQ(quota.Take("c", 1).second, Refusal::None) << "c holds none, and may use what is kept";
    EXPECT_EQ(quota.Take("b", 1).second, Refusal::Total) << "b holds five, past the few";
    {
        auto [kept, taken] = quota.Take("d", 5);
        EXPECT_EQ(taken, Refusal::None);
        EXPECT_EQ(quota.total(), 20);
        EXPECT_EQ(quota.Take("e", 1).second, Refusal::Total);
    }
    EXPECT_EQ(quota.total(), 15);

    Quota::Share moved = std::move(first);
    EXPECT_EQ(quota.total(), 15) << "a moved share counts once";
    moved = {};
    EXPECT_EQ(quota.total(), 5);
    EXPECT_EQ(quota.Take("a", 10).second, Refusal::None) << "nothing is left of a's hold once given back";
}

}  // namespace
}  // namespace Testing

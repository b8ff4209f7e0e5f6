/*
 * Feeds cut and spoiled JSON texts to the salvage and compares the whole members it keeps, and the
 * readable part of a damaged one, with a table.
 */
#include "engine/storage/JsonSalvage.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(JsonSalvage, KeepsEveryWholeMemberAndWhatCanBeSeenOfTheSpoiledOnes) {
    struct Case {
        std::string_view text;
        // The kept members as compact JSON, without the spaces of the input.
        std::string_view members;
        // Empty when no damaged member is to be reported.
        std::string_view damagedKey;
        std::string_view damagedText;
    };
    using namespace std::string_view_literals;
    // A half escape or half UTF-8 character at the cut is dropped. A number at the cut is dropped
    // as well, since 12 may be the start of 123. Brackets inside a text do not count as nesting.
    // Texts with zero bytes need the sv suffix, or they would end at the first zero.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"s\": \"{\\\"UserId\\\":\\\"abc\\\",\\\"Le", R"({"a":1})", "s", R"({"UserId":"abc","Le)"},
        {R"({"a":"x","s":"ab\)", R"({"a":"x"})", "s", "ab"},
        {R"({"s":"ab\u00)", "{}", "s", "ab"},
        {"{\"s\":\"a\xC3", "{}", "s", "a"},
        {R"({"s":")", "{}", "", ""},
        {R"({"a":1,"n":12)", R"({"a":1})", "", ""},
        {R"({"a":1,"ke)", R"({"a":1})", "", ""},
        {R"({"a":1,"o":{"UserId":"abc","Le)", R"({"a":1})", "o", R"({"UserId":"abc","Le)"},
        {R"({"a":{"x":[1,"]}"]},"b":true}junk)", R"({"a":{"x":[1,"]}"]},"b":true})", "", ""},
        {"\0\0\0\0"sv, "{}", "", ""},
        {"", "{}", "", ""},
        {"[1, 2]", "{}", "", ""},
        // Past the damage: a spoiled value, a spoiled byte in a text, a spoiled quote that ends a text early, a
        // spoiled key.
        {"{\"a\":1,\"b\":\0\0\0,\"c\":2}"sv, R"({"a":1,"c":2})", "", ""},
        {"{\"g\":\"x\xFFy\",\n  \"s\":\"{\\\"UserId\\\":\\\"abc\\\"}\"}", R"({"s":"{\"UserId\":\"abc\"}"})", "g",
         "x\xFFy"},
        {R"({"g":"{\"v\":1,\"w\L"}","s":"kept"})", R"({"s":"kept"})", "g", R"({\"v\":1,\"w\L)"},
        {"{\"a\":1,\"\xFF\":2,\"c\":3}", R"({"a":1,"c":3})", "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const SalvagedObject salvaged = SalvageObject(test.text);
        EXPECT_EQ(salvaged.members.Dump(), test.members);
        if (test.damagedKey.empty()) {
            EXPECT_TRUE(salvaged.damaged.empty());
        } else {
            // Asserted, because the next lines read element 0.
            ASSERT_EQ(salvaged.damaged.size(), 1u);
            EXPECT_EQ(salvaged.damaged[0].first, test.damagedKey);
            EXPECT_EQ(salvaged.damaged[0].second, test.damagedText);
        }
    }
}

}  // namespace

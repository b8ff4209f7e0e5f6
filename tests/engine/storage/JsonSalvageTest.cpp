#include "engine/storage/JsonSalvage.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(JsonSalvage, KeepsTheWholeMembersBeforeTheDamageAndTheBeginningOfACutText) {
    struct Case {
        std::string_view text;
        std::string_view members;
        std::string_view cutKey;
        std::string_view cutText;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"s\": \"{\\\"UserId\\\":\\\"abc\\\",\\\"Le", R"({"a":1})", "s", R"({"UserId":"abc","Le)"},
        {R"({"a":"x","s":"ab\)", R"({"a":"x"})", "s", "ab"},
        {R"({"s":"ab\u00)", "{}", "s", "ab"},
        {"{\"s\":\"a\xC3", "{}", "s", "a"},
        {R"({"s":")", "{}", "", ""},
        {R"({"a":1,"n":12)", R"({"a":1})", "", ""},
        {R"({"a":1,"ke)", R"({"a":1})", "", ""},
        {"{\"a\":1,\"b\":\0\0\0,\"c\":2}"sv, R"({"a":1})", "", ""},
        {R"({"a":{"x":[1,"]}"]},"b":true}junk)", R"({"a":{"x":[1,"]}"]},"b":true})", "", ""},
        {"\0\0\0\0"sv, "{}", "", ""},
        {"", "{}", "", ""},
        {"[1, 2]", "{}", "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const SalvagedObject salvaged = SalvageObject(test.text);
        EXPECT_EQ(salvaged.members.Dump(), test.members);
        EXPECT_EQ(salvaged.cutKey, test.cutKey);
        EXPECT_EQ(salvaged.cutText, test.cutText);
    }
}

}  // namespace

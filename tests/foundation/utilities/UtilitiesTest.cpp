/*
 * Exercises small helpers for text, enumerators, transforms, weighted draws and an ordered
 * dictionary. The first tests need the engine fixture for its log and scene objects, while the
 * dictionary tests run without it. The dictionary keeps its pairs in a sequence with unique keys,
 * so the tests check position and key together, including what remains after an operation has
 * failed halfway.
 */
#include <gmock/gmock.h>

#include "foundation/economy/CurrencyPrice.h"
#include "foundation/progress/JsonWrapper.h"
#include "foundation/utilities/ColorDebug.h"
#include "foundation/utilities/Extension.h"
#include "foundation/utilities/RandomExtension.h"
#include "foundation/utilities/TransformExtension.h"
#include "foundation/utilities/VantaDictionary.h"
#include "support/EngineTest.h"

namespace Golf {
namespace {

using testing::ElementsAre;
using UtilitiesTest = Testing::EngineTest;

TEST_F(UtilitiesTest, TextsHaveTheirKnownForms) {
    EXPECT_EQ(Extension::ComputeSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The wrapped value is written bare, with no object around it.
    EXPECT_EQ((JsonWrapper<std::vector<int>>{{1, 2}}.ToJson()), "[1,2]");
    ColorDebug::SetText("ACTIVATE", {0, 1, 0});
    EXPECT_TRUE(log.Has("<color=#00FF00>ACTIVATE</color>"));
}

TEST_F(UtilitiesTest, EnumeratorsAreKnownByName) {
    EXPECT_EQ(EnumName(CurrencyID::Coin), "Coin");
    EXPECT_EQ(EnumName(CurrencyID::Other), "Other");
    // A value without an enumerator is written as its number, so naming it does not fail.
    EXPECT_EQ(EnumName(static_cast<CurrencyID>(5)), "5");
    // Text is matched without regard to case, but empty text is refused instead of giving a
    // default.
    EXPECT_EQ(Extension::ToEnum<CurrencyID>("realmoney"), CurrencyID::RealMoney);
    EXPECT_THROW(Extension::ToEnum<CurrencyID>(""), std::invalid_argument);
    EXPECT_THROW(FromJson<CurrencyID>(Json("Gold")), JsonError);
}

TEST_F(UtilitiesTest, PlacementSurvivesTheWayThroughItsRecord) {
    Transform& parent = GameObject::Create("Parent").transform().SetLocalScale(3).SetLocalPosition({1, 2, 3});
    Transform& child = TransformExtension::AddChild(parent, "Child");
    // The parent is moved and scaled, so equal world positions show that a new child starts at its
    // parent's origin.
    EXPECT_EQ(child.position(), parent.position());

    const TransformStruct placement{{1, 0, 2}, {0, 90, 0}, {1, 2, 1}, false};
    TransformExtension::FromStruct(child, placement);
    EXPECT_EQ(TransformExtension::ToStruct(child), placement);

    // The last argument carries the layer down to the children; the next line checks the child,
    // not the parent.
    Extension::SetLayer(parent.gameObject(), 14, true);
    EXPECT_EQ(child.gameObject().layer, 14);
    TransformExtension::AddChild(parent);
    TransformExtension::RemoveAllChildren(parent);
    EXPECT_TRUE(parent.gameObject().children().empty());
}

TEST_F(UtilitiesTest, WeightedDrawFollowsTheChances) {
    struct Prize {
        float chance;
        int drawn = 0;
    };
    // Chances are relative weights and need not add up to 1. Here they total 4, so the second
    // prize expects 4000 * 1 / 4 = 1000 draws. The standard deviation is about 27, so a margin of
    // 150 leaves chance failures very unlikely.
    std::vector<Prize> prizes{{0}, {1}, {3}};
    // The draw returns a pointer into the vector, so the increment counts on the stored prize
    // itself.
    for (int draw = 0; draw < 4000; ++draw) ++Utilites::RandomExtension::GetRandomByChance(prizes)->drawn;
    EXPECT_EQ(prizes[0].drawn, 0);
    EXPECT_NEAR(prizes[1].drawn, 1000, 150);

    prizes.clear();
    EXPECT_EQ(Utilites::RandomExtension::GetRandomByChance(prizes), nullptr);
}

TEST(VantaDictionaryTest, KeepsItsOrderAndRefusesDuplicateKeys) {
    using Dictionary = Tools::VantaDictionary<int, std::string>;
    Dictionary table;
    // Reading an absent key throws and does not insert it, unlike std::map.
    EXPECT_THROW(table[1], std::out_of_range);
    table.Add(1, "one");
    table.Set(2, "two");
    // Overwriting a value leaves its key where it was, so "uno" stays ahead of "two".
    table.Set(1, "uno");
    // This inserts before the index and moves the rest back; it does not replace the pair there.
    table.SetPairAtIndex(0, {9, "nine"});
    EXPECT_THAT(table.Values(), ElementsAre("nine", "uno", "two"));
    EXPECT_EQ(table.GetPairAtIndex(1), Dictionary::PlainPair(1, "uno"));
    EXPECT_EQ(table.begin()->ToString(), "9:nine");

    EXPECT_THROW(table.Add(2, "again"), std::invalid_argument);
    // With three pairs, index 3 is already out of range, so this call cannot append.
    EXPECT_THROW(table.SetPairAtIndex(3, {4, "end"}), std::out_of_range);
    const Dictionary::PlainPair more[] = {{5, "five"}, {1, "again"}};
    // The pairs go in one by one: 5 is inserted before the duplicate 1 throws, and it stays, as
    // the key list below shows.
    EXPECT_THROW(table.CopyTo(more, 0), std::invalid_argument);
    // Removing by pair needs the value to match as well; removing by key alone does not.
    EXPECT_FALSE(table.Remove({9, "other"}));
    EXPECT_TRUE(table.Remove(9));
    EXPECT_THAT(table.Keys(), ElementsAre(5, 1, 2));
    EXPECT_EQ(table.TryGetValue(9), std::nullopt);
}

TEST(VantaDictionaryTest, EnumeratorReadsLiveAndStaysOnTheLastPair) {
    Tools::VantaDictionary<int, std::string> table;
    auto empty = table.GetEnumerator();
    EXPECT_FALSE(empty.MoveNext());
    EXPECT_THROW(empty.Current(), std::out_of_range);

    table.Add(1, "one");
    table.Add(2, "two");
    auto walk = table.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current().second, "one");
    // The enumerator holds a position, not a pair. The insertion moves key 1 from index 0 to index
    // 1, so the next step reads it a second time and the new pair is never visited.
    table.SetPairAtIndex(0, {0, "zero"});
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current().first, 1);
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_FALSE(walk.MoveNext());
    EXPECT_EQ(walk.Current().first, 2);

    walk.Reset();
    // After a reset the enumerator stands before the first pair, where there is nothing to read
    // until MoveNext.
    EXPECT_THROW(walk.Current(), std::out_of_range);
    walk.Dispose();
    EXPECT_THROW(walk.MoveNext(), std::logic_error);
}

TEST(VantaDictionaryTest, StoredPairComparesWithAPlainOneAndChangesInPlace) {
    using Dictionary = Tools::VantaDictionary<int, std::string>;
    Dictionary::VantaKeyValuePair pair(3, "x");
    EXPECT_EQ(pair.ToString(), "3:x");
    EXPECT_TRUE(pair.Equals({3, "x"}));
    EXPECT_FALSE(pair.Equals({3, "y"}));
    pair.SetValue("y");
    EXPECT_EQ(pair.KeyValuePair(), Dictionary::PlainPair(3, "y"));
}

}  // namespace
}  // namespace Golf

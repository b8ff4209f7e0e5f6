/*
 * Saves a record through two serializers, one on the preferences and one on a file, and loads it
 * again after a restart. Both are driven through their common interface, so they must agree on
 * what counts as no record. The file is then damaged in several ways to separate a missing record
 * from a wrong type.
 */
#include "foundation/toolbox/BinarySerializer.h"
#include "foundation/toolbox/PreferencesSerializer.h"
#include "support/EngineTest.h"

namespace Golf::Utilities::Serializer {
namespace {

struct Card {
    std::string player;
    std::vector<int> strokes;
    std::int64_t ticks = 0;
    float handicap = 0;
    JSON_FIELDS(player, strokes, ticks, handicap)

    bool operator==(const Card&) const = default;
};

struct Bag {
    int clubs = 0;
    JSON_FIELDS(clubs)
};

// The ticks are odd and far above 2^53, so a detour through double would change them; 70000 does
// not fit 16 bits, and the name is not plain ASCII.
const Card CARD{"Zoë", {3, -1, 70000}, 638'000'000'000'000'001, 0.8f};

using SerializersTest = Testing::EngineTest;

TEST_F(SerializersTest, EachKeepsARecordAcrossRunsUntilItIsDeleted) {
    PreferencesSerializer<Card> preferences;
    BinarySerializer<Card> binary;
    for (IDataSerializer<Card>* serializer : std::vector<IDataSerializer<Card>*>{&preferences, &binary}) {
        // Deleting comes first, so it must also work when nothing has been saved.
        serializer->Delete();
        EXPECT_EQ(serializer->Load(), std::nullopt);
        serializer->Save(CARD);
        Restart();
        EXPECT_TRUE(serializer->isSaveExist());
        EXPECT_EQ(serializer->Load(), CARD);
        serializer->Delete();
        EXPECT_FALSE(serializer->isSaveExist());
    }
    Preferences::SetString("playerSave.golf", "");
    EXPECT_EQ(preferences.Load(), std::nullopt);
}

TEST_F(SerializersTest, ADamagedFileIsNoRecordAndAnotherTypeIsAnError) {
    BinarySerializer<Card> serializer;
    serializer.Save(CARD);
    // The file holds a whole record of another type, which throws instead of passing for an absent
    // save.
    EXPECT_THROW(BinarySerializer<Bag>().Load(), std::bad_cast);

    const std::string whole = *Files::Read(folder.path() / "playerSave.golf");
    const std::string nestedWithoutEnd(100'000, '\x81');
    // In turn: empty, foreign text, one byte short, one byte too many, and a long run that never
    // ends.
    for (const std::string& bytes :
         {std::string(), std::string("{}"), whole.substr(0, whole.size() - 1), whole + "x", nestedWithoutEnd}) {
        Files::Write(serializer.SavePath(), bytes);
        EXPECT_EQ(serializer.Load(), std::nullopt) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace Golf::Utilities::Serializer

/*
 * Checks that courses survive being written and read, and that bad names or contents are refused
 * without touching what is there. Tests build a course from PLAN, go through TrackFiles by file
 * name, then compare the records, the log or the files on disk. The name of a course becomes its
 * file name, so "Garden" is saved as Garden.json.
 */
#include "course/authoring/TrackFiles.h"

#include "course/data/CourseFile.h"
#include "course/track/TrackTest.h"
#include "engine/storage/Files.h"

namespace Testing {
namespace {

using namespace TrackFiles;
using TrackFilesTest = TrackTest;

constexpr std::string_view PLAN = R"(course 7 Garden
    hits 3; quest within 2 energy=4
    start; up: coin 0.2,0.5; room 3x2 bevel=0.5 open=left: water 0,1 1x0.5; wall 1,0.5 1,1.5
    exit right; left square; finish)";

TEST_F(TrackFilesTest, ACourseComesBackFromItsFileAndFromItsCompactForm) {
    Load(PLAN);
    ASSERT_TRUE(SaveTrackToJSON(track));
    // A copy, because the loads below replace the track's own data.
    const TrackData saved = track.data;
    EXPECT_THAT(LoadAllSavedTracksFileNames(), testing::Contains("Garden.json"));

    editor->DestroyTrack();
    ASSERT_TRUE(LoadTrackFromJson(track, "Garden.json"));
    // The comparison comes after the course has been rebuilt and its data saved again, so it
    // covers more than the reading of the file.
    editor->SaveDataChanges();
    EXPECT_EQ(ToJson(track.data).Dump(), ToJson(saved).Dump());

    const std::string compact = CourseFile::WriteCompact(saved);
    EXPECT_LT(compact.size(), ToJson(saved).Dump().size() / 2);
    editor->LoadTrackFromData(CourseFile::Read(Json::Parse(compact)));
    editor->SaveDataChanges();
    EXPECT_EQ(CourseFile::WriteCompact(track.data), compact);
    // Anything that the compact form left out would be missing from both texts alike. The room's
    // bounds are therefore compared with the record saved at the start.
    EXPECT_EQ(track.data.parts[2].bounds, saved.parts[2].bounds);

    DeleteTrackFile("Garden.json");
    EXPECT_FALSE(CheckFileExist("Garden.json"));
}

TEST_F(TrackFilesTest, NoNameLeadsOutsideTheDataFolder) {
    Load(PLAN);
    // Both paths are taken while the data folder is still the outer one. Once it moves to "inner",
    // "../outside.json" leads to a file that really exists, so a refusal cannot be mistaken for a
    // missing file.
    const std::filesystem::path outside = Files::dataFolder() / "outside.json";
    const std::filesystem::path inner = Files::dataFolder() / "inner";
    std::filesystem::create_directory(inner);
    Files::Write(outside, "{}");
    Files::SetDataFolder(inner);

    for (const std::string& name : {std::string("../outside.json"), outside.string()}) {
        track.data.trackName = name;
        EXPECT_FALSE(SaveTrackToJSON(track));
        EXPECT_FALSE(LoadTrackFromJson(track, name));
        // Deleting reports nothing here; the contents read back below show that the file was left
        // alone.
        DeleteTrackFile(name);
    }
    EXPECT_EQ(Files::Read(outside), "{}");
    // One line for each of the two refused saves.
    EXPECT_EQ(log.Count("[NOT SAVED] "), 2);
}

TEST_F(TrackFilesTest, ABrokenFileIsNamedAndChangesNothing) {
    Load(PLAN);
    // The handle turns false if the part is destroyed, which would show that a failed load had
    // already cleared the course.
    const Handle<TrackPartBase> start = Part(1);
    for (const char* text : {R"({"parts":[)", "null", "[]", R"({"num":"seven"})", R"({"parts":[{"id":"Start"}]})"}) {
        Files::Write(*GetTrackFilePath("bad.json"), text);
        // Without this, the message about an earlier text would satisfy the check for the next
        // one.
        log.Clear();
        EXPECT_FALSE(LoadTrackFromJson(track, "bad.json")) << text;
        EXPECT_TRUE(log.Has("bad.json")) << text;
    }
    EXPECT_FALSE(LoadTrackFromJson(track, "absent.json"));
    EXPECT_TRUE(start);
    EXPECT_EQ(track.data.num, 7);
}

}  // namespace
}  // namespace Testing

// Timeline files: a table of bad ones, each refused with the file and the place of
// the fault, and a good one read with every kind of track.
#include "platform/cinema/TimelineAsset.h"
#include "platform/core/Asset.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// Checks how timeline JSON becomes a TimelineAsset and how faults in it are refused. Load writes
// the text it is given into a temporary content folder and reads it back through AssetDatabase, so
// the tests take the same path as any asset load. One test reads a good file with the four kinds
// of track and looks at the result. The others come from a table of bad files, where loading must
// throw a DataError naming the file and the field, and must leave nothing in the database.
class TimelineFileTest : public velmoor_test::EngineTest {
protected:
    TimelineFileTest() { UseTempContent(); }
    // Writes timelines/<name>.json with `fields` and loads it.
    TimelineAsset* Load(const std::string& name, const std::string& fields) {
        // Adds the type and the outer braces, so a test writes only the fields. Broken JSON in the
        // fields makes the whole file broken, which the "NotJson" row uses.
        content->Write("timelines/" + name + ".json",
                       R"({"type": "TimelineAsset", "fields": )" + fields + "}");
        // The asset name has no ".json", though the file does. A DataError from the load passes
        // straight through to the caller.
        return AssetDatabase::Load<TimelineAsset>("timelines/" + name);
    }
};

TEST_F(TimelineFileTest, EveryKindOfTrackIsRead) {
    const TimelineAsset* t = Load("Good", R"({"duration": 6, "tracks": [
        {"name": "Cam", "kind": "Camera", "keys": [{"time": 0, "position": [1, 2, 3], "rotation": [0, 90, 0]},
                                                   {"time": 4, "point": "Door"}]},
        {"name": "Box", "kind": "Pose", "keys": [{"time": 1, "position": [0, 1, 0]}]},
        {"name": "Ghost", "kind": "Activation", "clips": [{"start": 1, "end": 2.5}]},
        {"name": "Story", "kind": "Signal", "signals": [{"time": 0, "call": "A"}, {"time": 2, "call": "B", "arg": 3},
                                                        {"time": 2, "call": "C", "arg": "x"}, {"time": 6, "call": "D", "arg": true}]}]})");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->length(), 6.0f);
    ASSERT_EQ(t->tracks.size(), 4u);
    const TimelineTrack& cam = *t->FindTrack("Cam");
    EXPECT_EQ(cam.kind, TimelineTrackKind::Camera);
    // No flag in the file says this; it follows from the rotation on the first key. The second key
    // has none and is still accepted because it names a point, whereas a key with only a position
    // would be refused, as in the "SomeKeysTurn" row.
    EXPECT_TRUE(cam.turns);
    EXPECT_EQ(cam.keys[0].position, Vec3(1, 2, 3));
    EXPECT_NEAR(Rotation::EulerAngles(cam.keys[0].rotation).y, 90.0f, 1e-3f);
    EXPECT_EQ(cam.keys[1].point, "Door");
    // Its only key has no rotation, so the track moves the object without turning it.
    EXPECT_FALSE(t->FindTrack("Box")->turns);
    EXPECT_EQ(t->FindTrack("Ghost")->clips[0].end, 2.5f);
    const auto& signals = t->FindTrack("Story")->signals;
    // std::get throws if the Value holds another type, so this also checks that a whole number in
    // the file stays an int and does not become a float.
    EXPECT_EQ(std::get<int>(signals[1].arg), 3);
    EXPECT_EQ(std::get<std::string>(signals[2].arg), "x");
    EXPECT_TRUE(std::get<bool>(signals[3].arg));
    // The first signal has no "arg". Index 0 is the Value's first alternative, the one that stands
    // for no argument.
    EXPECT_EQ(signals[0].arg.index(), 0u);

    // Without a duration it lasts until its last key, clip end or signal.
    EXPECT_EQ(
        Load("Open",
             R"({"tracks": [{"name": "G", "kind": "Activation", "clips": [{"start": 1, "end": 7.5}]}]})")
            ->length(),
        7.5f);
}

// The name serves three times: as the file name, in the expected message and as the name of the
// test. It must therefore be unique in the table and hold only letters, digits and underscores.
struct BadTimeline {
    const char* name;
    const char* fields;
    const char* message;
};

// Takes the temporary folder and Load from the fixture above, so each row starts with a fresh
// content folder.
class BadTimelineFile : public TimelineFileTest, public ::testing::WithParamInterface<BadTimeline> {};

TEST_P(BadTimelineFile, IsRefusedWithItsPlace) {
    const BadTimeline& c = GetParam();
    // Only a DataError counts as a refusal. Any other exception goes past the catch and fails the
    // test, and so does a load that succeeds.
    try {
        Load(c.name, c.fields);
        FAIL() << "loaded";
    } catch (const DataError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::string(c.name) + ".json"));
        EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
    // The failed asset must not stay registered, or a later lookup would hand out a timeline that
    // was only partly filled.
    EXPECT_EQ(AssetDatabase::Find(std::string("timelines/") + c.name), nullptr)
        << "nothing half-read is kept";
}

// The messages are matched in part, but they include the path to the fault, with indexes counted
// from 0: a key at 1 s after one at 2 s is reported as tracks[0].keys[1], the later of the two. In
// the last row a signal at 4.5 s exceeds the duration of 4 s; one exactly at the end is allowed,
// as the good file shows with a signal at 6 s of 6.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTimelineFile,
    ::testing::Values(
        BadTimeline{"NotJson", R"({"tracks": [}})", "NotJson.json:1:"},
        BadTimeline{"NegativeDuration", R"({"duration": -2})",
                    "field 'duration': expected a duration of 0 seconds or more, got an integer -2"},
        BadTimeline{"UnknownKind", R"({"tracks": [{"name": "A", "kind": "Sound", "keys": []}]})",
                    "field 'tracks[0].kind': expected one of Pose, Camera, Activation, Signal"},
        BadTimeline{"NoName", R"({"tracks": [{"kind": "Pose", "keys": []}]})",
                    "field 'tracks[0]': needs \"name\""},
        BadTimeline{"FieldOfAnotherKind",
                    R"({"tracks": [{"name": "A", "kind": "Signal", "signals": [], "keys": []}]})",
                    "field 'tracks[0]': a Signal track has no field 'keys'"},
        BadTimeline{"NoKeys", R"({"tracks": [{"name": "A", "kind": "Pose", "keys": []}]})",
                    "field 'tracks[0].keys': expected a list of at least one key"},
        BadTimeline{"KeysOutOfOrder",
                    R"({"tracks": [{"name": "A", "kind": "Pose", "keys": [{"time": 2, "position": [0, 0, 0]},
                                                                         {"time": 1, "position": [1, 0, 0]}]}]})",
                    "field 'tracks[0].keys[1]': a key at 1 s comes before the one above it, at 2 s"},
        BadTimeline{
            "PointAndPosition",
            R"({"tracks": [{"name": "A", "kind": "Camera", "keys": [{"time": 0, "point": "P", "position": [0, 0, 0]}]}]})",
            "field 'tracks[0].keys[0]': a key takes either a \"point\" or a \"position\""},
        BadTimeline{
            "SomeKeysTurn",
            R"({"tracks": [{"name": "A", "kind": "Pose", "keys": [{"time": 0, "position": [0, 0, 0], "rotation": [0, 9, 0]},
                                                                         {"time": 1, "position": [1, 0, 0]}]}]})",
            "field 'tracks[0].keys[1]': a key without a rotation in a track whose first key turns"},
        BadTimeline{
            "NegativeTime",
            R"({"tracks": [{"name": "A", "kind": "Signal", "signals": [{"time": -1, "call": "X"}]}]})",
            "field 'tracks[0].signals[0].time': expected a time of 0 seconds or more"},
        BadTimeline{"SignalWithoutCall",
                    R"({"tracks": [{"name": "A", "kind": "Signal", "signals": [{"time": 1}]}]})",
                    "field 'tracks[0].signals[0]': needs \"call\""},
        BadTimeline{
            "AnObjectArgument",
            R"({"tracks": [{"name": "A", "kind": "Signal", "signals": [{"time": 1, "call": "X", "arg": [1]}]}]})",
            "field 'tracks[0].signals[0].arg': expected a bool, number or string argument"},
        BadTimeline{"ClipEndsBeforeItStarts",
                    R"({"tracks": [{"name": "A", "kind": "Activation", "clips": [{"start": 3, "end": 2}]}]})",
                    "field 'tracks[0].clips[0]': a clip that ends (2 s) before it starts"},
        BadTimeline{
            "ASignalPastTheEnd",
            R"({"duration": 4, "tracks": [{"name": "Story", "kind": "Signal", "signals": [{"time": 4.5, "call": "X"}]}]})",
            "track 'Story' has a signal at 4.5 s, past the end of the timeline at 4 s"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

// Bad animation files, a row each: every one is refused with the file, line and
// column and what is wrong, and nothing of it is kept.
#include "AnimFixture.h"
#include "platform/core/SceneManager.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// One row of the table, run as a test of its own. The members are plain pointers to string
// literals, so the rows own nothing and copying one is cheap.
struct BadFile {
    // Also the source of the test's name through RowName, so two rows must not share a
    // description: gtest requires the names in a suite to be unique.
    const char* what;
    const char* text;     // anim/Bad.json
    // Starts with line and column and is looked for as a substring. A row can therefore stop early
    // where the rest of the wording doesn't matter, as "no clip 'anim/Wlak' (" does.
    const char* message;  // after "anim/Bad.json:"
};

// Lines and columns count from 1, and each text is a single line, so the column alone tells the
// place. An unknown key is reported where it starts: "lenght" opens at column 27. A bad value is
// reported at the value: "cubic" opens at 57. Something missing is reported at the object that
// lacks it: 1:51 is the brace of the event without a "call", and 1:1 the whole file. A repeated
// key is reported at its closing quote, column 47. Changing a text, even by a space, moves the
// columns after it.
const BadFile kBadFiles[] = {
    {"a key a clip does not take", R"({"type": "AnimationClip", "lenght": 1})",
     "1:27: unknown key 'lenght' in a clip (it takes type, length, loop, relative, interpolation, tracks, "
     "events)"},
    {"a key given twice", R"({"type": "AnimationClip", "length": 1, "length": 2})",
     "1:47: the key 'length' is given twice in one object"},
    {"keys out of time order",
     R"({"type": "AnimationClip", "tracks": {"Arm": {"rotation": [[0.5, [0, 0, 0]], [0.25, [1, 0, 0]]]}}})",
     "1:78: the keys are not in time order (0.25 s after 0.5 s)"},
    {"a key past the length",
     R"({"type": "AnimationClip", "length": 1, "tracks": {"Arm": {"position": [[0, [0, 0, 0]], [2, [0, 1, 0]]]}}})",
     "1:89: a key at 2 s is past the end of the clip (1 s)"},
    {"a clip of no length", R"({"type": "AnimationClip", "loop": true})",
     "1:1: a clip needs a \"length\" or keys after 0 s"},
    {"an unknown interpolation", R"({"type": "AnimationClip", "length": 1, "interpolation": "cubic"})",
     "1:57: expected an interpolation: \"step\", \"linear\" or \"smooth\", got \"cubic\""},
    {"a position of two numbers",
     R"({"type": "AnimationClip", "tracks": {"Arm": {"position": [[1, [0, 1]]]}}})",
     "1:63: expected a position [x, y, z], got [0,1]"},
    {"an event past the end",
     R"({"type": "AnimationClip", "length": 1, "events": [{"time": 1.5, "call": "Step"}]})",
     "1:60: the event at 1.5 s is past the end (1 s)"},
    {"an event with two times",
     R"({"type": "AnimationClip", "length": 1, "events": [{"time": 0.5, "normalizedTime": 0.5, "call": "Step"}]})",
     "1:83: an event has a \"time\" or a \"normalizedTime\", not both"},
    {"an event that calls nothing", R"({"type": "AnimationClip", "length": 1, "events": [{"time": 0.5}]})",
     "1:51: an event needs the \"call\" of an operation"},
    {"an event for a component type there is not",
     R"({"type": "AnimationClip", "length": 1, "events": [{"time": 0.5, "call": "Play", "component": "AudioSorce"}]})",
     "1:94: no component type 'AudioSorce'"},
    {"a file of no known type", R"({"type": "Clip"})",
     "1:10: expected \"AnimationClip\", \"AnimatorController\" or \"Rig\", got \"Clip\""},
    {"a parameter of an unknown type",
     R"({"type": "AnimatorController", "parameters": {"Speed": "number"}, "states": [{"name": "A"}]})",
     "1:56: expected a parameter type: \"float\", \"int\", \"bool\" or \"trigger\", got \"number\""},
    {"a condition on a parameter there is not",
     R"({"type": "AnimatorController", "parameters": {"go": "bool"}, "states": [{"name": "A", "transitions": [{"to": "A", "when": "og"}]}]})",
     "1:123: 'og': no parameter 'og'"},
    {"a float compared for equality",
     R"({"type": "AnimatorController", "parameters": {"Speed": "float"}, "states": [{"name": "A", "transitions": [{"to": "A", "when": "Speed == 1"}]}]})",
     "1:127: 'Speed == 1': a float compares only with > or <"},
    {"an int compared with a fraction",
     R"({"type": "AnimatorController", "parameters": {"n": "int"}, "states": [{"name": "A", "transitions": [{"to": "A", "when": "n != 2.5"}]}]})",
     "1:121: 'n != 2.5': an int compares with a whole number"},
    {"a trigger negated",
     R"({"type": "AnimatorController", "parameters": {"t": "trigger"}, "states": [{"name": "A", "transitions": [{"to": "A", "when": "!t"}]}]})",
     "1:125: '!t': a trigger cannot be negated"},
    {"a transition to a state there is not",
     R"({"type": "AnimatorController", "states": [{"name": "A", "transitions": [{"to": "Run", "exitTime": 1}]}]})",
     "1:80: no state or machine 'Run'"},
    {"a transition with neither condition nor exit time",
     R"({"type": "AnimatorController", "states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
     "1:73: a transition needs a condition (\"when\") or an \"exitTime\""},
    {"two states of one name", R"({"type": "AnimatorController", "states": [{"name": "A"}, {"name": "A"}]})",
     "1:67: there is a state or machine 'A' already (line 1)"},
    {"a clip that is not there",
     R"({"type": "AnimatorController", "states": [{"name": "A", "clip": "anim/Wlak"}]})",
     "1:65: no clip 'anim/Wlak' ("},
    {"a clip that is a rig",
     R"({"type": "AnimatorController", "states": [{"name": "A", "clip": "anim/Doll"}]})",
     "1:65: 'anim/Doll' is not a clip"},
    {"blend thresholds that do not rise",
     R"({"type": "AnimatorController", "parameters": {"Speed": "float"}, "states": [{"name": "A", "blend": {"parameter": "Speed", "motions": [{"clip": "anim/Hold", "threshold": 1}, {"clip": "anim/Hold", "threshold": 1}]}}]})",
     "1:209: the thresholds must rise from motion to motion"},
    {"a blend along a bool",
     R"({"type": "AnimatorController", "parameters": {"go": "bool"}, "states": [{"name": "A", "blend": {"parameter": "go", "motions": [{"clip": "anim/Hold", "threshold": 0}]}}]})",
     "1:110: 'go' is a bool, not a float"},
    {"a behaviour type there is not",
     R"({"type": "AnimatorController", "states": [{"name": "A", "behaviours": [{"type": "RandomPoze"}]}]})",
     "1:81: no state-machine behaviour named 'RandomPoze'"},
    {"a behaviour field of the wrong kind",
     R"({"type": "AnimatorController", "states": [{"name": "A", "behaviours": [{"type": "HookRecorder", "fields": {"label": 5}}]}]})",
     "1:117: component 'HookRecorder', field 'label': expected a string, got an integer 5"},
    {"an entry transition with a duration",
     R"({"type": "AnimatorController", "parameters": {"go": "bool"}, "machines": [{"name": "M", "entry": [{"to": "S", "when": "go", "duration": 1}], "states": [{"name": "S"}]}]})",
     "1:125: unknown key 'duration' in an entry transition (it takes to, when)"},
    {"an entry transition out of its machine",
     R"({"type": "AnimatorController", "parameters": {"go": "bool"}, "states": [{"name": "Out"}], "machines": [{"name": "M", "entry": [{"to": "Out", "when": "go"}], "states": [{"name": "S"}]}]})",
     "1:128: an entry transition of 'M' goes to a state or machine inside it"},
    {"a default state of another level",
     R"({"type": "AnimatorController", "defaultState": "S", "states": [{"name": "Out"}], "machines": [{"name": "M", "states": [{"name": "S"}]}]})",
     "1:48: no state or machine 'S' at this level"},
    {"two bones of one name", R"({"type": "Rig", "bones": [{"name": "Hips"}, {"name": "Hips"}]})",
     "1:54: there is a bone 'Hips' already (line 1)"},
    {"a segment of no material",
     R"({"type": "Rig", "bones": [{"name": "Hips", "segments": [{"shape": "sphere", "radius": 0.1}]}]})",
     "1:57: a segment needs its \"material\""},
    {"a material the rig lacks",
     R"({"type": "Rig", "materials": {"skin": {"color": [1, 1, 1]}}, "bones": [{"name": "Hips", "segments": [{"shape": "sphere", "radius": 0.1, "material": "skni"}]}]})",
     "1:149: no material 'skni' in the rig's \"materials\" (it has skin)"},
    {"a content material that is not there",
     R"({"type": "Rig", "bones": [{"name": "Hips", "segments": [{"shape": "sphere", "radius": 0.1, "material": "materials/Wod"}]}]})",
     "1:104: no material 'materials/Wod' ("},
    {"a box given a radius",
     R"({"type": "Rig", "bones": [{"name": "Hips", "segments": [{"shape": "box", "radius": 0.1, "material": "materials/Wood"}]}]})",
     "1:84: a box takes no \"radius\""},
    {"a shape there is not",
     R"({"type": "Rig", "bones": [{"name": "Hips", "segments": [{"shape": "pyramid", "material": "materials/Wood"}]}]})",
     "1:67: expected a shape: \"box\", \"sphere\", \"capsule\", \"cylinder\" or \"cone\", got \"pyramid\""},
    {"a body with nothing to collide with",
     R"({"type": "Rig", "bones": [{"name": "Hips", "body": {"mass": 5}}]})",
     "1:52: a body on a bone without segments needs its \"collider\""},
    {"a hinge given a twist",
     R"({"type": "Rig", "bones": [{"name": "Hips", "body": {"collider": {"shape": "sphere", "radius": 0.1}, "joint": {"type": "hinge", "twist": [0, 10]}}}]})",
     "1:137: a hinge joint takes no \"twist\""},
    {"twist limits the wrong way round",
     R"({"type": "Rig", "bones": [{"name": "Hips", "body": {"collider": {"shape": "sphere", "radius": 0.1}, "joint": {"twist": [30, -30]}}}]})",
     "1:120: expected the twist limits [low, high] in degrees, low first, got [30,-30]"},
    {"a rig without bones", R"({"type": "Rig", "materials": {}})",
     "1:1: expected a list of bones [{\"name\": ..., \"segments\": [...]}], got "
     "{\"materials\":{},\"type\":\"Rig\"}"},
};

// AnimTest already is a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in testing::Test a second time and make its members ambiguous.
class BadAnimationFiles : public velmoor_test::AnimTest, public ::testing::WithParamInterface<BadFile> {};

// Writes the row's text as anim/Bad.json, loads it and checks both halves of the promise: the
// error names the place, and the database holds no asset under that name afterwards.
TEST_P(BadAnimationFiles, AreRefusedWithTheirPlace) {
    // The clip that the blend rows name as anim/Hold. It has to exist, or those rows would stop at
    // a missing clip before their thresholds or parameter were judged.
    HoldClip("Hold", 0.0f);
    // A valid rig for the row that names anim/Doll as a state's clip: the file must load properly
    // for the complaint to be about its type and not its absence.
    File("Doll", R"({"type": "Rig", "bones": [{"name": "Hips"}]})");
    File("Bad", GetParam().text);
    // Caught by hand rather than with EXPECT_THROW, because the message has to be examined. An
    // exception of another type is not caught here and gtest reports it as a failure of the row.
    try {
        AssetDatabase::Load("anim/Bad");
        // Reached when the load returns normally. ADD_FAILURE doesn't end the test, so the check
        // after the catch block still runs and shows whether the asset was kept.
        ADD_FAILURE() << "loaded";
    } catch (const DataError& e) {
        // The expected text is the content folder's path, the file and then the row's message, for
        // example "/anim/Bad.json:1:27: unknown key 'lenght'", so an error that names another file
        // or place does not match.
        EXPECT_THAT(e.what(), HasSubstr(content->str() + "/anim/Bad.json:" + GetParam().message));
    }
    // Find is used here and not Load, since a second Load would read the bad file again and throw
    // instead of telling whether something had been left behind.
    EXPECT_EQ(AssetDatabase::Find("anim/Bad"), nullptr);
}

// Makes one test for each row of kBadFiles, so a new row needs no other change. The generator
// names the test after the row's description instead of its index, which keeps a failure readable
// and the names steady when rows are inserted.
INSTANTIATE_TEST_SUITE_P(Table, BadAnimationFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& row) { return velmoor_test::RowName(row.param.what); });

using AnimFileInScene = velmoor_test::AnimTest;

// Follows the same kind of error one level up, through a scene whose Animator names the bad
// controller. The scene loader returns the error as text instead of throwing, and the text must
// hold both the place in the scene and the place in the controller file.
TEST_F(AnimFileInScene, ABadControllerKeepsItsSceneFromLoadingAndIsNamedWithItsPlace) {
    File("Bad", R"({"type": "AnimatorController",
  "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})");
    content->Write("scenes/S.json", R"({"name": "S", "objects": [
        {"name": "Smiler", "components": [{"type": "Animator", "fields": {"controller": "anim/Bad"}}]}]})");
    // An empty string would mean that the scene had loaded; both HasSubstr checks would then fail.
    const std::string error = SceneManager::LoadSceneNow("S");
    // The scene's side of the error: object, component and field lead to the reference that has to
    // be corrected, which the controller's file and column alone would not reveal.
    EXPECT_THAT(error, HasSubstr("object 'Smiler', component 'Animator', field 'controller'"));
    EXPECT_THAT(error, HasSubstr("/anim/Bad.json:2:51: no state or machine 'B'"));
    // The object is declared in the scene and its name appears in the error, yet it must not
    // remain in the world: a refused scene leaves no half-built Smiler behind.
    EXPECT_EQ(GameObject::Find("Smiler"), nullptr);
}

}  // namespace

// Bad content files, one row each, read by the real readers: every row ends in an
// error that names the file and the place in it, or in a logged line and a safe
// value, never in a crash, a hang or a value silently wrapped.
#include "platform/app/Runner.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Asset.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "platform/input/InputBindings.h"
#include "platform/services/Localization.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// Which reader a row's file goes through.
enum class Reader { Project, Bindings, SoundGroups, Playlists, Material, Localization, Template, Scene };

// A row is a plain aggregate of pointers to string literals, which live for the whole run, so
// gtest can copy rows freely. It has no printer of its own, and the name is what makes a failing
// row recognisable.
struct BadContent {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique among the rows and hold only characters gtest accepts there; the rows keep to
    // letters and digits.
    const char* name;
    // Decides two things that must agree: the path the text is written to, in FileOf, and the call
    // that reads it back, in Read.
    Reader reader;
    // Held as a C string, so the text ends at its first NUL and a row cannot contain one. It may
    // be empty: the file then exists with nothing in it, which for the project is refused at 1:1
    // as not valid JSON.
    const char* text;     // the file's content
    // Matched as a substring, so a row may give just the part that matters. A fault in the text
    // itself is placed by line and column, such as project.json:1:37, where column 37 is the 1
    // that starts 1e400. A fault in a value that was parsed is placed by its entry and field, such
    // as button 'Interact', field 'keys[0]'. Words after the place count as well, since they often
    // tell what the reader falls back to.
    const char* message;  // what the error (or the logged line) says
};

// The path serves twice: the test writes the row's text there and then expects the same path,
// folder included, in the error. The switch has no default, so a compiler can warn about an
// enumerator without a case. A new reader needs an enumerator, a case here, a case in Read and,
// for the table, a short constant.
const char* FileOf(Reader reader) {
    switch (reader) {
        case Reader::Project:
            return "project.json";
        case Reader::Bindings:
            return "input/bindings.json";
        case Reader::SoundGroups:
            return "audio/sound_groups.json";
        case Reader::Playlists:
            return "audio/playlists.json";
        case Reader::Material:
            // The name has to match the asset Read asks for, materials/Bad, which is given without
            // its extension. Changing one without the other would leave the row's text unread.
            return "materials/Bad.json";
        case Reader::Localization:
            // Read never names this file. It asks for the languages as a whole, so the table has
            // to be found by its place in the localization folder.
            return "localization/de.json";
        case Reader::Template:
            // Read passes just the name Bad both for templates and for scenes, and only the folder
            // tells the two files apart. A message that starts with Bad.json could belong to
            // either, which is one reason the test also looks for the full path.
            return "templates/Bad.json";
        case Reader::Scene:
            return "scenes/Bad.json";
    }
    // Reached only for a value that is none of the enumerators, since each of them returns above;
    // a function that returns a pointer must not run off its end.
    return "";
}

// The parameter comes from a separate interface, so one fixture serves both the table's TEST_P and
// the nesting test's TEST_F. The latter has no parameter, and gtest aborts on GetParam without
// one, so neither the constructor nor Read may call it; Read takes the reader as an argument
// instead.
class BadContentTest : public velmoor_test::EngineTest, public ::testing::WithParamInterface<BadContent> {
protected:
    BadContentTest() {
        // Comes before the first write, so that the bad files go to a temporary content folder and
        // the program's own content is left as it is.
        UseTempContent();
        // Sound group and playlist rows name this file as their clip, so that a row about a volume
        // or a cross-fade has a path that exists. The constructor taking a count is needed to get
        // 64 zero bytes, as a literal would end at the first one.
        content->Write("audio/a.wav", std::string(64, '\0'));
    }

    // Reads the row's file; what went wrong, thrown or logged.
    std::string Read(Reader reader) {
        // Readers report in three ways, and Read folds them into one text: a DataError that is
        // thrown, an error that LoadSceneNow returns, and lines logged as errors. A row therefore
        // need not say which way its message travels, and a reader may change from one to another
        // without a change to the table.
        std::string thrown;
        try {
            switch (reader) {
                case Reader::Project:
                    // Layer keys are text, so a careless conversion could accept too much.
                    // 4294967304 is 2^32 + 8 and would pass as layer 8 if cut to 32 bits; the rows
                    // expect it refused as written, together with 08, 8abc, -1 and 32, the first
                    // number past the last layer.
                    Runner::LoadProject();
                    break;
                case Reader::Bindings:
                    // Two rows would turn into valid input if they wrapped at 32 bits: mouse
                    // button 4294967296 is 2^32 and would become 0, the left button, and
                    // lookButton 4294967297 would become 1, inside its range of -1 to 2. Open ends
                    // of ranges are tried at the very value they exclude: a threshold of 0 and a
                    // dead zone of 1.
                    InputBindings::LoadContent();
                    break;
                case Reader::SoundGroups:
                case Reader::Playlists:
                    // One call reads both audio files, so these two readers differ only in which
                    // file the test has written. Limits are tried from just outside: a cross-fade
                    // of 61 against at most 60, a volume of 1.5 against at most 1, and distances
                    // of 5 and 5, refused because the larger one must really be larger.
                    SoundLibrary::LoadContent();
                    break;
                case Reader::Material:
                    // Material rows tell two sizes of number apart. 1e400 is past a double, whose
                    // largest value is about 1.8e308, and is refused by line and column while the
                    // text is parsed. 1e39 fits a double but not a float, which ends near 3.4e38,
                    // so it gets through parsing and is refused by the name of its field.
                    AssetDatabase::Load("materials/Bad");
                    break;
                case Reader::Localization:
                    Localization::Reload();
                    // Asked for after the reload, so that the tables have been read before the log
                    // is gathered even if reading waits for the first use. The list itself is
                    // dropped, as a row looks only at the message.
                    Localization::Languages();
                    break;
                case Reader::Template:
                    // A bad template must give no object at all, not one with the bad part left
                    // out. Should a DataError be thrown instead, this expectation is never
                    // evaluated and the catch below takes the text. The culling mask row is
                    // another wrapping case: 4294967295 would become -1, a mask with every bit
                    // set, if it were squeezed into a 32-bit int.
                    EXPECT_EQ(SceneFile::InstantiateTemplate("Bad", nullptr, nullptr, nullptr), nullptr);
                    break;
                case Reader::Scene: {
                    RunOptions options;
                    options.headless = true;
                    // The systems go in before the load, so that the scene's settings, such as its
                    // navigation, find them in place.
                    SystemRegistry::InstallAll(*engine, options);
                    // The error comes back as text, and an empty text means the scene loaded. That
                    // is no proof that nothing was wrong: a bad fog density or tile size costs
                    // only the setting, and the message then ends with what is used instead, such
                    // as the tile size of 64.
                    const std::string error = SceneManager::LoadSceneNow("Bad");
                    // Frames run before the log is gathered, so a complaint made only once the
                    // scene is running is caught along with those from the load.
                    Frames(2);
                    thrown = error;
                    break;
                }
            }
        } catch (const DataError& e) {
            // Only DataError counts as a proper refusal. Any other exception leaves Read, and
            // gtest, which catches exceptions by default, reports the test as failed, so a reader
            // that lets a stray library exception out cannot pass for one that reported the fault.
            thrown = e.what();
        }
        std::string all = thrown;
        // Only the error level is gathered, so a message logged as a warning would not be found.
        // That holds for the milder rows too: an unknown key that is merely ignored is still
        // expected at this level.
        for (const std::string& m : log.Messages(LogLevel::Error)) all += "\n" + m;
        return all;
    }
};

// The file is written before its reader runs, and all that was reported is searched as one text.
// Further errors do not fail a row: it proves that its message appears, not that the message
// stands alone.
TEST_P(BadContentTest, IsReportedWithItsFileAndPlace) {
    const BadContent& row = GetParam();
    content->Write(FileOf(row.reader), row.text);
    const std::string errors = Read(row.reader);
    // Checked apart from the row's message, which often has the bare file name or only a field.
    // For a bindings row, the text must contain input/bindings.json in full.
    EXPECT_THAT(errors, HasSubstr(FileOf(row.reader)));
    EXPECT_THAT(errors, HasSubstr(row.message));
}

// A scene whose objects nest too deep for the stack; the rows below fit in a line.
std::string Nested(int levels) {
    // This opening is 13 characters long and opens two levels, an object and a list. Both numbers
    // matter below: the column expected in the error is counted from it, and the template chain
    // cuts exactly this much off.
    std::string text = R"({"objects": [)";
    // Each level adds an object and an array in 14 characters, so n levels nest 2n + 2 deep as
    // JSON but hold only n objects inside one another. No line break is added, so an error's
    // column counts from the start of the whole text.
    for (int i = 0; i < levels; ++i) text += R"({"children": [)";
    // Closes what the loop above opened, innermost first, so the text stays valid JSON and its
    // depth is the only thing wrong with it.
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

// Two limits are at work: the JSON reader allows 256 levels of objects and arrays in a file, the
// builder 100 levels of objects. The first alone would not do, since a file within it can still
// nest 127 objects and templates join several files into one tree. Each step here is built to get
// past the check before it and reach the next.
TEST_F(BadContentTest, DeepNestingIsRefusedWithItsPlaceRatherThanOverflowingTheStack) {
    content->Write("scenes/Deep.json", Nested(20000));
    // The scene's object and list are levels 1 and 2 and each child takes two more, so 127
    // children reach level 256. They end at column 13 + 127 * 14 = 1791, and the brace at column
    // 1792 opens level 257. The place shows that reading stops there, long before the 20000th
    // child.
    EXPECT_THAT(SceneManager::LoadSceneNow("Deep"),
                HasSubstr("Deep.json:1:1792: objects and arrays nest deeper than 256 levels"));
    // Within the file's limit, the builder's own limit counts objects.
    content->Write("scenes/Deep.json", Nested(120));
    // 120 children nest 2 + 240 = 242 deep, which the JSON reader accepts, but they are more than
    // the builder's 100. The text has been parsed by now, so the place is a path of object names
    // rather than a column; an object without a name appears as GameObject.
    EXPECT_THAT(SceneManager::LoadSceneNow("Deep"),
                HasSubstr("Deep.json: object 'GameObject/GameObject/GameObject/"));
    // The reason is looked up in the log, not in the returned text. back() takes the latest error,
    // so this refusal has to be the last one the load logs.
    EXPECT_THAT(log.Messages(LogLevel::Error).back(),
                HasSubstr("objects nest deeper than 100 levels (children and template instances together)"));
    // Templates inside templates count too, whichever file the limit is reached in.
    std::string chain = R"({"name": "Chain0", "children": [)";
    // With its root, Chain0 is 61 objects deep, well inside the limit by itself. The instance of
    // Chain1 goes into the innermost child, so that the second template's depth is added to all of
    // the first's.
    for (int i = 0; i < 60; ++i) chain += R"({"children": [)";
    chain += R"({"template": "Chain1"})";
    for (int i = 0; i < 60; ++i) chain += "]}";
    content->Write("templates/Chain0.json", chain + "]}");
    // The first 13 characters of Nested's text are the opening of its objects list. Swapping them
    // for a name and a children list turns the scene into a template whose root holds the same 60
    // levels. The closing brackets still fit, because both openings leave one object and one array
    // open. If the opening in Nested changes, the 13 must change with it.
    content->Write("templates/Chain1.json", Nested(60).replace(0, 13, R"({"name": "Chain1", "children": [)"));
    // The scene holds a single instance and no children of its own, so the depth comes from the
    // two templates.
    content->Write("scenes/Deep.json", R"({"objects": [{"template": "Chain0"}]})");
    // Chain0 takes 61 levels and Chain1 would bring about as many again, some 120 in all, so the
    // limit of 100 is passed inside Chain1. The error names that file and the path from its root,
    // not the scene that was loaded. A count that began again with each file would let both
    // templates through.
    EXPECT_THAT(SceneManager::LoadSceneNow("Deep"), HasSubstr("Chain1.json: object 'Chain1/GameObject/"));
}

// One short name for each enumerator of Reader, to keep the rows below compact. kTable is the one
// whose name does not follow its enumerator: it selects Localization.
constexpr Reader kProject = Reader::Project, kBindings = Reader::Bindings, kGroups = Reader::SoundGroups,
                 kPlaylists = Reader::Playlists, kMaterial = Reader::Material, kTable = Reader::Localization,
                 kTemplate = Reader::Template, kScene = Reader::Scene;

// The lambda at the end names each test after its row, as in
// Rows/BadContentTest.IsReportedWithItsFileAndPlace/ProjectEmpty, so a single row can be run by a
// filter. A new row should leave the rest of its file valid, or another error may come first: the
// threshold rows define the axis H because a button whose axis is missing is refused for that
// reason. Numbers are chosen for the type they overflow: 1e400 for a double, 1e39 or 3.5e38 for a
// float, and values from 2^32 upwards for a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadContentTest,
    ::testing::Values(
        // project.json
        BadContent{"ProjectNumberPastDouble", kProject, R"({"startScene": "S", "layers": {"8": 1e400}})",
                   "project.json:1:37: the number 1e400 is too large"},
        BadContent{"ProjectNotJson", kProject, "{\n  \"startScene\": \"S\",\n  \"layers\": {8: \"A\"}\n}",
                   "project.json:3:14: not valid JSON: syntax error while parsing object key"},
        BadContent{"ProjectEmpty", kProject, "", "project.json:1:1: not valid JSON"},
        BadContent{"ProjectBrokenUtf8", kProject, "{\"startScene\": \"S\xff\"}",
                   "project.json:1:18: not valid JSON"},
        BadContent{"ProjectNotAnObject", kProject, "[]", "project.json: expected an object, got an array []"},
        BadContent{"ProjectKeyTwice", kProject, R"({"startScene": "A", "startScene": "B"})",
                   "project.json:1:32: the key 'startScene' is given twice in one object"},
        BadContent{"ProjectUnknownKey", kProject, R"({"startScene": "S", "layer": {}})",
                   "project.json: unknown key 'layer' (known: startScene, layers)"},
        BadContent{"ProjectNoStartScene", kProject, R"({})", "project.json: field 'startScene': missing"},
        BadContent{"ProjectStartSceneNotAName", kProject, R"({"startScene": 3})",
                   "project.json: field 'startScene': expected a string, got an integer 3"},
        BadContent{"ProjectLayersNotAnObject", kProject, R"({"startScene": "S", "layers": ["A"]})",
                   "project.json: field 'layers': expected an object, got an array [\"A\"]"},
        BadContent{"ProjectLayerKeyWithLetters", kProject, R"({"startScene": "S", "layers": {"8abc": "A"}})",
                   "project.json: layer '8abc': a layer is named by its number from 0 to 31"},
        BadContent{"ProjectLayerKeyPastLast", kProject, R"({"startScene": "S", "layers": {"32": "A"}})",
                   "layer '32': a layer is named by its number from 0 to 31"},
        BadContent{"ProjectLayerKeyNegative", kProject, R"({"startScene": "S", "layers": {"-1": "A"}})",
                   "layer '-1': a layer is named by its number from 0 to 31"},
        BadContent{"ProjectLayerKeyPadded", kProject, R"({"startScene": "S", "layers": {"08": "A"}})",
                   "layer '08': a layer is named by its number from 0 to 31"},
        BadContent{"ProjectLayerKeyWrapping", kProject,
                   R"({"startScene": "S", "layers": {"4294967304": "A"}})",
                   "layer '4294967304': a layer is named by its number from 0 to 31"},
        BadContent{"ProjectLayerNameNotText", kProject, R"({"startScene": "S", "layers": {"8": 5}})",
                   "project.json: layer '8': expected a string, got an integer 5"},
        BadContent{"ProjectLayerNameEmpty", kProject, R"({"startScene": "S", "layers": {"8": ""}})",
                   "layer '8': expected the layer's name, got a string \"\""},
        BadContent{"ProjectLayerNameTwice", kProject,
                   R"({"startScene": "S", "layers": {"8": "A", "9": "A"}})",
                   "layer '9': layer 8 already has the name 'A'"},

        // input/bindings.json: a bad entry is left out, the others stay bound
        BadContent{"BindingsNumberPastDouble", kBindings, R"({"lookButton": 1e400})",
                   "bindings.json:1:16: the number 1e400 is too large; no keys, mouse or gamepad are bound."},
        BadContent{
            "BindingsNotJson", kBindings, R"({"buttons": {"Run": {"keys": ["LeftShift"]}})",
            "bindings.json:1:45: not valid JSON: syntax error while parsing object - unexpected end of "
            "input; expected '}'"},
        BadContent{"BindingsNotAnObject", kBindings, R"(["E"])",
                   "bindings.json: expected an object of \"buttons\", \"axes\" and \"lookButton\", got an "
                   "array [\"E\"]; no keys, mouse or gamepad are bound."},
        BadContent{"BindingsUnknownSection", kBindings, R"({"bottons": {}})",
                   "bindings.json: unknown key 'bottons' (known: buttons, axes, lookButton); it is ignored."},
        BadContent{
            "BindingsSectionNotAnObject", kBindings, R"({"buttons": []})",
            "bindings.json: field 'buttons': expected an object, got an array []; no button is bound."},
        BadContent{"BindingsUnknownKeyName", kBindings, R"({"buttons": {"Interact": {"keys": ["Enterr"]}}})",
                   "bindings.json: button 'Interact', field 'keys[0]': unknown key \"Enterr\" (keys: A, B"},
        BadContent{"BindingsKeyNotText", kBindings, R"({"buttons": {"Interact": {"keys": [69]}}})",
                   "button 'Interact', field 'keys[0]': unknown key 69"},
        BadContent{
            "BindingsKeysNotAList", kBindings, R"({"axes": {"Vertical": {"positive": "W"}}})",
            "axis 'Vertical', field 'positive': expected an array, got a string \"W\"; the axis is left "
            "unbound."},
        BadContent{
            "BindingsUnknownField", kBindings, R"({"buttons": {"Run": {"key": ["LeftShift"]}}})",
            "button 'Run': unknown key 'key' (known: keys, mouse, gamepad, axis, threshold); the button "
            "is left unbound."},
        BadContent{"BindingsEntryNotAnObject", kBindings, R"({"buttons": {"Run": "LeftShift"}})",
                   "button 'Run': expected an object, got a string \"LeftShift\""},
        BadContent{"BindingsGamepadButton", kBindings, R"({"buttons": {"Jump": {"gamepad": ["triangle"]}}})",
                   "button 'Jump', field 'gamepad[0]': unknown gamepad button \"triangle\""},
        BadContent{"BindingsMouseButton", kBindings, R"({"buttons": {"Run": {"mouse": [3]}}})",
                   "button 'Run', field 'mouse[0]': expected a mouse button: 0 (left), 1 (right) or 2 "
                   "(middle), got an integer 3"},
        BadContent{"BindingsMouseButtonWrapping", kBindings,
                   R"({"buttons": {"Run": {"mouse": [4294967296]}}})",
                   "field 'mouse[0]': expected a mouse button"},
        BadContent{"BindingsAxisOfButtonMissing", kBindings,
                   R"({"buttons": {"Horizontal": {"axis": "Sideways"}}})",
                   "button 'Horizontal', field 'axis': there is no axis 'Sideways' in \"axes\""},
        BadContent{"BindingsThresholdZero", kBindings,
                   R"({"axes": {"H": {}}, "buttons": {"H": {"axis": "H", "threshold": 0}}})",
                   "button 'H', field 'threshold': expected a number above 0, at most 1, got an integer 0"},
        BadContent{"BindingsThresholdPastFloat", kBindings,
                   R"({"axes": {"H": {}}, "buttons": {"H": {"axis": "H", "threshold": 1e39}}})",
                   "button 'H', field 'threshold': expected a number within float's range"},
        BadContent{"BindingsGamepadAxisUnknown", kBindings,
                   R"({"axes": {"YoPADX": {"gamepad": [{"axis": "rightz"}]}}})",
                   "axis 'YoPADX', field 'gamepad[0].axis': unknown gamepad axis \"rightz\""},
        BadContent{"BindingsGamepadAxisMissing", kBindings,
                   R"({"axes": {"YoPADX": {"gamepad": [{"scale": 2}]}}})",
                   "axis 'YoPADX', field 'gamepad[0].axis': missing"},
        BadContent{"BindingsDeadZoneWhole", kBindings,
                   R"({"axes": {"YoPADX": {"gamepad": [{"axis": "rightx", "deadZone": 1}]}}})",
                   "field 'gamepad[0].deadZone': expected a number from 0 up to, not including, 1"},
        BadContent{"BindingsScalePastReason", kBindings,
                   R"({"axes": {"YoPADX": {"gamepad": [{"axis": "rightx", "scale": 1e30}]}}})",
                   "field 'gamepad[0].scale': expected a number from -1000 to 1000, got a number 1e+30"},
        BadContent{"BindingsInvertNotABool", kBindings,
                   R"({"axes": {"YoPADX": {"gamepad": [{"axis": "rightx", "invert": "yes"}]}}})",
                   "field 'gamepad[0].invert': expected true or false, got a string \"yes\""},
        BadContent{"BindingsMotionUnknown", kBindings,
                   R"({"axes": {"YoPADX": {"mouse": [{"motion": "z"}]}}})",
                   "axis 'YoPADX', field 'mouse[0].motion': expected \"x\", \"y\" or \"wheel\", got a string "
                   "\"z\""},
        BadContent{"BindingsRegionInverted", kBindings,
                   R"({"axes": {"YoPADX": {"touch": [{"motion": "x", "region": [1, 0, 0.5, 1]}]}}})",
                   "axis 'YoPADX', field 'touch[0].region': x0 < x1 and y0 < y1 are needed"},
        BadContent{"BindingsRegionOffScreen", kBindings,
                   R"({"axes": {"YoPADX": {"touch": [{"motion": "x", "region": [0, 0, 2, 1]}]}}})",
                   "field 'touch[0].region[2]': expected a number from 0 to 1, got an integer 2"},
        BadContent{
            "BindingsLookButton", kBindings, R"({"lookButton": 5})",
            "bindings.json: field 'lookButton': expected an integer from -1 to 2, got an integer 5; the "
            "view turns with the mouse only while the cursor is locked."},
        BadContent{"BindingsLookButtonWrapping", kBindings, R"({"lookButton": 4294967297})",
                   "field 'lookButton': expected an integer from -1 to 2, got an integer 4294967297"},

        // audio/sound_groups.json: a bad group is left out, the others stay
        BadContent{"GroupsNumberPastDouble", kGroups,
                   R"({"groups": {"Door": {"clips": ["audio/a.wav"], "volume": 1e400}}})",
                   "sound_groups.json:1:58: the number 1e400 is too large; no sound group is loaded."},
        BadContent{"GroupsNoSection", kGroups, R"({})",
                   "sound_groups.json: expected an object with \"groups\" mapping names to entries"},
        BadContent{"GroupsUnknownKey", kGroups, R"({"groups": {}, "volume": 1})",
                   "sound_groups.json: unknown key 'volume' (known: groups); it is ignored."},
        BadContent{"GroupsVolumeNotANumber", kGroups,
                   R"({"groups": {"Door": {"clips": ["audio/a.wav"], "volume": "loud"}}})",
                   "sound_groups.json: group 'Door', field 'volume': expected a number from 0 to 1, got a "
                   "string \"loud\"; "
                   "it is left out."},
        BadContent{"GroupsVolumePastOne", kGroups,
                   R"({"groups": {"Door": {"clips": ["audio/a.wav"], "volume": 1.5}}})",
                   "group 'Door', field 'volume': expected a number from 0 to 1, got a number 1.5"},
        BadContent{"GroupsPitchTooLow", kGroups,
                   R"({"groups": {"Door": {"clips": ["audio/a.wav"], "pitch": 0.1}}})",
                   "group 'Door', field 'pitch': expected a number from 0.25 to 4"},
        BadContent{"GroupsSpatialNotABool", kGroups,
                   R"({"groups": {"Door": {"clips": ["audio/a.wav"], "spatial": 1}}})",
                   "group 'Door', field 'spatial': expected true or false, got an integer 1"},
        BadContent{"GroupsVoicesFractional", kGroups,
                   R"({"groups": {"Door": {"clips": ["audio/a.wav"], "voices": 2.5}}})",
                   "group 'Door', field 'voices': expected an integer from 1 to 32, got a number 2.5"},
        BadContent{"GroupsUnknownField", kGroups, R"({"groups": {"Door": {"clip": ["audio/a.wav"]}}})",
                   "group 'Door': unknown key 'clip'"},
        BadContent{"GroupsNoClips", kGroups, R"({"groups": {"Door": {}}})",
                   "group 'Door', field 'clips': missing"},
        BadContent{"GroupsEmptyClips", kGroups, R"({"groups": {"Door": {"clips": []}}})",
                   "group 'Door', field 'clips': needs at least one clip"},
        BadContent{"GroupsClipNotAPath", kGroups, R"({"groups": {"Door": {"clips": [5]}}})",
                   "group 'Door', field 'clips[0]': expected a string, got an integer 5"},
        BadContent{"GroupsClipOutsideContent", kGroups,
                   R"({"groups": {"Door": {"clips": ["../../etc/passwd.wav"]}}})",
                   "group 'Door', field 'clips[0]': '../../etc/passwd.wav' is not a content path"},
        BadContent{"GroupsDistancesCrossed", kGroups,
                   R"({"groups": {"Door": {"clips": ["audio/a.wav"], "minDistance": 5, "maxDistance": 5}}})",
                   "group 'Door', field 'maxDistance': must be larger than minDistance"},
        BadContent{"GroupsEntryNotAnObject", kGroups, R"({"groups": {"Door": "audio/a.wav"}})",
                   "group 'Door': expected an object, got a string"},

        // audio/playlists.json
        BadContent{"PlaylistsNumberPastDouble", kPlaylists, R"({"playlists": {"P": {"crossFade": -1e400}}})",
                   "playlists.json:1:35: the number -1e400 is too large; no playlist is loaded."},
        BadContent{
            "PlaylistsCrossFadeTooLong", kPlaylists,
            R"({"playlists": {"P": {"crossFade": 61, "clips": [{"name": "A", "file": "audio/a.wav"}]}}})",
            "playlist 'P', field 'crossFade': expected a number from 0 to 60"},
        BadContent{"PlaylistsClipsNotAList", kPlaylists, R"({"playlists": {"P": {"clips": "none"}}})",
                   "playlist 'P', field 'clips': expected an array, got a string \"none\"; it is left out."},
        BadContent{
            "PlaylistsNoStartClip", kPlaylists,
            R"({"playlists": {"P": {"clips": [{"name": "A", "file": "audio/a.wav"}], "startClip": "B"}}})",
            "playlists.json: playlist 'P', field 'startClip': the playlist has no clip 'B'"},
        BadContent{
            "PlaylistsClipTwice", kPlaylists,
            R"({"playlists": {"P": {"clips": [{"name": "A", "file": "audio/a.wav"}, {"name": "A", "file": "audio/a.wav"}]}}})",
            "playlist 'P', clip 2, field 'name': the playlist already has a clip 'A'"},
        BadContent{"PlaylistsClipWithoutName", kPlaylists,
                   R"({"playlists": {"P": {"clips": [{"file": "audio/a.wav"}]}}})",
                   "playlist 'P', clip 1, field 'name': missing"},
        BadContent{"PlaylistsClipWithoutFile", kPlaylists,
                   R"({"playlists": {"P": {"clips": [{"name": "A"}]}}})",
                   "playlist 'P', clip 1, field 'file': missing"},
        BadContent{"PlaylistsClipUnknownKey", kPlaylists,
                   R"({"playlists": {"P": {"clips": [{"name": "A", "flie": "audio/a.wav"}]}}})",
                   "playlist 'P', clip 1: unknown key 'flie' (known: name, file)"},
        BadContent{"PlaylistsClipOutsideContent", kPlaylists,
                   R"({"playlists": {"P": {"clips": [{"name": "A", "file": "/etc/passwd"}]}}})",
                   "playlist 'P', clip 1, field 'file': '/etc/passwd.json' is not a content path"},
        BadContent{
            "PlaylistsUnknownKey", kPlaylists,
            R"({"autostart": "P", "playlists": {"P": {"clips": [{"name": "A", "file": "audio/a.wav"}]}}})",
            "playlists.json: unknown key 'autostart' (known: playlists, autoStart); it is ignored."},
        BadContent{
            "PlaylistsAutoStartUnknown", kPlaylists, R"({"autoStart": "Radio", "playlists": {}})",
            "playlists.json: field 'autoStart': there is no playlist 'Radio'; the music starts silent."},
        BadContent{"PlaylistsAutoStartNotAName", kPlaylists, R"({"autoStart": true, "playlists": {}})",
                   "field 'autoStart': expected a string, got a bool true"},

        // materials/*.json (read through the asset database)
        BadContent{"MaterialNumberPastDouble", kMaterial,
                   R"({"type": "Material", "fields": {"properties": {"_Glossiness": 1e400}}})",
                   "Bad.json:1:63: the number 1e400 is too large"},
        BadContent{"MaterialNumberPastFloat", kMaterial,
                   R"({"type": "Material", "fields": {"properties": {"_Glossiness": 1e39}}})",
                   "Bad.json: component 'Material', field 'properties._Glossiness': expected a number within "
                   "float's range"},
        BadContent{"MaterialColourPastFloat", kMaterial,
                   R"({"type": "Material", "fields": {"properties": {"_Color": [1, -1e39, 0]}}})",
                   "field 'properties._Color': expected a number within float's range"},
        BadContent{"MaterialVectorTooLong", kMaterial,
                   R"({"type": "Material", "fields": {"properties": {"_MainTex_ST": [1, 1, 0, 0, 0]}}})",
                   "field 'properties._MainTex_ST': expected 2 to 4 numbers"},
        BadContent{"MaterialPropertyABool", kMaterial,
                   R"({"type": "Material", "fields": {"properties": {"_Color": true}}})",
                   "field 'properties._Color': expected a number, an array of numbers or a texture path"},
        BadContent{"MaterialTextureOutsideContent", kMaterial,
                   R"({"type": "Material", "fields": {"properties": {"_MainTex": "../../secret.png"}}})",
                   "field 'properties._MainTex': cannot load the asset '../../secret.png': "
                   "'../../secret.png' is not a "
                   "content path"},
        BadContent{"MaterialUnknownShader", kMaterial,
                   R"({"type": "Material", "fields": {"shader": "shader/Nope"}})",
                   "field 'shader': cannot load the asset 'shader/Nope': no asset named 'shader/Nope'"},
        BadContent{"MaterialUnknownField", kMaterial,
                   R"({"type": "Material", "fields": {"shadr": "shader/Unlit"}})",
                   "component 'Material', field 'shadr': Material has no field 'shadr'"},
        BadContent{"MaterialUnknownKey", kMaterial, R"({"type": "Material", "feilds": {}})",
                   "Bad.json: unknown key 'feilds' (known: type, fields)"},
        BadContent{"MaterialUnknownType", kMaterial, R"({"type": "Materiel"})",
                   "Bad.json: 'Materiel' is not a registered asset type"},

        // localization/*.json: a bad table is left out, a bad term shows as itself
        BadContent{"TableNumberPastDouble", kTable, R"({"terms": {"Open": 1e400}})",
                   "de.json:1:20: the number 1e400 is too large; this language is left out."},
        BadContent{"TableNotJson", kTable, "{\"terms\": {\n  \"Open\": \"Offen\",\n}}",
                   "de.json:3:1: not valid JSON"},
        BadContent{"TableTermNotText", kTable, R"({"terms": {"Open": 3, "Close": "Zu"}})",
                   "de.json: term 'Open': expected a string, got an integer 3; the term is shown as itself."},
        BadContent{"TableUnknownKey", kTable, R"({"langauge": "German", "terms": {}})",
                   "de.json: unknown key 'langauge' (known: language, code, terms); it is ignored."},
        BadContent{"TableNoTerms", kTable, R"({"language": "German"})", "de.json: field 'terms': missing"},
        BadContent{"TableTermsNotAnObject", kTable, R"({"terms": ["Offen"]})",
                   "de.json: field 'terms': expected an object, got an array"},
        BadContent{"TableCodeNotText", kTable, R"({"code": 49, "terms": {}})",
                   "de.json: field 'code': expected a string, got an integer 49"},
        BadContent{"TableCodeEmpty", kTable, R"({"code": "", "terms": {}})",
                   "de.json: field 'code': expected a language code such as \"en\""},

        // templates/*.json, instantiated at run time
        BadContent{"TemplateNumberPastDouble", kTemplate, R"({"name": "Bad", "position": [0, 1e400, 0]})",
                   "Bad.json:1:33: the number 1e400 is too large"},
        BadContent{
            "TemplatePositionPastFloat", kTemplate, R"({"name": "Bad", "position": [0, 1e39, 0]})",
            "Bad.json: object 'Bad', field 'position': expected a number within float's range (at most "
            "3.4e38 either way), got a number 1e+39"},
        BadContent{
            "TemplateLayerWrapping", kTemplate, R"({"name": "Bad", "layer": 4294967304})",
            "object 'Bad', field 'layer': expected a layer number 0-31 or a layer name, got an integer "
            "4294967304"},
        BadContent{"TemplateRotationAllZeros", kTemplate, R"({"name": "Bad", "rotation": [0, 0, 0, 0]})",
                   "object 'Bad', field 'rotation': expected a rotation [x, y, z, w] that is not all zeros"},
        BadContent{"TemplateInstanceOutsideContent", kTemplate,
                   R"({"name": "Bad", "children": [{"template": "../../../etc/passwd"}]})",
                   "object 'Bad', field 'template': expected the name of a template in the content folder"},
        BadContent{
            "TemplateLightTypeNotAMember", kTemplate,
            R"({"name": "Bad", "components": [{"type": "Light", "fields": {"type": 7}}]})",
            "object 'Bad', component 'Light', field 'type': expected a member of the enumeration (Spot "
            "0, Directional 1, Point 2), got an integer 7"},
        BadContent{
            "TemplateItemTypeNotAMember", kTemplate,
            R"({"name": "Bad", "components": [{"type": "OrvInteraccionActivar", "fields": {"requiredItemType": 42}}]})",
            "object 'Bad', component 'OrvInteraccionActivar', field 'requiredItemType': expected a member "
            "of the enumeration (Blocked 0, TINTA 1"},
        BadContent{"TemplateLightRangePastFloat", kTemplate,
                   R"({"name": "Bad", "components": [{"type": "Light", "fields": {"range": -1e39}}]})",
                   "component 'Light', field 'range': expected a number within float's range"},
        BadContent{
            "TemplateCullingMaskPastInt", kTemplate,
            R"({"name": "Bad", "components": [{"type": "Light", "fields": {"cullingMask": 4294967295}}]})",
            "field 'cullingMask': expected an integer from -2147483648 to 2147483647"},
        BadContent{
            "TemplateMaterialOutsideContent", kTemplate,
            R"({"name": "Bad", "components": [{"type": "MeshRenderer", "fields": {"materials": ["../x"]}}]})",
            "field 'materials[0]': cannot load the asset '../x': '../x.json' is not a content path"},
        BadContent{
            "TemplateEventKeyMisspelt", kTemplate,
            R"({"name": "Bad", "components": [{"type": "Button", "fields": {"onClick": [{"targte": "Bad", "call": "SetActive"}]}}]})",
            "field 'onClick[0]': unknown key 'targte' (known: target, component, call, arg)"},

        // scenes/*.json, loaded whole (or not at all)
        BadContent{"SceneNumberPastDouble", kScene, R"({"objects": [{"name": "A", "scale": [1e999, 1, 1]}]})",
                   "Bad.json:1:38: the number 1e999 is too large"},
        BadContent{"SceneKeyTwice", kScene, R"({"objects": [{"name": "A", "name": "B"}]})",
                   "Bad.json:1:33: the key 'name' is given twice in one object"},
        BadContent{"SceneUnknownKey", kScene, R"({"object": []})",
                   "Bad.json: unknown key 'object' (a scene has \"name\", \"settings\" and \"objects\")"},
        BadContent{"SceneObjectsNotAList", kScene, R"({"objects": {}})",
                   "Bad.json: expected \"objects\" to be a list"},
        BadContent{"SceneScalePastFloat", kScene, R"({"objects": [{"name": "A", "scale": [1, 1, 3.5e38]}]})",
                   "object 'A', field 'scale': expected a number within float's range"},
        BadContent{
            "SceneLayerUnknownName", kScene, R"({"objects": [{"name": "A", "layer": "Nope"}]})",
            "object 'A', field 'layer': expected a layer number 0-31 or a layer name, got a string \"Nope\""},
        BadContent{
            "SceneFogPastFloat", kScene, R"({"settings": {"render": {"fogDensity": 1e39}}, "objects": []})",
            "Bad.json: component 'settings.render', field 'fogDensity': expected a number "
            "within float's range (at most 3.4e38 either way), got a number 1e+39; the scene keeps the "
            "default look."},
        BadContent{"SceneFogModeNotAMember", kScene,
                   R"({"settings": {"render": {"fogMode": 7}}, "objects": []})",
                   "field 'fogMode': expected a member of the enumeration (Linear 1, Exponential 2, "
                   "ExponentialSquared 3), got an integer 7"},
        BadContent{
            "SceneNavTileSizePastInt", kScene,
            R"({"settings": {"navigation": {"tileSize": 1e30}}, "objects": [{"name": "F", "static": true, "components": [{"type": "BoxCollider"}]}]})",
            "Bad.json: settings 'navigation', field 'tileSize': expected an integer from 16 "
            "to 1024, got a number 1e+30; using 64."}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

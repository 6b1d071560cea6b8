// Scene and template files: fields, references, events, template instances with
// overrides, copies, and the messages that bad files get.
#include "platform/core/Content.h"
#include "platform/core/Events.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cstdint>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// Feeds JSON scene and template text to the loader and checks what it builds or how it refuses. A
// test writes files into a temporary content folder, loads them through SceneManager or SceneFile,
// then finds the objects by name. Door, whose fields cover the kinds of value a file can hold, is
// registered by name, so files can set its fields and events can call its operations. Load returns
// an empty string on success and the error text on failure, and both the ordinary tests and the
// table of bad files rest on that.
enum class eMood { CALM = 0, SCARED = 2 };

// The initialisers double as file defaults: a list entry that leaves out "wait" keeps 1.0, which
// the loading test checks.
struct Waypoint {
    Vec3 at{0.0f};
    float wait = 1.0f;
};

// A field that a file leaves out keeps the initial value given here, so changing one can change
// what the tests see.
class Door : public Behaviour {
public:
    float speed = 90.0f;
    int code = 0;
    bool locked = true;
    std::string label = "Door";
    eMood mood = eMood::CALM;
    Color tint = Color::white();
    Vec2i cell{0, 0};
    // Eight bits wide so that the table can try 256, one past the largest value, which would
    // become 0 if narrowed without a check.
    std::uint8_t notches = 0;
    Ref<GameObject> partner;
    // Written in a file as an object's id, but resolved to a Door on that object. An object
    // without a Door is therefore an error here, while partner takes any object.
    Ref<Door> twin;
    std::vector<Waypoint> route;
    EventList onOpen;
    TemplateRef spawn;
    // Neither this nor lastArg is registered below, so a file can't set them. They record calls: a
    // test reads them to learn whether an event reached this Door and with what argument.
    int opened = 0;
    float lastArg = 0.0f;
    void Open() { ++opened; }
    void OpenBy(float f) { lastArg = f; }
};

}  // namespace

// The gap at 1 matters: the table gives mood the integer 1, which lies between the two members and
// must still be refused because it is neither of them.
VELMOOR_ENUM(eMood, {"CALM", 0}, {"SCARED", 2});
// The names registered here also appear in messages, as in 'route[0].at' for a bad position in the
// first waypoint.
VELMOOR_RECORD(Waypoint) {
    type.Field("at", &Waypoint::at).Field("wait", &Waypoint::wait);
}
// These strings are the keys and call names used by the JSON in the tests. Renaming one means
// changing the files and the expected messages too, since an unregistered key is refused rather
// than skipped.
VELMOOR_COMPONENT(Door, Behaviour) {
    type.Field("speed", &Door::speed)
        .Field("code", &Door::code)
        .Field("locked", &Door::locked)
        .Field("label", &Door::label)
        .Field("mood", &Door::mood)
        .Field("tint", &Door::tint)
        .Field("cell", &Door::cell)
        .Field("notches", &Door::notches)
        .Field("partner", &Door::partner)
        .Field("twin", &Door::twin)
        .Field("route", &Door::route)
        .Field("onOpen", &Door::onOpen)
        .Field("spawn", &Door::spawn)
        .Operation("Open", &Door::Open)
        .Operation("OpenBy", &Door::OpenBy);
}

namespace {

class SceneFileTest : public velmoor_test::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so DoorT is written afresh and a test may
    // replace or add files without affecting the next.
    SceneFileTest() {
        // Must come before the first write, because content stands for the folder that this call
        // sets up.
        UseTempContent();
        // "partner" names the id "knob" before the child that carries it appears, two levels down,
        // so the template loads only if references are resolved after its tree is known.
        content->Write("templates/DoorT.json", R"({
            "name": "DoorT", "tag": "Puerta",
            "components": [{"type": "Door", "fields": {"speed": 45, "partner": "knob"}}],
            "children": [{"name": "Hinge", "children": [{"name": "Knob", "id": "knob"}]}]
        })");
    }
    // Takes the JSON array of objects and wraps it as a whole scene. Each call overwrites S.json,
    // so a test can load several scenes in turn, and a message about a bad one names that file.
    std::string Load(const std::string& objects) {
        content->Write("scenes/S.json", R"({"name": "S", "objects": )" + objects + "}");
        return SceneManager::LoadSceneNow("S");
    }
    // The named object must exist, as the result of Find is used directly.
    Door* DoorOn(const char* name) { return GameObject::Find(name)->GetComponent<Door>(); }
};

TEST_F(SceneFileTest, FieldsReferencesAndRecordsLoad) {
    // A refers to "b" before B is listed, so order in the file must not matter. "b/Leaf" is an id
    // followed by a child's path, while "b" alone is enough for twin to find the Door on B.
    ASSERT_EQ(Load(R"([
        {"name": "A", "id": "a", "position": [1, 2, 3], "rotation": [0, 90, 0], "layer": 4,
         "components": [{"type": "Door", "fields": {
            "speed": 10.5, "code": 7, "locked": false, "label": "Front", "mood": "SCARED",
            "tint": "#ff000080", "partner": "b/Leaf", "twin": "b",
            "route": [{"at": [1, 0, 0]}, {"at": [2, 0, 0], "wait": 0.5}]}}]},
        {"name": "B", "id": "b", "components": [{"type": "Door"}],
         "children": [{"name": "Leaf", "active": false}]}
    ])"),
              "");
    Door* a = DoorOn("A");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->speed, 10.5f);
    EXPECT_EQ(a->code, 7);
    EXPECT_FALSE(a->locked);
    EXPECT_EQ(a->label, "Front");
    EXPECT_EQ(a->mood, eMood::SCARED);
    // The last two hex digits are alpha: 0x80 is 128, so the value is 128 / 255, about 0.502.
    EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6f);
    // Leaf is inactive from the start, so this also shows that a reference can reach an inactive
    // object.
    EXPECT_EQ(a->partner->name(), "Leaf");
    EXPECT_EQ(a->twin.get(), DoorOn("B"));
    ASSERT_EQ(a->route.size(), 2u);
    EXPECT_FLOAT_EQ(a->route[0].wait, 1.0f);  // the record's own default
    EXPECT_FLOAT_EQ(a->route[1].wait, 0.5f);
    EXPECT_EQ(a->gameObject()->layer(), 4);
    // A turn of 90 degrees about y swings the forward axis onto x, hence 1 here. Reading the angle
    // as radians would give a different direction.
    EXPECT_NEAR(a->transform()->forward().x, 1.0f, 1e-5f);
    EXPECT_FALSE(a->partner->activeSelf());
}

TEST_F(SceneFileTest, EventsCallOperationsInOrderAndSkipEmptyEntries) {
    // The second entry is empty and must neither fail nor stop those after it. "Open" is found
    // without naming a component, and SetActive belongs to the object rather than to Door. It
    // stands last, so Lamp is still active when the Door calls are made.
    ASSERT_EQ(Load(R"([
        {"name": "Switch", "components": [{"type": "Door", "fields": {"onOpen": [
            {"target": "lamp", "call": "Open"},
            {},
            {"target": "lamp", "component": "Door", "call": "OpenBy", "arg": 2.5},
            {"target": "lamp", "call": "SetActive", "arg": false}
        ]}}]},
        {"name": "Lamp", "id": "lamp", "components": [{"type": "Door"}]}
    ])"),
              "");
    Door* lamp = DoorOn("Lamp");
    // No frame is run before the checks: the calls happen inside Invoke.
    DoorOn("Switch")->onOpen.Invoke();
    EXPECT_EQ(lamp->opened, 1);
    EXPECT_FLOAT_EQ(lamp->lastArg, 2.5f);
    EXPECT_FALSE(lamp->gameObject()->activeSelf());
}

TEST_F(SceneFileTest, TemplateInstancesTakeOverridesAndKeepTheirOwnReferences) {
    // Overrides are keyed by the child's path inside the template, with "" for its root. The "d2"
    // in an override is looked up among the scene's ids, even though that instance comes later,
    // whereas the template's own "knob" is looked up within each instance.
    ASSERT_EQ(Load(R"([
        {"template": "DoorT", "id": "d1", "name": "Front", "position": [5, 0, 0],
         "overrides": {"": {"components": {"Door": {"code": 1234, "twin": "d2"}}},
                       "Hinge/Knob": {"active": false}}},
        {"template": "DoorT", "id": "d2", "name": "Back"}
    ])"),
              "");
    Door* front = DoorOn("Front");
    ASSERT_NE(front, nullptr);
    EXPECT_FLOAT_EQ(front->speed, 45.0f);  // from the template
    EXPECT_EQ(front->code, 1234);          // overridden
    EXPECT_EQ(front->gameObject()->tag(), "Puerta");
    EXPECT_EQ(front->twin.get(), DoorOn("Back"));
    // Each instance's "knob" is its own.
    EXPECT_EQ(front->partner.get(), front->transform()->Find("Hinge/Knob")->gameObject());
    EXPECT_FALSE(front->partner->activeSelf());
    // Front's override switched off its own Knob. Back's staying active shows that the change
    // reached neither the template nor the other instance.
    EXPECT_TRUE(DoorOn("Back")->partner->activeSelf());
    EXPECT_FLOAT_EQ(front->transform()->position().x, 5.0f);
}

// An instance's value replaces the template's whole, references included: a
// reference cleared or a list of calls rewritten by an override stays so.
TEST_F(SceneFileTest, OverridesReplaceTheTemplatesReferencesAndLists) {
    content->Write("templates/Bell.json", R"({
        "name": "Bell",
        "components": [{"type": "Door", "fields": {"partner": "clapper", "onOpen": [{"target": "clapper", "call": "Open"}]}}],
        "children": [{"name": "Clapper", "id": "clapper", "components": [{"type": "Door"}]}]
    })");
    // The first entry is empty on purpose. If the lists were merged entry by entry, {} would leave
    // the template's call to the clapper in place; replacing the whole list removes it.
    ASSERT_EQ(Load(R"([
        {"template": "Bell", "id": "quiet", "name": "Quiet",
         "overrides": {"": {"components": {"Door": {"partner": null,
                                                    "onOpen": [{}, {}, {"target": "quiet", "call": "Open"}]}}}}}
    ])"),
              "");
    Door* quiet = DoorOn("Quiet");
    Door* clapper = quiet->transform()->Find("Clapper")->gameObject()->GetComponent<Door>();
    EXPECT_EQ(quiet->partner.get(), nullptr);
    // Empty entries are kept as places in the list rather than dropped, so all three count.
    ASSERT_EQ(quiet->onOpen.calls.size(), 3u);
    quiet->onOpen.Invoke();
    EXPECT_EQ(quiet->opened, 1);
    // Clapper has a Door of its own, so a surviving template call would have raised this to 1.
    EXPECT_EQ(clapper->opened, 0);
}

TEST_F(SceneFileTest, InstantiatedCopiesAndTemplatesAreAwakeAndNamedAsTheirSource) {
    ASSERT_EQ(
        Load(R"([{"name": "Spawner", "components": [{"type": "Door", "fields": {"spawn": "DoorT"}}]}])"), "");
    // The field holds just a template's name; the objects are made here, with no parent, at z = 3.
    GameObject* made = DoorOn("Spawner")->spawn.Instantiate(Vec3(0, 0, 3), Rotation::identity());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "DoorT");
    Door* original = made->GetComponent<Door>();
    // The template doesn't set code, so 99 can reach the copy only from the live object, not from
    // a second reading of the file.
    original->code = 99;
    GameObject* copy = Instantiate(*made);
    // The copy takes the name unchanged, with no suffix to mark it, so looking up by name can't
    // tell the two apart.
    EXPECT_EQ(copy->name(), "DoorT");
    Door* copied = copy->GetComponent<Door>();
    EXPECT_EQ(copied->code, 99);
    // Nothing has run a frame since the copy was made, so waking must be part of Instantiate.
    EXPECT_TRUE(copied->IsAwake());
    // References inside the copied tree point into the copy.
    EXPECT_EQ(copied->partner.get(), copy->transform()->Find("Hinge/Knob")->gameObject());
    EXPECT_FLOAT_EQ(copy->transform()->position().z, 3.0f);
}

// With two components of one type on an object, a reference names which one, in a
// file and in a copy alike.
TEST_F(SceneFileTest, AReferenceToTheSecondComponentOfATypeKeepsToIt) {
    // The index counts from 0, so 1 means the second Door, and a bare "p" means the first. The two
    // Doors thus point at each other, and a lost index would show as the first pointing at itself.
    ASSERT_EQ(Load(R"([{"name": "Pair", "id": "p", "components": [
        {"type": "Door", "fields": {"code": 1, "twin": {"ref": "p", "component": "Door", "index": 1}}},
        {"type": "Door", "fields": {"code": 2, "twin": "p"}}]}])"),
              "");
    const auto doors = [](GameObject* g) { return g->GetComponents<Door>(); };
    GameObject* original = GameObject::Find("Pair");
    ASSERT_EQ(doors(original).size(), 2u);
    EXPECT_EQ(doors(original)[0]->twin.get(), doors(original)[1]);
    EXPECT_EQ(doors(original)[1]->twin.get(), doors(original)[0]);

    GameObject* copy = Instantiate(*original);
    ASSERT_EQ(doors(copy).size(), 2u);
    EXPECT_EQ(doors(copy)[0]->code, 1);
    // Remembering just the object would send this reference to the copy's first Door. It must also
    // not lead back to the original pair, so the copy has to carry the index across.
    EXPECT_EQ(doors(copy)[0]->twin.get(), doors(copy)[1]);
    EXPECT_EQ(doors(copy)[1]->twin.get(), doors(copy)[0]);

    // Index 1 needs two Doors and this object has one. The message gives the number needed, index
    // + 1, rather than the index.
    EXPECT_THAT(Load(R"([{"name": "One", "id": "o", "components": [
        {"type": "Door", "fields": {"twin": {"ref": "o", "component": "Door", "index": 1}}}]}])"),
                HasSubstr("expected an object with 2 Door components, got reference 'o'"));
}

TEST_F(SceneFileTest, ATemplateIsReadFromTheContentFolderInUse) {
    content->Write("templates/Crate.json", R"({"name": "Crate", "children": [{"name": "Old"}]})");
    GameObject* first = SceneFile::InstantiateTemplate("Crate", nullptr, nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->transform()->Find("Old"), nullptr);
    // The template's name stays "Crate" while the folder changes, so anything remembered by name
    // alone would bring back the child "Old". Both the folder and the name have to decide which
    // template is used.
    UseTempContent();
    content->Write("templates/Crate.json", R"({"name": "Crate", "children": [{"name": "New"}]})");
    GameObject* second = SceneFile::InstantiateTemplate("Crate", nullptr, nullptr, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->transform()->Find("New"), nullptr);
}

struct BadFile {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    // Each row includes a valid object called "Good", which the test looks for afterwards. A new
    // row needs one too, or that check proves nothing.
    const char* objects;
    // A fragment of the expected text, not the whole, so a row can pin down the part that matters
    // to it.
    const char* message;
};

// Takes its parameter through WithParamInterface because SceneFileTest already brings in
// GoogleTest's Test class; TestWithParam would bring in a second one.
class SceneFileErrors : public SceneFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneFileErrors, NameTheFileObjectFieldAndWhatWasExpected) {
    const std::string error = Load(GetParam().objects);
    EXPECT_THAT(error, HasSubstr("S.json")) << error;
    EXPECT_THAT(error, HasSubstr(GetParam().message)) << error;
    // The text returned to the caller must also be logged as an error, so a caller that ignores
    // the result still leaves a trace.
    EXPECT_TRUE(log.Contains(LogLevel::Error, error));
    // Nothing of the bad file was loaded.
    EXPECT_EQ(GameObject::Find("Good"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneFileErrors,
    ::testing::Values(
        BadFile{
            "WrongType",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"speed": "fast"}}]}])",
            "object 'D', component 'Door', field 'speed': expected a number, got a string \"fast\""},
        BadFile{
            "IntegerOutOfRange",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"code": 5000000000}}]}])",
            "field 'code': expected an integer from -2147483648 to 2147483647, got an integer 5000000000"},
        BadFile{
            "UnknownField",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"sped": 1}}]}])",
            "object 'D', component 'Door', field 'sped': Door has no field 'sped'"},
        BadFile{"UnknownComponent", R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Dor"}]}])",
                "object 'D', component 'Dor': 'Dor' is not a registered component type"},
        BadFile{
            "MissingReference",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"partner": "ghost"}}]}])",
            "object 'D', component 'Door', field 'partner': reference 'ghost' names no object"},
        BadFile{
            "WrongReferenceKind",
            R"([{"name": "Good"}, {"name": "X"}, {"name": "D", "components": [{"type": "Door", "fields": {"twin": "X"}}]}])",
            "field 'twin': expected an object with a Door component, got reference 'X'"},
        BadFile{
            "BadEnum",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"mood": "ANGRY"}}]}])",
            "field 'mood': expected one of CALM, SCARED"},
        BadFile{
            "BadRecordField",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"route": [{"at": [1, 2]}]}}]}])",
            "field 'route[0].at': expected [x, y, z]"},
        BadFile{"UnknownKey", R"([{"name": "Good"}, {"name": "D", "positon": [0, 0, 0]}])",
                "object 'D': unknown key 'positon'"},
        BadFile{"MissingTemplate", R"([{"name": "Good"}, {"template": "Nope"}])", "a template named 'Nope'"},
        BadFile{"DuplicateId", R"([{"name": "Good", "id": "x"}, {"name": "D", "id": "x"}])",
                "the id 'x' is used twice"},
        BadFile{
            "BadOverridePath",
            R"([{"name": "Good"}, {"template": "DoorT", "overrides": {"Hinge/Nope": {"active": false}}}])",
            "template 'DoorT' has no child 'Hinge/Nope'"},
        BadFile{
            "EventOperation",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"onOpen": [{"target": "Good", "call": "Fly"}]}}]}])",
            "field 'onOpen[0]': expected an object with an operation 'Fly'"},
        BadFile{
            "EventComponentName",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"onOpen": [{"target": "Good", "component": 5, "call": "Open"}]}}]}])",
            "field 'onOpen[0]': expected a component type name, got an integer 5"},
        BadFile{
            "EventCallName",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"onOpen": [{"target": "Good", "call": true}]}}]}])",
            "field 'onOpen[0]': expected the name of an operation, got a bool true"},
        BadFile{
            "CopyOnlyReference",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"partner": "$ext:x"}}]}])",
            "field 'partner': reference '$ext:x' names no object"},
        BadFile{"NotJson", R"([{"name": "Good"},])", "S.json:1:"},
        BadFile{"LayerPastInt", R"([{"name": "Good"}, {"name": "D", "layer": 4294967304}])",
                "object 'D', field 'layer': expected a layer number 0-31 or a layer name, got an integer "
                "4294967304"},
        BadFile{"PositionPastFloat", R"([{"name": "Good"}, {"name": "D", "position": [0, 0, 1e39]}])",
                "object 'D', field 'position': expected a number within float's range"},
        BadFile{
            "FloatFieldPastFloat",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"speed": -1e39}}]}])",
            "field 'speed': expected a number within float's range (at most 3.4e38 either way), got a number "
            "-1e+39"},
        BadFile{
            "ColourPastFloat",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"tint": [1e39, 0, 0]}}]}])",
            "field 'tint': expected a number within float's range"},
        BadFile{
            "IntegerFractional",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"code": 2.5}}]}])",
            "field 'code': expected an integer from -2147483648 to 2147483647, got a number 2.5"},
        BadFile{
            "SmallIntegerPastItsType",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"notches": 256}}]}])",
            "field 'notches': expected an integer from 0 to 255, got an integer 256"},
        BadFile{
            "IntegerPairWrapping",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"cell": [4294967304, 0]}}]}])",
            "field 'cell': expected an integer from -2147483648 to 2147483647, got an integer 4294967304"},
        BadFile{
            "EnumNumberNotAMember",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"mood": 1}}]}])",
            "field 'mood': expected a member of the enumeration (CALM 0, SCARED 2), got an integer 1"},
        BadFile{
            "EnumNumberPastInt",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"mood": 4294967298}}]}])",
            "field 'mood': expected an integer from -2147483648 to 2147483647"},
        BadFile{
            "EventArgumentPastFloat",
            R"([{"name": "Good", "components": [{"type": "Door"}]}, {"name": "D", "components": [{"type": "Door", "fields": {"onOpen": [{"target": "Good", "component": "Door", "call": "OpenBy", "arg": 1e39}]}}]}])",
            "field 'onOpen[0]': expected a float argument for 'OpenBy'"},
        BadFile{
            "EventKeyMisspelt",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"onOpen": [{"target": "Good", "cal": "Open"}]}}]}])",
            "field 'onOpen[0]': unknown key 'cal' (known: target, component, call, arg)"},
        BadFile{
            "TemplateFieldOutsideContent",
            R"([{"name": "Good"}, {"name": "D", "components": [{"type": "Door", "fields": {"spawn": "../../DoorT"}}]}])",
            "field 'spawn': expected the name of a template in the content folder, got a string "
            "\"../../DoorT\""},
        BadFile{"TemplateInstanceAbsolute", R"([{"name": "Good"}, {"template": "/etc/passwd"}])",
                "field 'template': expected the name of a template in the content folder, got a string "
                "\"/etc/passwd\""}),
    [](const auto& row) { return std::string(row.param.name); });

// Names from a file or the command line reach only files inside the content folders,
// even where the file they would name exists.
TEST_F(SceneFileTest, ScenesAndTemplatesResolveOnlyInsideTheContentFolder) {
    // The root moves one level down, so secret.json below is a real file just outside it. A
    // refusal can't then be put down to the file's absence.
    Content::SetRoot(content->str() + "/inner");
    content->Write("inner/scenes/S.json", R"({"objects": [{"name": "Inside"}]})");
    content->Write("secret.json", R"({"objects": [{"name": "Secret"}]})");
    content->Write("inner/templates/Nested/Crate.json", R"({"name": "Crate"})");
    // Shows that the lookup works under the new root, so the failures that follow come from the
    // names themselves.
    EXPECT_TRUE(SceneManager::Exists("S"));
    // From inner/scenes, "../../secret" leads to the real secret.json. "./S" and "scenes/../S"
    // would lead to a scene that exists inside the root, yet they are refused too: the spelling of
    // the path decides, not where it ends up.
    for (const char* name : {"../secret", "../../secret", "/etc/passwd", "scenes/../S", "./S", "a//S"}) {
        EXPECT_FALSE(SceneManager::Exists(name)) << name;
        EXPECT_THAT(SceneManager::LoadSceneNow(name), HasSubstr("is not a content path")) << name;
        EXPECT_EQ(SceneFile::InstantiateTemplate(name, nullptr, nullptr, nullptr), nullptr) << name;
    }
    EXPECT_EQ(GameObject::Find("Secret"), nullptr);
    // A refused name still yields an operation, and the error is read from it after frames have
    // run, as with other background loads.
    const auto async = SceneManager::LoadSceneAsync("../secret");
    Frames(2);
    EXPECT_THAT(async->error(), HasSubstr("'scenes/../secret.json' is not a content path"));
    EXPECT_EQ(GameObject::Find("Secret"), nullptr);
    // Folders inside the content folder are fine.
    EXPECT_NE(SceneFile::InstantiateTemplate("Nested/Crate", nullptr, nullptr, nullptr), nullptr);
}

// A name longer than the file system takes (a file name of 256 bytes, or with
// ".json" added; a path of over 1024) is a bad name in the file, not a failure of
// the file system.
TEST_F(SceneFileTest, NamesTooLongForAFileAreRefusedWhereTheyStand) {
    // Builds 550 pairs of "a/" and a last "a", 1101 bytes in all. No single part is long, so only
    // the length of the whole path can be at fault.
    std::string deep;
    while (deep.size() < 1100) deep += "a/";
    deep += "a";
    // 256 is past the usual 255-byte limit for a file name by itself. 252 fits until ".json" adds
    // 5 and makes 257, so the length has to be judged with the extension.
    for (const std::string& name : {std::string(256, 'a'), std::string(252, 'a'), deep}) {
        SCOPED_TRACE(name.size());
        const std::string error = Load(R"([{"name": "Good"}, {"template": ")" + name + R"("}])");
        EXPECT_THAT(error, HasSubstr("S.json"));
        EXPECT_THAT(error,
                    HasSubstr("field 'template': expected the name of a template in the content folder"));
        // The same names given as scene names are refused as well, by returning false or a message
        // rather than letting a file system error escape.
        EXPECT_FALSE(SceneManager::Exists(name));
        EXPECT_THAT(SceneManager::LoadSceneNow(name), HasSubstr("is not a content path"));
    }
    // One check is enough for all three names, since no load in the loop succeeds and could have
    // cleared away an object left by an earlier one.
    EXPECT_EQ(GameObject::Find("Good"), nullptr);
}

TEST_F(SceneFileTest, ATemplateThatIncludesItselfIsRefused) {
    // Building Loop needs its child, which is Loop again, so without a check for templates already
    // being read the expansion would never end.
    content->Write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    EXPECT_THAT(Load(R"([{"template": "Loop"}])"), HasSubstr("template 'Loop' includes itself"));
}

TEST_F(SceneFileTest, ABadTemplateAtRunTimeLeavesNothingBehind) {
    // The fault sits in a child, below a root that is valid, so a loader that built objects as it
    // read would already have made "Bad" before failing.
    content->Write("templates/Bad.json",
                   R"({"name": "Bad", "children": [{"name": "Kid", "components": [{"type": "Nope"}]}]})");
    // Here the component type exists, and the fault is an array where the event's component name
    // should be a string. This covers a failure found while reading fields rather than types.
    content->Write("templates/BadEvent.json",
                   R"({"name": "BadEvent", "children": [{"name": "Kid", "components": [
        {"type": "Door", "fields": {"onOpen": [{"target": "Kid", "component": ["Door"], "call": "Open"}]}}]}]})");
    ASSERT_EQ(Load(R"([{"name": "Root"}])"), "");
    GameObject* root = GameObject::Find("Root");
    // Taken after Root is loaded, so it includes the parent, and any object left by a failed
    // template would raise it.
    const size_t before = SceneManager::GetActiveScene()->objectCount();
    EXPECT_EQ(SceneFile::InstantiateTemplate("Bad", root->transform(), nullptr, nullptr), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->objectCount(), before);
    // The count covers the scene and this covers the parent: a half-built child must not stay
    // attached to Root.
    EXPECT_EQ(root->transform()->childCount(), 0);
    // The object is named by its path from the template's root, "Bad/Kid", so the message finds
    // the child even where several share a name.
    EXPECT_THAT(log.Messages(LogLevel::Error).back(),
                HasSubstr("Bad.json: object 'Bad/Kid', component 'Nope'"));
    EXPECT_EQ(SceneFile::InstantiateTemplate("BadEvent", root->transform(), nullptr, nullptr), nullptr);
    // The first count still serves, because the failed attempt before this one was shown to leave
    // it unchanged.
    EXPECT_EQ(SceneManager::GetActiveScene()->objectCount(), before);
    EXPECT_THAT(log.Messages(LogLevel::Error).back(),
                HasSubstr("BadEvent.json: object 'BadEvent/Kid', component 'Door', field 'onOpen[0]'"));
}

}  // namespace

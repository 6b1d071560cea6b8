// The seams to classes still to come: each one fits its type wherever that type is
// registered (the game's own class, or a test stand-in until it lands), and one that
// does not fit is reported once and reads as absent.
#include "game_flow/GestorCutScn.h"
#include "input/TouchActions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/RegisteredCalls.h"
#include "support/StandIns.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <functional>

using namespace platform;
namespace registered = orvane::registered;
namespace seams = orvane::seams;

namespace {

TEST(RegisteredSeamsTest, EverySeamWhoseTypeIsRegisteredHasItsMemberOfItsKind) {
    int checked = 0;
    for (const seams::Seam* seam : seams::kAll) {
        // A seam may name a type nobody has registered yet. Such a row is skipped, which is why
        // the loop counts the rows it did check: with none, the test would pass without testing
        // anything.
        if (!TypeRegistry::Instance().Find(seam->type)) continue;
        ++checked;
        EXPECT_EQ(registered::SeamProblem(*seam), "") << seam->type << " " << seam->member;
    }
    EXPECT_GT(checked, 0);  // the stand-ins' types at least
}

// The components the seams reach, on one object.
struct Managers {
    // The fixture fills this by position, so the order of these fields has to match the order of
    // the AddComponent calls in its constructor.
    GestorCutScn* cutscenes;
    standin::DisableBeam* beams;
    TouchActions* touch;
};

class RegisteredCallsTest : public velmoor_test::EngineTest {
protected:
    RegisteredCallsTest() {
        GameObject* managers = GameObject::Create("Managers");
        m = {managers->AddComponent<GestorCutScn>(), managers->AddComponent<standin::DisableBeam>(),
             managers->AddComponent<TouchActions>()};
    }
    Managers m{};
};

TEST_F(RegisteredCallsTest, FieldsAndOperationsAreReachedThroughTheirSeams) {
    // Seams made here against a registered class reach its members.
    const seams::Type cutscenesType{"GestorCutScn"};
    const seams::BoolField played{"GestorCutScn", "cutsceneHasPlayed"};
    EXPECT_EQ(registered::Find(cutscenesType), m.cutscenes);
    // Writes through the seam and then reads the plain member, so a write that reached some other
    // field would show.
    EXPECT_TRUE(registered::SetBool(m.cutscenes, played, true));
    EXPECT_TRUE(m.cutscenes->cutsceneHasPlayed);
    m.cutscenes->cutsceneHasPlayed = false;
    // The last argument is what GetBool gives back when the field is absent. With true passed
    // there, a false answer can only have come from the field itself.
    EXPECT_FALSE(registered::GetBool(m.cutscenes, played, true));

    // No reference seam is left in the table; one made here checks the kind.
    const seams::RefField flashBtn{"TouchActions", "flashBtn"};
    GameObject* button = GameObject::Create("FlashButton");
    m.touch->flashBtn = button->AddComponent<Button>();
    EXPECT_EQ(registered::GetRef(m.touch, flashBtn), m.touch->flashBtn.get());
    // The field holds a Button, so asking for an Image gives null, and without an error, as the
    // empty log at the end of the test confirms.
    EXPECT_EQ(registered::GetRefAs<Image>(m.touch, flashBtn), nullptr);
    // Destroys the target while the field still refers to it. After one frame the seam must read
    // null and not hand out a dead component.
    Destroy(button);
    Frames(1);
    EXPECT_EQ(registered::GetRef(m.touch, flashBtn), nullptr);

    EXPECT_TRUE(registered::Call(m.beams, seams::DisableBeam_EstadoCosas, Value(false)));
    EXPECT_THAT(m.beams->estados, ::testing::ElementsAre(false));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

// One way for a seam and its type to disagree. Each function builds its own seam and uses it
// twice, so a single logged error shows that the second use kept quiet.
struct MisfitRow {
    const char* name;
    // Uses a fresh seam twice; true when both uses read as absent.
    std::function<bool(const Managers&)> useTwice;
    const char* error;  // "" when nothing is to be logged
};

TEST_F(RegisteredCallsTest, ASeamThatDoesNotFitItsTypeIsReportedOnceAndReadsAsAbsent) {
    const MisfitRow rows[] = {
        {"no such field",
         [](const Managers& t) {
             // The class calls this field cutsceneHasPlayed. Both reads pass true as the fallback,
             // so getting true twice means both found the field absent.
             const seams::BoolField seam{"GestorCutScn", "hasPlayed"};
             return registered::GetBool(t.cutscenes, seam, true) &&
                    registered::GetBool(t.cutscenes, seam, true);
         },
         "RegisteredCalls:: GestorCutScn has no bool field 'hasPlayed'; it reads as absent."},
        {"a reference read as a bool",
         [](const Managers& t) {
             // The field gets a real button first, so the refusal comes from the kind of the field
             // and not from an empty reference.
             t.touch->flashBtn = GameObject::Create("FlashButton")->AddComponent<Button>();
             const seams::BoolField seam{"TouchActions", "flashBtn"};
             return !registered::SetBool(t.touch, seam, true) && !registered::SetBool(t.touch, seam, true);
         },
         "RegisteredCalls:: TouchActions has no bool field 'flashBtn'; it reads as absent."},
        {"a bool read as a reference",
         [](const Managers& t) {
             const seams::RefField seam{"GestorCutScn", "cutsceneHasPlayed"};
             return !registered::GetRef(t.cutscenes, seam) && !registered::GetRef(t.cutscenes, seam);
         },
         "RegisteredCalls:: GestorCutScn has no reference field 'cutsceneHasPlayed'; it reads as absent."},
        {"an operation with another argument",
         [](const Managers& t) {
             // EstadoCosas exists and takes a bool, as the test above shows; only the declared
             // argument kind is wrong here. The empty estados then proves that neither call ran it
             // with a converted value.
             const seams::Operation seam{"DisableBeam", "EstadoCosas", ArgKind::Int};
             const bool absent =
                 !registered::Call(t.beams, seam, Value(1)) && !registered::Call(t.beams, seam, Value(1));
             return absent && t.beams->estados.empty();
         },
         "RegisteredCalls:: DisableBeam has no operation 'EstadoCosas' taking an int; it reads as absent."},
        {"a type that is no component",
         [](const Managers&) {
             const seams::Type seam{"GameObject"};
             return !registered::Find(seam) && !registered::Find(seam);
         },
         "RegisteredCalls:: 'GameObject' is not a component type; it reads as absent."},
        {"a type not written yet",
         [](const Managers& t) {
             // The one row that must stay silent: an unregistered type is an expected state,
             // unlike a registered type with a wrong member. Find, On and Call all have to read as
             // absent without logging.
             const seams::Type type{"GestorPuerta"};
             const seams::Operation open{"GestorPuerta", "Abre", ArgKind::None};
             return !registered::Find(type) && !registered::On(t.beams->gameObject(), type) &&
                    !registered::Call(t.beams->gameObject(), open);
         },
         ""},
    };
    for (const MisfitRow& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one fixture and one log, so without this an earlier row's error would be
        // counted against the next.
        log.Clear();
        EXPECT_TRUE(row.useTwice(m));
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        // Tests the first character, so "" takes the branch that wants no error. ElementsAre with
        // one string wants exactly one message, which is where "reported once" is checked.
        if (*row.error)
            EXPECT_THAT(errors, ::testing::ElementsAre(row.error));
        else
            EXPECT_THAT(errors, ::testing::IsEmpty());
    }
}

}  // namespace

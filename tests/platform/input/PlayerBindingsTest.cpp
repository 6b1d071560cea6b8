// The player's own bindings file beside his preferences: written whole, read back
// the same by the next run, and, when it is bad in any way, set aside for the
// game's bindings with an error naming the file and the fault. The devices hear a
// press for rebinding without passing it on, and take new bindings over at once.

#include "platform/core/AppPaths.h"
#include "platform/core/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"
#include "platform/input/SdlEvents.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using testing::HasSubstr;

namespace {

// Follows the player's bindings through saving, loading and forgetting, and through the devices
// that use them. The file tests work on the path PlayerFile gives and compare whole sets of
// bindings by their JSON. The device tests dispatch keyboard and pad events to an InputDevices
// system, and none of the helpers runs a frame, so each test calls Frames itself before it reads
// Input. Listening is armed by Listen, ended by the first press that counts, and its result
// collected once with TakeHeard.
class PlayerBindingsTest : public velmoor_test::EngineTest {
protected:
    // An unknown name gives an empty list, the same as a button without keys, so a missing button
    // shows up as a failed match.
    static std::vector<KeyCode> KeysOf(const InputBindings& bindings, const char* button) {
        for (const ButtonBinding& b : bindings.buttons)
            if (b.name == button) return b.keys;
        return {};
    }
    static void Key(SDL_Scancode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = key;
        SdlEventHub::Dispatch(e);
    }
    // Uses pad id 1, as Stick does, so buttons and sticks come from the same pad.
    static void PadButton(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 1;
        e.cbutton.button = static_cast<Uint8>(button);
        SdlEventHub::Dispatch(e);
    }
    // Takes a push from -1 to 1 in SDL's direction, with up negative on the y axes. Anything
    // beyond that range would not fit the Sint16.
    static void Stick(SDL_GameControllerAxis axis, float value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 1;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = static_cast<Sint16>(value * 32767.0f);
        SdlEventHub::Dispatch(e);
    }
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. It
    // stays usable because the engine now owns the system. The devices start from the game's
    // bindings, whatever the player has saved.
    InputDevices* Devices() {
        auto devices = std::make_unique<InputDevices>(InputBindings::LoadContent(), false);
        InputDevices* kept = devices.get();
        engine->AddSystem(std::move(devices));
        return kept;
    }
};

TEST_F(PlayerBindingsTest, ASavedFileIsReadBackAsItWasWrittenAndForgettingItBringsBackTheGames) {
    InputBindings bindings = InputBindings::LoadContent();
    EXPECT_EQ(InputBindings::LoadForPlayer().ToJson(), bindings.ToJson());  // nothing saved yet

    // FindButton and FindAxis give access to the entry inside these bindings, so the edits are
    // part of what is saved next. The second edit needs YoPADY to have at least one gamepad entry.
    bindings.FindButton("Interact")->keys = {KeyCode::Q};
    bindings.FindAxis("YoPADY")->gamepad[0].invert = false;
    // An empty string means success; otherwise the returned text would show up in the failed
    // check.
    ASSERT_EQ(bindings.SaveForPlayer(), "");
    EXPECT_EQ(InputBindings::PlayerFile(), AppPaths::ConfigDir() + "/bindings.json");
    EXPECT_TRUE(std::filesystem::is_regular_file(InputBindings::PlayerFile()));

    const InputBindings next = InputBindings::LoadForPlayer();  // as the next run reads it
    // Comparing the JSON covers every field that is written, not just the two that were changed.
    EXPECT_EQ(next.ToJson(), bindings.ToJson());
    EXPECT_THAT(KeysOf(next, "Interact"), testing::ElementsAre(KeyCode::Q));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    ASSERT_EQ(InputBindings::ForgetPlayerFile(), "");
    EXPECT_THAT(KeysOf(InputBindings::LoadForPlayer(), "Interact"), testing::ElementsAre(KeyCode::E));
    EXPECT_EQ(InputBindings::ForgetPlayerFile(), "");  // nothing to forget is no fault
}

// The name becomes part of the test's name, and the fault is text that the logged error must
// contain.
struct BadFileCase {
    const char* name;
    const char* text;  // nullptr: a folder where the file should be
    const char* fault;
};

// The base class is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second copy of testing::Test.
class BadPlayerFile : public PlayerBindingsTest, public ::testing::WithParamInterface<BadFileCase> {};

// A half-right file would leave the player with some controls silently gone: any
// fault sets the whole file aside for the run.
TEST_P(BadPlayerFile, FallsBackToTheGamesBindingsWithTheFileAndTheFault) {
    const std::string file = InputBindings::PlayerFile();
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // the bindings are loaded. A null text makes a folder of the same name, a path that exists but
    // cannot be read as a file.
    if (GetParam().text)
        std::ofstream(file) << GetParam().text;
    else
        std::filesystem::create_directories(file);
    const InputBindings bindings = InputBindings::LoadForPlayer();
    // The whole set must equal the game's: nothing from the bad file is mixed in, not even the
    // parts that could be read.
    EXPECT_EQ(bindings.ToJson(), InputBindings::LoadContent().ToJson());
    EXPECT_THAT(KeysOf(bindings, "Interact"), testing::ElementsAre(KeyCode::E));
    const std::vector<std::string> errors = log.Messages(LogLevel::Error);
    // Exactly one error, which has to name the file, the fault and what happens next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::StartsWith("InputBindings:: " + file));
    EXPECT_THAT(errors[0], HasSubstr(GetParam().fault));
    EXPECT_THAT(errors[0], testing::EndsWith("the game's own are; rebinding saves a good file over it."));
}

// The faults come from different stages: broken JSON, a wrong value, a misspelt field ("axis" for
// "axes"), a wrong top level type and a path that is no file.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadPlayerFile,
    ::testing::Values(BadFileCase{"NotJson", R"({"buttons": {"Interact": )", "not valid JSON"},
                      BadFileCase{"AnUnknownKey", R"({"buttons": {"Interact": {"keys": ["Qq"]}}})",
                                  "button 'Interact', field 'keys[0]': unknown key \"Qq\""},
                      BadFileCase{"AnUnknownField", R"({"buttons": {}, "axis": {}})", "axis"},
                      BadFileCase{"NotAnObject", "[1, 2]", "expected an object"},
                      BadFileCase{"AFolder", nullptr, "bindings.json"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayerBindingsTest, APressHeardForRebindingReachesNothingElse) {
    InputDevices* devices = Devices();
    devices->Listen(true);
    Key(SDL_SCANCODE_ESCAPE, true);  // "Menu" in the game's bindings
    Frames(1);
    EXPECT_FALSE(Input::GetButton("Menu"));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Hearing one press ends the listening, so it has to be armed again for each binding.
    EXPECT_FALSE(devices->listening());
    std::optional<HeardInput> heard = devices->TakeHeard();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->kind, HeardInput::Kind::Key);
    EXPECT_EQ(heard->code, static_cast<int>(KeyCode::Escape));
    EXPECT_FALSE(devices->TakeHeard());  // taken once
    // The release of a swallowed press is swallowed too; otherwise the game would see Menu go up
    // without ever having gone down.
    Key(SDL_SCANCODE_ESCAPE, false);
    Frames(1);
    EXPECT_FALSE(Input::GetButtonUp("Menu"));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    Key(SDL_SCANCODE_ESCAPE, true);  // not listening: the key is the menu's again
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Menu"));
    Key(SDL_SCANCODE_ESCAPE, false);

    devices->Listen(true);
    PadButton(SDL_CONTROLLER_BUTTON_Y, true);  // "Jump"
    Frames(1);
    EXPECT_FALSE(Input::GetButton("Jump"));
    heard = devices->TakeHeard();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->kind, HeardInput::Kind::GamepadButton);
    EXPECT_EQ(heard->code, SDL_CONTROLLER_BUTTON_Y);

    devices->Listen(true);
    Stick(SDL_CONTROLLER_AXIS_RIGHTY, 0.3f);  // not yet half-way
    Frames(1);
    // A push of 0.3 is below the half-way mark, so it is not taken as a choice and the listening
    // goes on. A stick that is slightly off centre therefore cannot bind itself.
    EXPECT_TRUE(devices->listening());
    Stick(SDL_CONTROLLER_AXIS_RIGHTY, -0.9f);
    Frames(1);
    heard = devices->TakeHeard();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->kind, HeardInput::Kind::GamepadStick);
    EXPECT_EQ(heard->code, SDL_CONTROLLER_AXIS_RIGHTY);
    // The sign says which way the stick was pushed, in SDL's terms: -0.9 on a y axis is upwards.
    EXPECT_EQ(heard->sign, -1);

    devices->Listen(true);
    Stick(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f);
    Frames(1);
    heard = devices->TakeHeard();
    ASSERT_TRUE(heard);
    // SDL reports triggers as axis motion like the sticks, yet they are heard as a kind of their
    // own.
    EXPECT_EQ(heard->kind, HeardInput::Kind::GamepadTrigger);
}

TEST_F(PlayerBindingsTest, NewBindingsTakeOverAtOnce) {
    InputDevices* devices = Devices();
    Key(SDL_SCANCODE_E, true);
    Frames(1);
    ASSERT_TRUE(Input::GetButton("Interact"));

    // A copy, so the edits reach the devices only through SetBindings.
    InputBindings rebound = devices->bindings();
    rebound.FindButton("Interact")->keys = {KeyCode::Q};
    // Q belonged to Close in the game's bindings. Close moves to Backspace so that Q, now given to
    // Interact, does not drive both.
    rebound.FindButton("Close")->keys = {KeyCode::Backspace};
    devices->SetBindings(rebound);
    Frames(1);
    EXPECT_FALSE(Input::GetButton("Interact"));  // E, still held, no longer drives it
    // The button let go without any new event: taking over the bindings works out anew what the
    // held keys drive, so E cannot leave Interact stuck down.
    EXPECT_TRUE(Input::GetButtonUp("Interact"));
    Key(SDL_SCANCODE_Q, true);
    Frames(1);
    EXPECT_TRUE(Input::GetButton("Interact"));
    EXPECT_FALSE(Input::GetButton("Close"));
}

}  // namespace

// The hub door as the levels place it (the HubDoor template), in front of the
// player: its number and prompt, opening a second after its first frame by a
// finished level's stored key or by hand, and what the player's "Interact" does
// with it, closed or open.
#include "ai/GestorIA.h"
#include "game_flow/GestorDoorHub.h"
#include "game_flow/LoadLevelScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/services/Localization.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/TextMesh.h"
#include "support/PlayerRig.h"
#include "support/TestSupport.h"

#include <memory>

using namespace platform;

namespace {

// A power of two, so frame times add up without rounding and 64 frames make exactly one second.
constexpr double kFrame = 1.0 / 64.0;

// `doorLevel`, `storedKey` and `manualopen` are applied before the first frame; the fields from
// `opens` on are what the test expects.
struct DoorRow {
    const char* name;
    int32_t doorLevel;
    const char* storedKey;  // set before the door looks, with any value; nullptr for none
    bool manualopen;
    bool opens;
    const char* prompt;
    const char* number;
    const char* leadsTo;  // the level an open door asks the loader for; nullptr for none
};

class HubDoors : public velmoor_test::EngineTest, public ::testing::WithParamInterface<DoorRow> {
protected:
    // The systems go in before any object is made. English is chosen because the rows hold the
    // prompts as English text.
    HubDoors() {
        Runner::LoadProject();
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        Localization::Reload();
        Localization::SetLanguage("en");
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top is at y 0, where the player's feet are
        // placed.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
        velmoor_test::PlayerRig::Options options;
        options.feet = {0, 0, -2};
        options.cameraFollows = false;
        options.interaction = true;
        rig = std::make_unique<velmoor_test::PlayerRig>(options);
        rig->camera->transform()->SetPosition({0, 1.6f, 0});  // looking down +z at the door
        loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
        director = GameObject::Create("Director")->AddComponent<GestorIA>();
        // Puts an entity in play, so the test can tell whether going through the door removes it.
        director->dropped = true;
        director->clone = GameObject::Create("Smiler");

        // The hinge 0.45 m to the left, so the door's middle is straight ahead.
        GameObject* door = TemplateRef{"HubDoor"}.Instantiate({-0.45f, 0, 1.5f}, Rotation::identity());
        hub = door->GetComponent<GestorDoorHub>();
        activar = door->GetComponent<orvane::OrvInteraccionActivar>();
        mesh = door->GetComponent<MeshFilter>();
        number = door->transform()->Find("Number")->GetComponent<TextMesh>();
    }
    void Step(int frames) { engine->RunFrames(frames, kFrame); }
    // Holds the button for one frame and releases it for another, so each call is a separate press
    // and takes two frames.
    void PressInteract() {
        engine->input().SetButton("Interact", true);
        Step(1);
        engine->input().SetButton("Interact", false);
        Step(1);
    }

    std::unique_ptr<velmoor_test::PlayerRig> rig;
    LoadLevelScript* loader = nullptr;
    GestorIA* director = nullptr;
    GestorDoorHub* hub = nullptr;
    orvane::OrvInteraccionActivar* activar = nullptr;
    MeshFilter* mesh = nullptr;
    TextMesh* number = nullptr;
};

TEST_P(HubDoors, OpenASecondInByStoredKeyOrByHandAndLeadToTheirLevel) {
    const DoorRow& row = GetParam();
    hub->doorLevel = row.doorLevel;
    hub->manualopen = row.manualopen;
    // Zero still opens the door, so what counts is that the key exists, not its value.
    if (row.storedKey) PlayerPrefs::SetInt(row.storedKey, 0);
    // Starts true, so the false expected at the end shows that the door's request cleared it.
    loader->haveGoodEnding = true;
    // Compared by pointer below, which relies on `Primitive` giving the same mesh each time for
    // one name.
    Mesh* closed = Mesh::Primitive("Door");

    Step(1);
    EXPECT_EQ(number->text, std::to_string(row.doorLevel));
    Step(56);  // 0.89 s
    EXPECT_EQ(mesh->mesh.get(), closed);
    // The lock itself: set while the door is shut and cleared when it opens.
    EXPECT_TRUE(activar->requiereObjetoInventario);
    // Now at frame 65, which is 64 frames or exactly one second after the door's first, so the
    // opening falls due here.
    Step(8);
    EXPECT_EQ(mesh->mesh.get(), row.opens ? Mesh::Primitive("DoorOpen") : closed);
    EXPECT_EQ(activar->requiereObjetoInventario, !row.opens);
    EXPECT_EQ(log.Contains("puerta  Salvada"), row.opens);
    EXPECT_EQ(activar->interactionString, row.prompt);
    EXPECT_EQ(number->text, row.number);

    PressInteract();
    if (!row.opens) {
        // Trying a locked door replaces the level's name in the prompt with this hint.
        EXPECT_EQ(activar->interactionString, "Locked. Finish its level to open it.");
    }
    // The load is still a pending delayed call at this point, so the test sees the request without
    // a level being loaded.
    EXPECT_EQ(loader->IsInvoking("StringDemoraLoad"), row.leadsTo != nullptr);
    // An open door that leads nowhere leaves the entity alone, just as a locked one does.
    EXPECT_EQ(director->clone->activeSelf(), !row.leadsTo) << "the entity is taken away";
    if (row.leadsTo) {
        EXPECT_EQ(loader->levelToLoad, row.leadsTo);
        EXPECT_FALSE(loader->haveGoodEnding);
    }
}

// Door numbers are not scene numbers: 37 leads to "Nivel2" and 188 to "NivelVentana". The two rows
// for 99 show that a finished Level1 does not open a door with no number, while `manualopen` does.
INSTANTIATE_TEST_SUITE_P(
    Table, HubDoors,
    ::testing::Values(DoorRow{"LevelNotDone", 1, nullptr, false, false, "Level 1", "1", nullptr},
                      DoorRow{"LevelDone", 1, "Level1", false, true, "Level 1", "1", "Nivel1"},
                      DoorRow{"AnyStoredValueCounts", 37, "Level37", false, true, "Level 37", "37", "Nivel2"},
                      DoorRow{"ByHand", 188, nullptr, true, true, "Level 188", "188", "NivelVentana"},
                      DoorRow{"MainAreaByHand", 0, nullptr, true, true, "Level 0", "0", "Nivel0"},
                      DoorRow{"UnnumberedStaysShutWhateverIsDone", 99, "Level1", false, false,
                              "A door with no number", "??", nullptr},
                      DoorRow{"UnnumberedByHandLeadsNowhere", 99, nullptr, true, true,
                              "A door with no number", "??", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

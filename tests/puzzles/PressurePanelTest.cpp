// The security door's pressure panel stepped on by the player's own body: without
// the suit it answers once per deaf time with the burning hint; with the suit it
// raises the door, which drops once the player is more than six metres away; the
// screen beside it tells how far the exploration has come.
#include "game_flow/GameGestor.h"
#include "game_flow/LoadLevelScript.h"
#include "game_flow/StoredKeys.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Localization.h"
#include "platform/ui/TextMesh.h"
#include "player/ControlPlayer.h"
#include "puzzles/GestorPanel.h"
#include "support/ScareWorld.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;
using velmoor_test::ScareWorld;

namespace {

// The door stands 3 m north of the panel, at the height of the player's centre, so
// the distance the door watch measures is the one along the floor.
const Vec3 kPanel{0.0f, 0.0f, 0.0f};
const Vec3 kDoor{0.0f, 0.95f, 3.0f};

class PressurePanel : public ScareWorld {
protected:
    PressurePanel() {
        GameObject* plate = GameObject::Create("PressurePanel");
        plate->SetTag("Security");
        plate->transform()->SetPosition(kPanel + Vec3(0.0f, 0.01f, 0.0f));
        plate->AddComponent<BoxCollider>()->size = {1.5f, 0.02f, 1.5f};

        GameObject* doorObject = GameObject::Create("SecurityDoor");
        doorObject->transform()->SetPosition(kDoor);
        leaf = GameObject::Create("Leaf", doorObject->transform())->transform();
        leaf->SetLocalPosition({0.0f, 1.05f, 0.0f});
        door = doorObject->AddComponent<Animator>();
        door->controller = AssetDatabase::Load<AnimatorController>("anim/furniture/SecurityDoor");
        door->Rebind();

        screen = GameObject::Create("Screen")->AddComponent<TextMesh>();
        panel = GameObject::Create("PanelGestor")->AddComponent<GestorPanel>();
        panel->mDoorSecure = door;
        panel->panelTxt = screen;
        rig->control->mGesPanel = panel;
        StandAt(Vec3(0.0f, 0.0f, -3.0f));
        Run(0.1);
    }

    void StandAt(const Vec3& feet) {
        rig->PlaceFeetAt(feet + Vec3(0.0f, 0.02f, 0.0f));
        Run(0.1);
    }
    void ClearHint() { game->LimpiaPistas(); }
    std::string Term(const char* term) const { return Localization::Translate(term); }
    int ReleaseSounds() const { return record->Count(AudioEvent::Kind::Play, "Pressure_Release"); }

    GestorPanel* panel = nullptr;
    Animator* door = nullptr;
    Transform* leaf = nullptr;
    TextMesh* screen = nullptr;
};

TEST_F(PressurePanel, WithoutTheSuitStandingOnThePanelBurnsOncePerDeafTime) {
    EXPECT_EQ(screen->text, Term("panel1")) << "the screen greets at its starting step";
    StandAt(kPanel);
    EXPECT_EQ(HintShown(), Term("panel4"));
    EXPECT_TRUE(panel->busy);

    // The body touches the panel every frame; the panel answers again only once its
    // deaf time is over.
    ClearHint();
    Run(GestorPanel::kBusySeconds - 0.4);
    EXPECT_EQ(HintShown(), "");
    Run(0.5);
    EXPECT_EQ(HintShown(), Term("panel4"));
    EXPECT_FALSE(panel->doorSecureOpen);
    EXPECT_EQ(ReleaseSounds(), 0);
}

TEST_F(PressurePanel, WithTheSuitTheDoorRisesAndDropsOnceThePlayerIsMoreThanSixMetresAway) {
    const LoadLevelScript* loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
    panel->PickSuite();
    EXPECT_EQ(StoredKeys::haveSuite.ReadInt(), 1) << "the suit is kept for later levels";
    StandAt(kPanel);
    EXPECT_TRUE(panel->doorSecureOpen);
    EXPECT_EQ(HintShown(), Term("panel5"));
    EXPECT_EQ(ReleaseSounds(), 1);
    EXPECT_TRUE(loader->gameExplored) << "opening the door marks the level explored";
    Run(2.2);
    EXPECT_GT(leaf->localPosition().y, 3.0f) << "the leaf has risen out of the doorway";

    // 5.9 m from the door it stays up; 6.5 m away it drops with the release sound.
    StandAt(kDoor + Vec3(0.0f, -0.95f, -5.9f));
    Run(0.5);
    EXPECT_TRUE(panel->doorSecureOpen);
    EXPECT_FALSE(log.Contains("Fase comprobando2"));
    StandAt(kDoor + Vec3(0.0f, -0.95f, -6.5f));
    EXPECT_FALSE(panel->doorSecureOpen);
    EXPECT_TRUE(Logged("Fase comprobando2"));
    EXPECT_EQ(ReleaseSounds(), 2);
    Run(1.5);
    EXPECT_LT(leaf->localPosition().y, 1.1f) << "the leaf is back down";
    EXPECT_EQ(panel->RunningRoutineCount(), 0) << "the watch ends with the door down";

    // Back on the panel less than five seconds after the first step: nothing.
    ASSERT_TRUE(panel->busy);
    StandAt(kPanel);
    EXPECT_FALSE(panel->doorSecureOpen);
    EXPECT_EQ(ReleaseSounds(), 2);
    // Once the deaf time is over, the same step raises it again.
    Run(GestorPanel::kBusySeconds);
    EXPECT_TRUE(panel->doorSecureOpen);
    EXPECT_EQ(ReleaseSounds(), 3);
}

TEST_F(PressurePanel, TheSuitIsReadFromTheStoredKeyOnThePanelsFirstFrame) {
    StoredKeys::haveSuite.Write(1);
    GestorPanel* later = GameObject::Create("LaterPanel")->AddComponent<GestorPanel>();
    later->mDoorSecure = door;
    rig->control->mGesPanel = later;
    Run(0.1);
    EXPECT_EQ(later->haveSuite, 1);
    StandAt(kPanel);
    EXPECT_TRUE(later->doorSecureOpen);
}

// A level's player is made by its level core from a template that cannot name the
// scene's panel; the panel gives itself to a player without one, and to no other.
TEST_F(PressurePanel, APlayerMadeWithoutAPanelIsGivenTheScenesOnItsFirstFrame) {
    rig->control->mGesPanel = nullptr;
    GestorPanel* levelPanel = GameObject::Create("LevelPanel")->AddComponent<GestorPanel>();
    levelPanel->mDoorSecure = door;
    StoredKeys::haveSuite.Write(1);
    Run(0.1);
    EXPECT_EQ(rig->control->mGesPanel.get(), levelPanel);

    GameObject::Create("OtherPanel")->AddComponent<GestorPanel>();
    Run(0.1);
    EXPECT_EQ(rig->control->mGesPanel.get(), levelPanel) << "the first panel keeps the player";
    StandAt(kPanel);
    EXPECT_TRUE(levelPanel->doorSecureOpen) << "the steps reach it";
}

TEST_F(PressurePanel, TheScreenTellsTheExplorationOnlyOnceTheGameHasStarted) {
    LoadLevelScript* loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
    struct Row {
        int suit;
        bool started, explored;
        const char* shown;  // the screen's term; nullptr: unchanged
    };
    const Row rows[] = {
        {0, true, true, "panel4"},
        {1, false, true, nullptr},
        {1, true, false, "panel3"},
        {1, true, true, "panel6"},
    };
    for (const Row& row : rows) {
        const std::string line = "Have suite" + std::to_string(row.suit) + ", game star" +
                                 (row.started ? "True" : "False") + ", explored" +
                                 (row.explored ? "True" : "False");
        SCOPED_TRACE(line);
        panel->haveSuite = row.suit;
        loader->gameStarted = row.started;
        loader->gameExplored = row.explored;
        screen->text = "before";
        panel->Panel();
        EXPECT_TRUE(Logged(line));
        EXPECT_EQ(screen->text, row.shown ? Term(row.shown) : "before");
    }
}

TEST_F(PressurePanel, TheCarpetMazeSwitchesToItsMusicAndStartsTheMadnessAndTheLobbySwitchesBack) {
    auto lastClip = [&] {
        const std::vector<AudioEvent> switches = record->Events(AudioEvent::Kind::TriggerClip);
        return switches.empty() ? std::string() : switches.back().clip;
    };
    panel->ActivaMoqueta();
    EXPECT_EQ(lastClip(), "Maze");
    EXPECT_TRUE(Logged("Activa madnmess"));
    panel->ActivaLobby();
    EXPECT_EQ(lastClip(), "Casa");
}

}  // namespace

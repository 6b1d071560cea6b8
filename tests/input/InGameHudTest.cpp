// The phone HUD as the levels make it (the InGameHud template) over the player as
// the levels build him: every button laid out for a landscape screen, and each one
// working under a finger and under the mouse through the UI event system, as the
// desktop program drives it.
#include "input/TouchActions.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/core/Asset.h"
#include "platform/core/Input.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTraversal.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "support/PlayerRig.h"
#include "support/SimpleMenu.h"
#include "support/TestSupport.h"
#include "ui/DefaultHUD.h"
#include "ui/UIHint.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using namespace orvane;

namespace {

constexpr int kMouse = -1, kRightMouse = -2, kFinger = 0, kSecondFinger = 1;

// A screen rectangle in pixels.
struct Box {
    Vec2 min, max;
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Inside(Vec2 screen) const {
        return min.x >= 0 && min.y >= 0 && max.x <= screen.x && max.y <= screen.y;
    }
};

// Where a HUD object is on the screen now (laid out as the UI lays it out to draw
// or hit-test).
Box ScreenBox(const Component& c) {
    std::vector<UiDrawItem> items;
    UiTraversal::Collect({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, items);
    Vec3 corners[4];
    c.gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
    return {Vec2(corners[0]), Vec2(corners[2])};
}

class InGameHudTest : public velmoor_test::EngineTest {
protected:
    InGameHudTest() {
        Runner::LoadProject();  // the layer names
        RunOptions headless;
        headless.headless = true;
        SystemRegistry::InstallAll(*engine, headless);
        Screen::Set(1280, 720);
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        velmoor_test::PlayerRig::Options options;
        options.interaction = true;
        rig = std::make_unique<velmoor_test::PlayerRig>(options);
        hudObject = SceneFile::InstantiateTemplate("InGameHud", nullptr, nullptr, nullptr);
        touch = hudObject->GetComponent<TouchActions>();
        hud = hudObject->GetComponent<DefaultHUD>();
        Frames(1);  // the HUD initializes, its canvas off until play begins
        hudObject->GetComponent<Canvas>()->SetEnabled(true);
        Frames(1);
    }

    // The eye, where the look rays start.
    Vec3 Eye() const { return rig->camera->transform()->position(); }
    Vec2 Center(const Component& c) const {
        const Box b = ScreenBox(c);
        return (b.min + b.max) * 0.5f;
    }
    void Pointer(PointerEvent::Kind kind, Vec2 at, int pointer) {
        engine->input().PushPointerEvent({kind, pointer, at, {}});
        Frames(1);
    }
    void Down(Vec2 at, int pointer) { Pointer(PointerEvent::Kind::Down, at, pointer); }
    void Move(Vec2 at, int pointer) { Pointer(PointerEvent::Kind::Move, at, pointer); }
    void Up(Vec2 at, int pointer) { Pointer(PointerEvent::Kind::Up, at, pointer); }
    void Tap(const Component& target, int pointer = kFinger) {
        const Vec2 at = Center(target);
        Down(at, pointer);
        Up(at, pointer);
    }
    // Whether the throw, interact and crouch buttons are up.
    std::vector<bool> SeatedButtons() const {
        return {touch->btnTirar->gameObject()->activeInHierarchy(),
                touch->btnActiva->gameObject()->activeInHierarchy(),
                touch->btnCrouch->gameObject()->activeInHierarchy()};
    }
    bool StandUpShown() const { return touch->btnUnDock->GetComponent<Image>()->enabled(); }

    // The vase of the levels, held up at eye height ahead.
    GameObject* Vase() {
        GameObject* vase = SceneFile::InstantiateTemplate("Vase", nullptr, nullptr, nullptr);
        vase->transform()->SetPosition(Eye() + Vec3(0, 0, 1.2f));
        Frames(2);
        return vase;
    }
    // A seat ahead at eye height, with its dock and focus points.
    InteractableDockScript* Seat() {
        GameObject* seat = GameObject::Create("Seat");
        seat->SetActive(false);
        seat->transform()->SetPosition(Eye() + Vec3(0, 0, 1.5f));
        seat->AddComponent<BoxCollider>()->size = Vec3(0.6f);
        seat->AddComponent<Rigidbody>()->isKinematic = true;
        Transform* dockPoint = GameObject::Create("DockPoint", seat->transform())->transform();
        dockPoint->SetLocalPosition({0, -0.5f, 0});
        Transform* focus = GameObject::Create("Focus", seat->transform())->transform();
        focus->SetLocalPosition({0, 0, 3});
        auto* dock = seat->AddComponent<InteractableDockScript>();
        dock->interactionDistance = 3.0f;
        dock->unDockHintText = "Stand up";
        dock->myDockTransform = dockPoint;
        dock->myFocusTransform = focus;
        seat->SetActive(true);
        Frames(2);
        return dock;
    }
    void FinishDockMove() {
        for (int i = 0; i < 300 && rig->manager->dockingInProgress; ++i) Frames(1);
        ASSERT_FALSE(rig->manager->dockingInProgress);
    }

    std::unique_ptr<velmoor_test::PlayerRig> rig;
    GameObject* hudObject = nullptr;
    TouchActions* touch = nullptr;
    DefaultHUD* hud = nullptr;
};

// Every button and panel shown at once is on the screen and clear of the others,
// the crouch button on either edge; the joystick is at the left, the look zone is
// the right half, and the two meters' place at the top left is free.
struct ScreenRow {
    const char* name;
    int width, height;
};

class Layout : public InGameHudTest, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(Layout, EveryButtonIsOnScreenAndClearOfTheOthers) {
    const ScreenRow& row = GetParam();
    Screen::Set(row.width, row.height);
    const Vec2 screen(static_cast<float>(row.width), static_cast<float>(row.height));
    for (Transform* child : hudObject->transform()->children()) child->gameObject()->SetActive(true);
    Frames(1);

    struct Piece {
        std::string name;
        Box box;
    };
    std::vector<Piece> pieces;
    for (Selectable* control : hudObject->GetComponentsInChildren<Selectable>())
        pieces.push_back({control->objectName(), ScreenBox(*control)});
    for (const char* panel : {"Joystick", "Minimap", "Meters"})
        pieces.push_back({panel, ScreenBox(*hudObject->transform()->Find(panel))});
    ASSERT_GE(pieces.size(), 20u);
    // The stand-up button takes the action button's place while the player sits,
    // when the action, throw and crouch buttons are hidden.
    const auto together = [](const std::string& a, const std::string& b) {
        const auto seated = [](const std::string& n) {
            return n == "Action" || n == "Drop" || n == "Crouch";
        };
        return !(a == "StandUp" && seated(b)) && !(b == "StandUp" && seated(a));
    };
    const auto checkApart = [&](const char* when) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(pieces[i].box.Inside(screen)) << pieces[i].name << " " << when;
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                if (!together(pieces[i].name, pieces[j].name)) continue;
                EXPECT_FALSE(pieces[i].box.Overlaps(pieces[j].box))
                    << pieces[i].name << " and " << pieces[j].name << " " << when;
            }
        }
    };
    checkApart("with the crouch button at the right");
    hud->MoveCrouch(true);
    Frames(1);
    for (Piece& p : pieces)
        if (p.name == "Crouch") p.box = ScreenBox(*touch->btnCrouch);
    checkApart("with the crouch button at the left");

    EXPECT_LT(ScreenBox(*touch->zonaJoystick->transform()).max.x, screen.x / 2);
    const Box look = ScreenBox(*touch->dragZona->transform());
    EXPECT_FLOAT_EQ(look.min.x, screen.x / 2);
    EXPECT_FLOAT_EQ(look.max.x, screen.x);
    const Box meters = ScreenBox(*hudObject->transform()->Find("Meters"));
    EXPECT_LT(meters.max.x, screen.x / 3);
    EXPECT_GT(meters.min.y, screen.y * 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Table, Layout,
                         ::testing::Values(ScreenRow{"Reference", 1280, 720},
                                           ScreenRow{"FourByThree", 800, 600},
                                           ScreenRow{"WidePhone", 2400, 1080}),
                         [](const auto& row) { return std::string(row.param.name); });

// The mouse's left button and a finger press the same buttons.
class EveryPointer : public InGameHudTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryPointer, TheActionButtonTakesAndTheDropButtonThrows) {
    GameObject* vase = Vase();
    ASSERT_EQ(rig->manager->currentInteractableObject, vase);
    Tap(*touch->btnActiva, GetParam());
    EXPECT_EQ(rig->manager->currentHeldObject, vase);
    Frames(5);
    Tap(*touch->btnTirar, GetParam());
    EXPECT_EQ(rig->manager->currentHeldObject, nullptr);
    EXPECT_FALSE(vase->GetComponent<Rigidbody>()->isKinematic) << "thrown, under physics";
}

TEST_P(EveryPointer, TheMenuAndNotesButtonsOpenTheSameMenu) {
    auto* menu = velmoor_test::AddSimpleMenu("PauseMenu");
    for (const Component* button : {touch->btnMenu->transform(), hudObject->transform()->Find("Notes")}) {
        SCOPED_TRACE(button->objectName());
        Tap(*button, GetParam());
        EXPECT_TRUE(menu->menuActive);
        EXPECT_EQ(rig->manager->currentInteractionState, eInteractionState::IN_MENU);
        rig->manager->closeMenu();
        ASSERT_FALSE(menu->menuActive);
    }
}

INSTANTIATE_TEST_SUITE_P(Pointers, EveryPointer, ::testing::Values(kMouse, kFinger), [](const auto& row) {
    return std::string(row.param == kMouse ? "Mouse" : "Finger");
});

// Sitting down hides the action, throw and crouch buttons and shows the stand-up
// button in the action button's place, with the seat's hint; standing up swaps back.
TEST_F(InGameHudTest, SittingSwapsTheSeatedButtonsForTheStandUpButton) {
    Seat();
    EXPECT_FALSE(StandUpShown());
    Tap(*touch->btnActiva);  // the stand-up button's place: the action button answers
    ASSERT_TRUE(rig->manager->dockingInProgress);
    EXPECT_THAT(SeatedButtons(), ::testing::Each(false));
    FinishDockMove();
    Frames(1);
    EXPECT_TRUE(StandUpShown());
    EXPECT_EQ(touch->btnUnDock->GetComponent<UIHint>()->hintText->text, "Stand up");
    EXPECT_EQ(Center(*touch->btnUnDock), Center(*touch->btnActiva));

    Tap(*touch->btnUnDock);
    EXPECT_EQ(rig->manager->currentDockActionType, ePlayerDockingState::UNDOCKING);
    EXPECT_THAT(SeatedButtons(), ::testing::Each(true));
    FinishDockMove();
    Frames(1);
    EXPECT_FALSE(StandUpShown());
}

TEST_F(InGameHudTest, TheCrouchButtonCrouchesAndShowsItsPicture) {
    Frames(40);  // the movement controller takes the button after 0.6 s
    auto* picture = touch->btnCrouch->GetComponent<Image>();
    const Sprite* standing = picture->sprite.get();
    ASSERT_EQ(standing, AssetDatabase::Load<Sprite>("sprites/HudCrouch"));
    Tap(*touch->btnCrouch);
    Frames(1);
    EXPECT_TRUE(rig->control->isCrouching);
    EXPECT_EQ(picture->sprite.get(), AssetDatabase::Load<Sprite>("sprites/HudCrouched"));
    Frames(70);  // the press is held for a second
    Tap(*touch->btnCrouch);
    Frames(1);
    EXPECT_FALSE(rig->control->isCrouching);
    EXPECT_EQ(picture->sprite.get(), standing);
}

// The camera takes the flash and battery buttons from the HUD; the flash button
// shows with its backing once the flashlight is taken, and switches the light.
TEST_F(InGameHudTest, TheFlashButtonShowsWithTheFlashlightAndSwitchesIt) {
    CamController* cam = rig->cam;
    EXPECT_EQ(cam->flashLight.get(), touch->flashBtn.get());
    EXPECT_EQ(cam->btnBatyer.get(), touch->btnBatery.get());
    EXPECT_EQ(cam->txtBatery.get(), touch->baterQt.get());
    EXPECT_FALSE(touch->flashBtn->gameObject()->activeInHierarchy());
    cam->CogeFlashLight();
    EXPECT_TRUE(touch->flashBtn->gameObject()->activeInHierarchy());
    EXPECT_TRUE(touch->flashBack->enabled());
    Tap(*touch->flashBtn);
    EXPECT_TRUE(cam->linterOn);
    cam->PickBatery();
    EXPECT_TRUE(touch->btnBatery->gameObject()->activeInHierarchy());
    EXPECT_EQ(touch->baterQt->text, "1");
}

// A drag on the right half turns the view by the look sensitivity per pixel and
// frame; only the first finger looks, and the right mouse button is the look
// axes' (they turn the view already).
TEST_F(InGameHudTest, DraggingTheLookZoneTurnsTheView) {
    CamController* cam = rig->cam;
    const float perPixel = cam->sensivityValue / 60.0f;
    ASSERT_GT(perPixel, 0.0f);
    const Vec2 start(1000, 360);
    float yaw = cam->desiredX;
    Down(start, kFinger);
    Move(start + Vec2(20, 0), kFinger);  // past the drag threshold: the look begins
    Move(start + Vec2(50, 0), kFinger);
    EXPECT_TRUE(cam->draging);
    EXPECT_NEAR(cam->desiredX - yaw, 50 * perPixel, 1e-4f);

    yaw = cam->desiredX;
    Down(start + Vec2(0, -150), kSecondFinger);
    Move(start + Vec2(60, -150), kSecondFinger);
    EXPECT_FLOAT_EQ(cam->desiredX, yaw) << "a second finger does not look";
    Up(start + Vec2(50, 0), kFinger);
    EXPECT_FALSE(cam->draging);
    Move(start + Vec2(120, -150), kSecondFinger);
    EXPECT_FLOAT_EQ(cam->desiredX, yaw) << "nor takes over";
    Up(start + Vec2(120, -150), kSecondFinger);

    Down(start, kRightMouse);
    Move(start + Vec2(80, 0), kRightMouse);
    EXPECT_FALSE(cam->draging);
    EXPECT_FLOAT_EQ(cam->desiredX, yaw);
    Up(start + Vec2(80, 0), kRightMouse);
}

TEST_F(InGameHudTest, TheJoystickWalksThePlayer) {
    const Vec3 from = rig->player->transform()->position();
    const Vec2 stick = Center(*touch->zonaJoystick->transform());
    Down(stick, kMouse);
    Move(stick + Vec2(0, 100), kMouse);  // full forward
    Frames(30);
    const Vec3 walked = rig->player->transform()->position() - from;
    EXPECT_GT(walked.z, 0.5f);
    EXPECT_NEAR(walked.x, 0.0f, 0.05f);
    Up(stick + Vec2(0, 100), kMouse);
    Frames(10);
    const Vec3 stopped = rig->player->transform()->position();
    Frames(10);
    EXPECT_NEAR(Vec::Distance(rig->player->transform()->position(), stopped), 0.0f, 0.01f);
}

}  // namespace

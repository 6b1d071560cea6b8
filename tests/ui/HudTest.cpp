// The interaction HUD driven by its record: the reticle, label and hint tables
// with the layout number's before/after rule, hiding, the label's scale, the crouch
// button's side, the hints' own rules and the start-up checks.
#include "interaction/InteractionKinds.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"
#include "ui/DefaultHUD.h"
#include "ui/UIHint.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;
using T = orvane::eInteractionType;

namespace {

// Drives DefaultHUD through its myHUDData record and checks what the reticle, label and hints show
// afterwards. The constructor builds the whole HUD while its root is inactive, so a test can still
// alter or remove parts before Start() switches the root on and runs the first frame. From then on
// a test fills the record with Look(), or sets single fields through data(), and runs a frame so
// that the HUD reads it. Text and layout number are worked out in one frame, but the visibility a
// new number brings shows one frame later, so several tests run two frames. The parameterised
// suite runs a single frame for each pair of held and looked-at types.
class HudTest : public velmoor_test::EngineTest {
protected:
    HudTest() {
        for (auto* s : {&inactive, &active, &unavailable})
            *s = static_cast<Sprite*>(AssetDatabase::Add("test/reticle" + std::to_string(s - &inactive),
                                                         std::make_unique<Sprite>()));
        root = GameObject::Create("HUD");
        // The root goes off before any component is added, so start-up waits for Start() and finds
        // the fields assigned below. Tests that set a switch, a scale or a notification text
        // before Start() rely on this.
        root->SetActive(false);
        root->AddComponent<Canvas>();
        // The reticle and the two labels are not handed to the HUD below, unlike the hints and the
        // crouch button, so the HUD has to find them in its own tree.
        reticle = Part("Reticle")->AddComponent<Image>();
        label = Part("InteractionTextLabel")->AddComponent<Text>();
        note = Part("NotificationLabel")->AddComponent<Text>();
        interact = Hint("InteractHint");
        drop = Hint("DropHint");
        undock = Hint("UndockHint");
        crouch = Part("Crouch")->GetComponent<RectTransform>();
        hud = root->AddComponent<DefaultHUD>();
        hud->inactiveReticle = inactive;
        hud->activeReticle = active;
        hud->unavailableReticle = unavailable;
        // Plain words: no table has them, so they show as they are.
        hud->TipCogerText = "take";
        hud->TipDosManosYaText = "full";
        hud->TipDevolverText = "putback";
        hud->TipTirarText = "throw";
        hud->TipActivarText = "use";
        hud->activateTwoHandsHint = "twohands";
        hud->interactHint = interact;
        hud->dropitemHint = drop;
        hud->unDockHint = undock;
        hud->BotonSentar = crouch;
        // The two sides get different offsets, (100, 20) and (-100, 30), so the crouch test can
        // tell which pair was used, in height as well as in direction.
        hud->leftX = 100;
        hud->leftY = 20;
        hud->righX = -100;
        hud->righY = 30;
    }
    GameObject* Part(const char* name) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->AddComponent<RectTransform>();
        return go;
    }
    UIHint* Hint(const char* name) {
        GameObject* go = Part(name);
        go->AddComponent<Image>();
        // UIHint looks for a child of exactly this name and logs an error when there is none, as
        // AHintWithoutItsTextChildIsReported shows. The child is therefore in place before the
        // UIHint is added.
        GameObject* text = GameObject::Create("HintText", go->transform());
        text->AddComponent<RectTransform>();
        text->AddComponent<Text>();
        return go->AddComponent<UIHint>();
    }
    void Start() {
        // Activating the root sets off the HUD's start-up checks, and the frame after it runs with
        // a record no test has filled yet. Changes meant for start-up must come before this call,
        // and Look() after it.
        root->SetActive(true);
        Frame();
    }
    void Frame() { Frames(1); }
    OrvHUDData& data() { return *hud->myHUDData; }
    // The record of one looked-at object, with distinct texts per field.
    void Look(T held, T looked, bool allowed = true, bool permitted = true) {
        // This is the HUD's own record, so nothing shows before the next frame. Because the texts
        // differ, a check also tells which field was read: an inventory item seen with empty hands
        // shows "Key", a dock shows "Lamp" on the label and "Sit" in the hint. Fields not set
        // here, such as dockedRightNow, keep their value from one Look() to the next.
        OrvHUDData& d = data();
        d.heldType = held;
        d.lookedAtType = looked;
        d.lookedAtInteractionString = "Lamp";
        d.lookedAtInventoryItemName = "Key";
        d.lookedAtDockHint = "Sit";
        d.lookedAtPickupPutbackString = "Vase";
        d.lookedAtActivateAllowedWhenHoldingObject = allowed;
        d.lookedAtInventoryPickupPermitted = permitted;
    }
    static std::string Shown(const UIHint* hint) {
        // A hidden hint keeps its text, so comparing the text alone would pass for a hint nobody
        // can see. A disabled label therefore reads as "(off)".
        return hint->hintText->enabled() ? hint->hintText->text : std::string("(off)");
    }

    Sprite *inactive = nullptr, *active = nullptr, *unavailable = nullptr;
    GameObject* root = nullptr;
    Image* reticle = nullptr;
    Text* label = nullptr;
    Text* note = nullptr;
    UIHint *interact = nullptr, *drop = nullptr, *undock = nullptr;
    RectTransform* crouch = nullptr;
    DefaultHUD* hud = nullptr;
};

// One frame of the tables, from layout number 2 (which no hint layout uses), so a
// number stored after the hints leaves this frame's interact hint untouched.
struct HudRow {
    // Becomes the suffix of the generated test's name, so it must be unique within the table and
    // hold only letters, digits or underscores.
    const char* name;
    T held, looked;
    // Copied by Look() into lookedAtActivateAllowedWhenHoldingObject and
    // lookedAtInventoryPickupPermitted, in this order.
    bool allowed, permitted;
    int reticle;  // 0 inactive, 1 active, 2 unavailable
    const char* label;
    int number;                // 2: unchanged
    const char* interactHint;  // "(untouched)" when the hints still followed number 2
    // A row with kNoLog skips the log check. It does not claim that the frame logged nothing.
    const char* log;
};

// Each row gets a freshly built fixture, so no layout number, hint text or log message carries
// over from the row before.
class HudTables : public HudTest, public ::testing::WithParamInterface<HudRow> {};

TEST_P(HudTables, FollowTheRow) {
    const HudRow& row = GetParam();
    Start();
    // Set after Start(), whose own frame may store a number. The marker text on the next line then
    // survives only if no hint layout writes the interact hint during the tested frame.
    hud->interaccionNumero = 2;
    interact->setHint("(untouched)");
    Look(row.held, row.looked, row.allowed, row.permitted);
    // Drops the start-up messages, so a warning found below comes from the tested frame.
    log.Clear();
    Frame();
    // Indexed by HudRow::reticle, so the order here must match the numbers given there.
    Sprite* const sprites[] = {inactive, active, unavailable};
    EXPECT_EQ(reticle->sprite.get(), sprites[row.reticle]);
    EXPECT_EQ(label->text, row.label);
    EXPECT_EQ(hud->interaccionNumero, row.number);
    EXPECT_EQ(Shown(interact), row.interactHint);
    if (*row.log) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, row.log)) << ::testing::PrintToString(log.Messages());
    }
}

// Must stay the same text as the marker FollowTheRow writes into the interact hint.
constexpr const char* U = "(untouched)";
constexpr const char* kNoLog = "";
// Rows are grouped by what the hand holds: nothing, a picked-up object, an inventory item.
// EmptyPickup and EmptyInventory both end on number 0, yet the first keeps the marker because its
// number is stored after the hints, while the second stores it before them and shows "take". The
// flags matter too: a held object facing an activatable gives "Lamp", number 3 and "use" when
// allowed, but "Lamp\ntwohands" with number 2 unchanged when forbidden.
INSTANTIATE_TEST_SUITE_P(
    Table, HudTables,
    ::testing::Values(
        HudRow{"EmptyNothing", T::NULL_TYPE, T::NULL_TYPE, true, true, 0, "", 2, U, kNoLog},
        HudRow{"EmptyPutBack", T::NULL_TYPE, T::PUT_BACK, true, true, 0, "", 2, U, kNoLog},
        HudRow{"EmptyStatic", T::NULL_TYPE, T::STATIC, true, true, 1, "Lamp", 2, U, kNoLog},
        HudRow{"EmptyPickup", T::NULL_TYPE, T::PICKUP, true, true, 1, "Lamp", 0, U, kNoLog},
        HudRow{"EmptyActivate", T::NULL_TYPE, T::ACTIVATE, true, true, 1, "Lamp", 3, U, kNoLog},
        HudRow{"EmptyInventory", T::NULL_TYPE, T::INVENTORY, true, true, 1, "Key", 0, "take", kNoLog},
        HudRow{"EmptyInventoryForbidden", T::NULL_TYPE, T::INVENTORY, true, false, 1, "Key", 0, "(off)",
               kNoLog},
        HudRow{"EmptyDock", T::NULL_TYPE, T::DOCK, true, true, 1, "Lamp", 4, "Sit", kNoLog},
        HudRow{"EmptyDrop", T::NULL_TYPE, T::DROP, true, true, 1, "Lamp", 1, U, kNoLog},
        HudRow{"EmptyThrow", T::NULL_TYPE, T::THROW, true, true, 0, "", 2, U,
               "QelDefaultHUD:: Given bad eInteractionType 'THROW'."},
        HudRow{"PickupNothing", T::PICKUP, T::NULL_TYPE, true, true, 0, "", 1, "throw", kNoLog},
        HudRow{"PickupPutBack", T::PICKUP, T::PUT_BACK, true, true, 1, "Vase", 5, "putback", kNoLog},
        HudRow{"PickupStatic", T::PICKUP, T::STATIC, true, true, 1, "Lamp", 2, U, kNoLog},
        HudRow{"PickupPickup", T::PICKUP, T::PICKUP, true, true, 2, "Lamp\nfull", 0, U, kNoLog},
        HudRow{"PickupActivate", T::PICKUP, T::ACTIVATE, true, true, 1, "Lamp", 3, "use", kNoLog},
        HudRow{"PickupActivateForbidden", T::PICKUP, T::ACTIVATE, false, true, 2, "Lamp\ntwohands", 2, U,
               kNoLog},
        HudRow{"PickupInventory", T::PICKUP, T::INVENTORY, true, true, 2, "Lamp\nfull", 0, U, kNoLog},
        HudRow{"PickupDock", T::PICKUP, T::DOCK, true, true, 1, "Lamp", 4, "Sit", kNoLog},
        HudRow{"PickupDrop", T::PICKUP, T::DROP, true, true, 0, "", 2, U, kNoLog},
        HudRow{"ItemNothing", T::INVENTORY, T::NULL_TYPE, true, true, 0, "", 1, "throw", kNoLog},
        HudRow{"ItemPutBack", T::INVENTORY, T::PUT_BACK, true, true, 1, "putback Vase", 5, "throw", kNoLog},
        HudRow{"ItemStatic", T::INVENTORY, T::STATIC, true, true, 1, "Lamp", 1, "throw", kNoLog},
        HudRow{"ItemPickup", T::INVENTORY, T::PICKUP, true, true, 2, "Lamp\nfull", 0, "throw", kNoLog},
        HudRow{"ItemActivate", T::INVENTORY, T::ACTIVATE, true, true, 1, "Lamp", 3, "use", kNoLog},
        HudRow{"ItemActivateForbidden", T::INVENTORY, T::ACTIVATE, false, true, 2, "Lamp\nfull", 3, U,
               kNoLog},
        HudRow{"ItemInventory", T::INVENTORY, T::INVENTORY, true, true, 1, "Key", 0, U, kNoLog},
        HudRow{"ItemDock", T::INVENTORY, T::DOCK, true, true, 1, "Lamp", 4, "Sit", kNoLog},
        HudRow{"ItemThrow", T::INVENTORY, T::THROW, true, true, 0, "", 2, U, kNoLog},
        HudRow{"UnsupportedHand", T::STATIC, T::PICKUP, true, true, 0, "", 2, U,
               "Player is holding object of type 'STATIC' which is not implemented."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HudTest, HintVisibilityFollowsTheNumberFromTheNextFrameOn) {
    Start();
    Look(T::PICKUP, T::NULL_TYPE);
    Frame();  // layout 1 is stored before this frame's hints, but shown from the next
    EXPECT_EQ(Shown(interact), "throw");
    Frame();
    EXPECT_EQ(Shown(interact), "(off)");
    EXPECT_EQ(Shown(drop), "throw");
    // The drop hint's "throw" below is left over from layout 1. The first of the two frames stores
    // number 5 and the second applies its visibility, which is why one frame would not be enough.
    Look(T::PICKUP, T::PUT_BACK);
    Frames(2);  // layout 5 shows all three but writes only the interact hint
    EXPECT_EQ(Shown(interact), "putback");
    EXPECT_EQ(Shown(drop), "throw");
}

TEST_F(HudTest, AfterAPickupAnActivatableFirstOnlyWritesTheInteractHint) {
    Start();
    Look(T::NULL_TYPE, T::PICKUP);
    Frame();
    ASSERT_EQ(hud->interaccionNumero, 0);
    // Written by hand so that the check after the next frame can show that layout 0 did not clear
    // it. The dock step, given the same text through the record, agrees with it.
    undock->setHint("Stand up");
    Look(T::NULL_TYPE, T::ACTIVATE);
    // Replaces the "Lamp" set by Look(), so the interact hint can only get "Lever" from this
    // frame's record. The frame still runs on layout 0 and stores number 3 afterwards.
    data().lookedAtInteractionString = "Lever";
    data().dockedRightNow = true;
    data().currentUndockHint = "Stand up";
    Frame();
    EXPECT_EQ(Shown(interact), "Lever");
    EXPECT_EQ(Shown(undock), "Stand up") << "layout 0 leaves the undock hint to the dock step";
    EXPECT_EQ(hud->interaccionNumero, 3);
    data().dockedRightNow = false;
    Frame();
    EXPECT_EQ(Shown(undock), "(off)") << "layout 3 writes it, then the dock step empties it";
}

TEST_F(HudTest, WithoutControlHintsTheReticleAndLabelStillWork) {
    // Set before Start(). With hints enabled the same look would put "Sit" in the interact hint,
    // as the EmptyDock row shows, so "(off)" below is the effect of this switch.
    hud->controlHintUIEnabled = false;
    Start();
    Look(T::NULL_TYPE, T::DOCK);
    Frame();
    EXPECT_EQ(reticle->sprite.get(), active);
    EXPECT_EQ(label->text, "Lamp");
    EXPECT_EQ(Shown(interact), "(off)");
    EXPECT_EQ(Shown(drop), "(off)");
    EXPECT_EQ(Shown(undock), "(off)");
}

TEST_F(HudTest, ASuspendedStateHidesEverythingUntilFreePlayReturns) {
    Start();
    Look(T::PICKUP, T::NULL_TYPE);  // layout 1: the throw hint
    Frames(2);
    ASSERT_EQ(Shown(drop), "throw");
    hud->InteractionStateChangeTo(eInteractionState::SUSPENDED);
    Frame();
    EXPECT_TRUE(hud->manuallyHidingInterface);
    EXPECT_EQ(Shown(drop), "(off)");
    EXPECT_FALSE(reticle->enabled());
    EXPECT_FALSE(label->enabled());
    // Coming back restores what the current layout shows, not every part: layout 1 brings the drop
    // hint back and leaves the interact hint off.
    hud->InteractionStateChangeTo(eInteractionState::FREE);
    Frame();
    EXPECT_EQ(Shown(drop), "throw");
    EXPECT_EQ(Shown(interact), "(off)");
    EXPECT_TRUE(reticle->enabled());
}

TEST_F(HudTest, ADockMoveHidesTheInterface) {
    Start();
    Look(T::NULL_TYPE, T::DOCK);
    Frame();
    // The record's flag alone hides the interface here, with no call to InteractionStateChangeTo.
    // The frame before had the reticle on a dock, so there was something to hide.
    data().dockTransitionHappeningRightNow = true;
    Frame();
    EXPECT_EQ(Shown(interact), "(off)");
    EXPECT_FALSE(reticle->enabled());
}

TEST_F(HudTest, TheLabelGrowsInAndShrinksAway) {
    // Starting from zero makes the first step measurable: 24 / 60 = 0.4 of the full 1.2, so the
    // scale is 0.48 after one frame. The largest scale is still 1.2 although the label begins at
    // zero.
    label->transform()->SetLocalScale(Vec3(0.0f));
    Start();
    EXPECT_EQ(hud->interactionLabelLargestScale, Vec3(1.2f));
    Look(T::NULL_TYPE, T::STATIC);
    Frame();
    const float first = label->transform()->localScale().x;
    EXPECT_NEAR(first, 1.2f * 0.4f, 1e-4f);  // 24 per second, one frame of 1/60 s
    Frames(30);
    EXPECT_NEAR(label->transform()->localScale().x, 1.2f, 1e-3f);
    Look(T::NULL_TYPE, T::NULL_TYPE);
    Frames(30);
    EXPECT_NEAR(label->transform()->localScale().x, 0.0f, 1e-3f);
}

TEST_F(HudTest, TheCrouchButtonMovesToEitherEdgeFacingInwards) {
    Start();
    hud->MoveCrouch(true);
    // Both anchors sit on one point, the middle of the screen edge (x 0 on the left, 1 on the
    // right), so anchoredPosition is an offset from that edge. The half turn about y mirrors the
    // button on the left side.
    EXPECT_EQ(crouch->anchorMin, Vec2(0.0f, 0.5f));
    EXPECT_EQ(crouch->anchorMax, Vec2(0.0f, 0.5f));
    EXPECT_EQ(crouch->pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(crouch->anchoredPosition, Vec2(100, 20));
    EXPECT_NEAR(crouch->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    hud->MoveCrouch(false);
    EXPECT_EQ(crouch->anchorMin, Vec2(1.0f, 0.5f));
    EXPECT_EQ(crouch->anchoredPosition, Vec2(-100, 30));
    EXPECT_NEAR(crouch->transform()->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(HudTest, AHiddenHintKeepsItsTextUntilShownAgain) {
    Start();
    interact->setHint("take");
    interact->setHintVisibility(false);
    // Visibility and text are separate conditions. Setting a text on a hidden hint stores it
    // without switching the label on, while an empty text on a visible hint switches off both
    // label and icons.
    interact->setHint("use");
    EXPECT_FALSE(interact->hintText->enabled());
    EXPECT_EQ(interact->hintText->text, "use");
    interact->setHintVisibility(true);
    EXPECT_EQ(Shown(interact), "use");
    interact->setHint("");
    EXPECT_FALSE(interact->hintText->enabled());
    EXPECT_FALSE(interact->myIcons->enabled());
}

TEST_F(HudTest, StartUpTurnsTheCanvasOffAndFadesWhateverTheNotificationSays) {
    note->text = "Welcome";
    note->color = Color(1, 0.5f, 0, 1);
    Start();
    EXPECT_FALSE(root->GetComponent<Canvas>()->enabled()) << "the game controller turns it on";
    // The fade target keeps the label's red, green and blue and drops alpha to 0, so the text
    // fades out without changing hue.
    EXPECT_EQ(hud->notificationFadeColor, Color(1, 0.5f, 0, 0));
    // At 60 frames a second this is two seconds: more than half faded, text still there. After one
    // more second the text is cleared and the original colour is back at full alpha, ready for the
    // next notification.
    Frames(120);
    EXPECT_EQ(note->text, "Welcome");
    EXPECT_LT(note->color.a, 0.5f);
    Frames(60);
    EXPECT_EQ(note->text, "");
    EXPECT_EQ(note->color, Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(hud->fadingNotificationText);
}

TEST_F(HudTest, StartUpReportsDisabledSectionsAndMissingParts) {
    hud->HUDEnabled = false;
    Destroy(note->gameObject());
    hud->unDockHint = nullptr;
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "QelDefaultHUD:: HUD is disabled, but one or more other UI sections "
                             "is enabled. HUD setting will disable all HUD elements regardless of "
                             "individual setting."));
    // ElementsAre with one matcher accepts exactly one error, so the missing notification label
    // and the missing undock hint must be reported together in a single message.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::ElementsAre(::testing::HasSubstr("is missing UI hints or UI components")));
    Look(T::NULL_TYPE, T::DOCK);
    Frame();
    EXPECT_FALSE(reticle->enabled()) << "a disabled HUD stays hidden";
    EXPECT_EQ(Shown(interact), "(off)");
}

TEST_F(HudTest, AHintWithoutItsTextChildIsReported) {
    // Created outside the inactive root, so the check for the child runs as soon as the component
    // is added and no frame is needed.
    GameObject::Create("BareHint")->AddComponent<UIHint>();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             ":: Cannot find child object 'HintText'(Text). Did you remove or rename it?"));
}

TEST_F(HudTest, ASecondHudRemovesItself) {
    Start();
    // Ref turns false once its object is destroyed, which lets the test see the removal after the
    // next frame. The first HUD has to be started before this, or it would not yet be the instance
    // that stays.
    Ref<GameObject> second = GameObject::Create("HUD2");
    second->AddComponent<DefaultHUD>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, " deleting second one (called 'HUD2')."));
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(OrvHud::Instance(), hud);
}

}  // namespace

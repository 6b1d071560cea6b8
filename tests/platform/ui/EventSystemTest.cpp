// The event system with injected pointers: clicks, drags and their deltas, which
// canvas gets the pointer, canvas groups, hovering, selection and keys, and the
// frame loop feeding it from platform::Input.
#include "UiTestSupport.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/NavigationPage.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Writes down every pointer event it gets, as "<object>:<event>".
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // Points at the fixture's list, which several recorders share so that the order of events
    // across objects can be read from it. It must be set before the first pointer event, as Note
    // uses it without a check.
    std::vector<std::string>* journal = nullptr;
    void Note(const char* what) { journal->push_back(objectName() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// Notes the movement of each drag step and counts starts and ends, so a test can see that a drag
// was ended once and not left open.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<Vec2> deltas;
    int begun = 0, ended = 0;
    void OnBeginDrag(PointerEventData&) override { ++begun; }
    void OnDrag(PointerEventData& e) override { deltas.push_back(e.delta); }
    void OnEndDrag(PointerEventData&) override { ++ended; }
};

// Counts calls made through scene events.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};

}  // namespace

// Gives the scene data the name "Count" to bind a button's onClick to.
VELMOOR_COMPONENT(ClickCounter, Behaviour) {
    type.Operation("Count", &ClickCounter::Count);
}

namespace {

class EventSystemTest : public velmoor_test::UiTest {
protected:
    EventSystemTest() { canvas = MakeCanvas("Canvas"); }

    // Puts a Button on a new image and has it write its name to the clicked list. The name is
    // captured by value, as the listener lives on after this call returns.
    Button* MakeButton(const std::string& name, Component* parent, Vec2 at, Vec2 size = {100, 50}) {
        Image* image = MakeImage(name, parent, at, size);
        auto* b = image->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicked.push_back(name); });
        return b;
    }
    // Hands over the journal straight after adding the component, before any pointer event can
    // reach it.
    Recorder* Record(Component* c) {
        auto* r = c->gameObject()->AddComponent<Recorder>();
        r->journal = &journal;
        return r;
    }

    Canvas* canvas;
    // Names of the buttons in the order of their clicks, whether these came from a pointer or from
    // a key.
    std::vector<std::string> clicked;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpOnTheSameButton) {
    // A at (590..690, 335..385), B to its right; (100, 100) is empty screen.
    const Vec2 a(640, 360), b(840, 360), empty(100, 100);
    struct Case {
        const char* what;
        std::vector<std::pair<PointerEvent::Kind, Vec2>> events;
        std::vector<std::string> clicks;
        // -1 is the left mouse button and the default; the rows below also use -2 for the right
        // button and 3 for a finger. Fingers click like the left button, the right button does
        // not.
        int pointerId = -1;
    };
    using K = PointerEvent::Kind;
    // What counts is where the press began and where it ended, not the way between. Leaving A and
    // coming back still clicks, while an up on A clicks nothing if the down was elsewhere.
    const Case cases[] = {
        {"down and up on A", {{K::Down, a}, {K::Up, a}}, {"A"}},
        {"down on A, up on B", {{K::Down, a}, {K::Up, b}}, {}},
        {"down on A, up off it", {{K::Down, a}, {K::Move, empty}, {K::Up, empty}}, {}},
        {"down on A, out and back, up on A",
         {{K::Down, a}, {K::Move, empty}, {K::Move, a}, {K::Up, a}},
         {"A"}},
        {"down on nothing, up on A", {{K::Down, empty}, {K::Move, a}, {K::Up, a}}, {}},
        {"a touch on B", {{K::Down, b}, {K::Up, b}}, {"B"}, 3},
        {"the right mouse button on A", {{K::Down, a}, {K::Up, a}}, {}, -2},
    };
    // The buttons are built once and serve all the rows. That works because each row ends with an
    // up, so no press is carried into the next one.
    MakeButton("A", canvas, {0, 0});
    MakeButton("B", canvas, {200, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicked.clear();
        for (const auto& [kind, at] : c.events) Pointer(kind, at, c.pointerId);
        EXPECT_EQ(clicked, c.clicks);
    }
}

TEST_F(EventSystemTest, PointerEventsFromInputReachSceneButtonsThroughTheFrameLoop) {
    UseTempContent();
    content->Write("scenes/Menu.json", R"({"name": "Menu", "objects": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Counter", "components": [{"type": "ClickCounter"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}},
                                          {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                                                              "referenceResolution": [640, 360]}}],
         "children": [
            {"name": "Play", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                     "anchoredPosition": [10, 10], "sizeDelta": [100, 40]}},
                {"type": "Image", "fields": {"color": "#336699"}},
                {"type": "Button", "fields": {"onClick": [{"target": "Counter", "call": "Count"}]}}]}]}]})");
    ASSERT_EQ(SceneManager::LoadSceneNow("Menu"), "");
    auto* counter = GameObject::Find("Counter")->GetComponent<ClickCounter>();
    // The button covers 20..220 x 20..100 pixels at a scale of 2.
    engine->input().PushPointerEvent({PointerEvent::Kind::Move, -1, {30, 30}, {}});
    // Pushed events wait in the input until a frame runs, so the move and the down are both
    // handled by the Frames call below.
    engine->input().PushPointerEvent({PointerEvent::Kind::Down, -1, {30, 30}, {}});
    Frames(1);
    EXPECT_EQ(counter->clicks, 0);
    // The pointer has travelled 180 pixels sideways, well past a drag's start, but is still on the
    // button. Nothing here handles drags, so the press stays a click.
    engine->input().PushPointerEvent({PointerEvent::Kind::Up, -1, {210, 90}, {}});
    Frames(1);
    EXPECT_EQ(counter->clicks, 1);
    // Down and up arrive in the same frame and must both be handled, in order. The press at x 215
    // is inside the right edge at 220, the lift at 230 is outside, so there is no click.
    engine->input().PushPointerEvent({PointerEvent::Kind::Down, 0, {215, 30}, {}});
    engine->input().PushPointerEvent({PointerEvent::Kind::Up, 0, {230, 30}, {}});  // lifted off the edge
    Frames(1);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndReportTheMovementOfEachStep) {
    // The zone covers 340..940 by 160..560, so the first drag stays well inside it.
    auto* zone =
        MakeImage("LookZone", canvas, {0, 0}, {600, 400})->gameObject()->AddComponent<DragRecorder>();
    Down({640, 360});
    Move({645, 360});  // 5 pixels: still a press
    EXPECT_EQ(zone->begun, 0);
    // The drag begins here, but its first step reports the movement since the last event, 652 -
    // 645 = 7, and not the full 12 from the press. The 5 pixels made before the start are not
    // delivered.
    Move({652, 360});  // 12 pixels from the press
    Move({660, 354});
    // The lift itself moved one pixel, and that last step is reported as (1, 0) before the drag
    // ends.
    Up({661, 354});
    EXPECT_EQ(zone->begun, 1);
    EXPECT_THAT(zone->deltas, ElementsAre(Vec2(7, 0), Vec2(8, -6), Vec2(1, 0)));
    EXPECT_EQ(zone->ended, 1);

    // Dragging off the zone keeps feeding it until the finger lifts.
    zone->deltas.clear();
    Down({640, 360}, 1);
    Move({640, 380}, 1);
    Move({100, 700}, 1);
    Up({100, 700}, 1);
    // From (640, 380) to (100, 700) is (-540, 320), although the end point lies outside the zone.
    // The lift happens at the same spot, so it adds no third step.
    EXPECT_THAT(zone->deltas, ElementsAre(Vec2(0, 20), Vec2(-540, 320)));
    EXPECT_EQ(zone->ended, 2);

    // An event system switched off mid-drag ends the drag rather than leave it hanging.
    Down({640, 360}, 1);
    // 40 pixels are enough to start the drag. No up is sent after this, so the third end can only
    // come from switching the event system off.
    Move({640, 400}, 1);
    events->SetEnabled(false);
    EXPECT_EQ(zone->ended, 3);
}

// The button has no drag handler of its own, so the drag goes to the panel above it. From then on
// the press belongs to the panel and can no longer become a click.
TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheClickOfTheButtonItStartedOn) {
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {600, 400});
    auto* drag = panel->gameObject()->AddComponent<DragRecorder>();
    Button* button = MakeButton("Item", panel, {0, 0});
    Record(button);
    Down({640, 360});
    // The button ends at y 385, so at 390 the pointer has left it, and 30 pixels of travel start
    // the drag. This gives the "exit" followed by the "up", which comes before the finger has
    // really lifted.
    Move({640, 390});
    // The way back over the button brings the last "enter", but neither a second "up" nor a
    // "click".
    Up({640, 360});  // back on the button, but the drag owned the press
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(drag->begun, 1);
    // Leaving the button, then the drag taking the press away from it.
    EXPECT_THAT(journal, ElementsAre("Item:enter", "Item:down", "Item:exit", "Item:up", "Item:enter"));
}

TEST_F(EventSystemTest, TheCanvasHighestInTheOrderGetsThePointer) {
    // Both buttons fill the whole screen, so the canvases' sorting order alone decides which of
    // them gets the click.
    Canvas* hud = MakeCanvas("Hud", 0);
    Canvas* menu = MakeCanvas("Menu", 10);
    MakeButton("HudButton", hud, {0, 0}, {1280, 720});
    MakeButton("MenuButton", menu, {0, 0}, {1280, 720});
    Click({640, 360});
    // Changed between two clicks, without rebuilding anything: the next click has to use the new
    // order.
    hud->sortingOrder = 20;
    Click({640, 360});
    hud->sortingOrder = 10;  // a tie: the newer canvas is on top
    Click({640, 360});
    EXPECT_THAT(clicked, ElementsAre("MenuButton", "HudButton", "MenuButton"));
    EXPECT_EQ(events->Raycast({640, 360})->name(), "MenuButton");
    // Both screen-filling buttons lie under the point, and the covered one is listed too, while
    // Raycast gives just the topmost.
    EXPECT_EQ(events->RaycastAll({640, 360}).size(), 2u);
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhatBlocksAndWhatReacts) {
    MakeButton("HudButton", canvas, {0, 0});
    Canvas* overlay = MakeCanvas("Overlay", 5);
    Image* black = MakeImage("FadeBackBlack", overlay, {0, 0}, {1280, 720});
    black->color = Color::black();
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;  // faded out, yet still in the way until it stops blocking

    struct Case {
        const char* what;
        // The overlay stops a click when its image is a raycast target and no enabled group above
        // it says otherwise. In the third row blocksRaycasts is false, but the group is switched
        // off, so its setting is not asked and the image blocks again.
        bool blocks, groupEnabled, raycastTarget;
        bool reachesButton;
    } cases[] = {
        {"a transparent overlay that blocks", true, true, true, false},
        {"an overlay that lets touches through", false, true, true, true},
        {"a disabled group counts for nothing", false, false, true, false},
        {"an image that is no raycast target", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicked.clear();
        // All three switches are set in each round, so no row depends on the one before it.
        group->blocksRaycasts = c.blocks;
        group->SetEnabled(c.groupEnabled);
        black->raycastTarget = c.raycastTarget;
        Click({640, 360});
        EXPECT_EQ(clicked.size(), c.reachesButton ? 1u : 0u);
    }
}

// Blocking and reacting are separate settings. With interactable off the dialog still catches the
// pointer, so the click reaches neither Ok, which is disabled, nor the button behind it.
TEST_F(EventSystemTest, AGroupThatIsNotInteractableStillBlocksButItsButtonsIgnoreThePointer) {
    Canvas* dialog = MakeCanvas("Dialog", 1);
    MakeButton("Behind", canvas, {0, 0});
    Button* ok = MakeButton("Ok", dialog, {0, 0});
    auto* group = dialog->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click({640, 360});
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(ok->currentSelectionState(), Selectable::SelectionState::Disabled);
    // Written directly to the field, and the very next click must already get through to Ok.
    group->interactable = true;
    Click({640, 360});
    EXPECT_THAT(clicked, ElementsAre("Ok"));
}

TEST_F(EventSystemTest, HoveringEntersAndExitsObjectsButNotTheirCommonParents) {
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {600, 400});
    Record(panel);
    Record(MakeImage("Left", panel, {-150, 0}, {200, 100}));
    Record(MakeImage("Right", panel, {150, 0}, {200, 100}));
    // Left covers x 390..590 and Right 690..890, both inside the panel. Entering Left also enters
    // the panel, with the inner object told first.
    Move({490, 360});
    // Going from Left to Right changes just the two images. The panel is a parent of both, so it
    // gets neither an exit nor an enter.
    Move({790, 360});
    Move({640, 500});  // on the panel only
    Move({10, 10});    // off everything
    EXPECT_THAT(journal, ElementsAre("Left:enter", "Panel:enter", "Left:exit", "Right:enter", "Right:exit",
                                     "Panel:exit"));
    journal.clear();
    Down({790, 360}, 4);  // a finger enters as it lands and leaves as it lifts
    Up({790, 360}, 4);
    EXPECT_THAT(journal, ElementsAre("Right:enter", "Panel:enter", "Right:down", "Right:up", "Right:click",
                                     "Right:exit", "Panel:exit"));
    // Once the finger has lifted it is over nothing, even though its last position was on Right.
    EXPECT_FALSE(events->IsPointerOverGameObject(4));
}

TEST_F(EventSystemTest, APressedButtonIsSelectedAndReturnAndTheArrowsDriveTheSelection) {
    Button* left = MakeButton("Left", canvas, {-200, 0});
    Button* right = MakeButton("Right", canvas, {200, 0});
    // A decoy up in the corner at (1140, 660): it is also to the right of Left, but the arrow has
    // to choose the nearer button on the same row.
    MakeButton("Far", canvas, {500, 300});
    Click({440, 360});
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
    EXPECT_EQ(left->currentSelectionState(), Selectable::SelectionState::Selected);

    // Return presses the selected button without any pointer, which is the second "Left" in the
    // list. The arrow after it moves the selection and clicks nothing.
    Key(KeyCode::Return);
    Key(KeyCode::RightArrow);
    EXPECT_THAT(clicked, ElementsAre("Left", "Left"));  // the click, then the submit
    EXPECT_EQ(events->currentSelectedGameObject(), right->gameObject());

    Click({100, 100});  // pressing nothing drops the selection
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(left->currentSelectionState(), Selectable::SelectionState::Normal);
}

// The object goes away between down and up. The press has to be forgotten then, or the button
// would come back looking pressed or click on an up that it did not see.
TEST_F(EventSystemTest, AButtonSwitchedOffMidPressNeitherClicksNorStaysPressed) {
    Button* button = MakeButton("Door", canvas, {0, 0});
    Down({640, 360});
    button->gameObject()->SetActive(false);
    Up({640, 360});
    EXPECT_TRUE(clicked.empty());
    button->gameObject()->SetActive(true);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    // A full click afterwards shows that the lost press left nothing behind that would block the
    // next one.
    Click({640, 360});
    EXPECT_THAT(clicked, ElementsAre("Door"));
}

// Two pages on one canvas: a list, and a dialog with its own Back button that opens
// over it and covers it.
class NavigationPageTest : public EventSystemTest {
protected:
    // The dialog is made after the list on the same canvas, so it lies on top, and its
    // screen-filling image covers the list. It starts switched off, so the tests open it by
    // activating its object. Back gets two listeners: the one from MakeButton writes down the
    // click, the one added here closes the dialog.
    NavigationPageTest() {
        list = MakeRect("List", canvas, {0, 0}, {1280, 720})->gameObject()->AddComponent<NavigationPage>();
        top = MakeButton("Top", list, {0, 100});
        middle = MakeButton("Middle", list, {0, 0});
        dialog =
            MakeImage("Dialog", canvas, {0, 0}, {1280, 720})->gameObject()->AddComponent<NavigationPage>();
        back = MakeButton("Back", dialog, {0, -200});
        dialog->cancelButton = back;
        back->onClick.AddListener([this] { dialog->gameObject()->SetActive(false); });
        dialog->gameObject()->SetActive(false);
    }
    // Gives an empty string when nothing is selected, so a comparison needs no null check of its
    // own.
    std::string Selected() const {
        const GameObject* go = events->currentSelectedGameObject();
        return go ? go->name() : "";
    }

    NavigationPage* list;
    NavigationPage* dialog;
    Button *top, *middle, *back;
};

TEST_F(NavigationPageTest, WithKeysAnOpeningPageTakesTheSelectionAndCancelPressesItsBackButton) {
    // The page takes the selection in a frame, not at the moment it becomes active; the same holds
    // for the dialog below. Top is at y 100 and Middle at 0, so Top is the page's highest control.
    Frames(1);
    EXPECT_EQ(Selected(), "Top") << "the page's topmost control";
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Middle");

    dialog->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Selected(), "Back");
    // Back lies at y -200, below both buttons of the list, so by position alone Middle would be
    // next upwards. It is left out because the dialog covers it.
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Selected(), "Back") << "the covered list is no neighbour";

    // The cancel key goes through the page's cancelButton, so it runs the same listeners as a real
    // press: the click is written down and the dialog closes.
    Key(KeyCode::Backspace);
    EXPECT_THAT(clicked, ElementsAre("Back"));
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    // The list gets the selection back in the frame after the dialog has closed, at Middle and not
    // at its topmost control.
    Frames(1);
    EXPECT_EQ(Selected(), "Middle") << "back where the list was left";
}

TEST_F(NavigationPageTest, WithThePointerAPageWaitsForTheFirstPressToSelect) {
    // A mouse movement is what tells the pages that a pointer is in use. Without it, as in the
    // test above, the opening page would select its first control by itself.
    engine->input().PushPointerEvent({PointerEvent::Kind::Move, -1, {20, 20}, {}});
    Frames(1);
    EXPECT_EQ(Selected(), "") << "a mouse player gets no highlight he did not ask for";
    dialog->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Selected(), "");
    // Nothing selected: the first press selects the page's start and does no more.
    Key(KeyCode::Return);
    EXPECT_EQ(Selected(), "Back");
    EXPECT_TRUE(clicked.empty());
    // The second Return finds Back selected and submits it, so the list holds one click although
    // the key was pressed twice.
    Key(KeyCode::Return);
    EXPECT_THAT(clicked, ElementsAre("Back"));
}

}  // namespace

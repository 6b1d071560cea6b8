// Menu buttons under a pointer: a button clicks only when released while
// highlighted, sliding onto another button of the group moves the highlight with
// one select sound, a disabled button stays grey whatever comes, and a toggle
// alternates its two events and pictures.
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestSupport.h"
#include "ui/MenuToggle.h"
#include "ui/OrvTextButton.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using orvane::MenuToggle;
using orvane::OrvMenuButton;
using orvane::OrvTextButton;

namespace {

// Sends pointer events through the EventSystem to real menu buttons and checks their highlight,
// colours, sounds and events. AddButton() builds buttons under a switched-off group and Open()
// switches it on, so anything a button needs when it wakes must be set in between. Positions are
// pixels from the screen's middle, with At() turning them into screen coordinates. Button clicks
// are collected by name in one list, and sounds are counted from what the audio backend recorded.
constexpr int kMouse = -1;
// Touch tests need an id of their own because a finger has no move before it goes down: the press
// itself must highlight the button.
constexpr int kFinger = 0;

class MenuButtonTest : public velmoor_test::EngineTest {
protected:
    MenuButtonTest() {
        // At() takes 640, 360 as the middle of the screen, which holds only at this size.
        Screen::Set(1280, 720);
        engine->AddSystem(std::make_unique<UiSystem>());
        record = engine
                     ->AddSystem(std::make_unique<Audio>(std::make_unique<RecordingAudioBackend>(),
                                                         SoundLibrary::LoadContent()))
                     ->recording();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        // Built switched off, so every button wakes with all its siblings there, as
        // in a loaded scene.
        group = GameObject::Create("Buttons", canvas->transform());
        group->AddComponent<RectTransform>();
        group->SetActive(false);
    }

    // A button of the group with its label and toggle icon, centred `x` pixels
    // right of the screen's middle.
    template <class B>
    B* AddButton(const std::string& name, float x) {
        GameObject* go = GameObject::Create(name, group->transform());
        auto* rect = go->AddComponent<RectTransform>();
        // A button at x covers x - 100 to x + 100. Buttons at -150 and 150 therefore leave a gap
        // from -50 to 50, and a pointer at 400 is clear of a button at 0.
        rect->sizeDelta = {200.0f, 60.0f};
        rect->SetAnchoredPosition({x, 0.0f});
        go->AddComponent<Image>();
        // The label and the icon let rays through, so the pointer hits the button's own image
        // instead of a child lying on top of it.
        GameObject::Create("Label", go->transform())->AddComponent<Text>()->raycastTarget = false;
        GameObject::Create("ToggleIcon", go->transform())->AddComponent<Image>()->raycastTarget = false;
        B* button = go->AddComponent<B>();
        // The name is captured by copy because the listener runs long after this call has
        // returned.
        button->OnClickEvent.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    void Open() { group->SetActive(true); }

    static Vec2 At(float x) { return {640.0f + x, 360.0f}; }
    void Pointer(PointerEvent::Kind kind, Vec2 at, int id = kMouse) {
        EventSystem::current()->ProcessPointerEvent({kind, id, at, {}});
    }
    void Move(Vec2 at) { Pointer(PointerEvent::Kind::Move, at); }
    void Down(Vec2 at, int id = kMouse) { Pointer(PointerEvent::Kind::Down, at, id); }
    void Up(Vec2 at, int id = kMouse) { Pointer(PointerEvent::Kind::Up, at, id); }

    int Plays(const char* clip) const {
        int n = 0;
        // Matches part of the clip's name and counts every play since the fixture was built.
        // Nothing clears the record, so tests compare running totals, not sounds per step.
        for (const AudioEvent& e : record->Events(AudioEvent::Kind::Play))
            n += e.clip.find(clip) != std::string::npos;
        return n;
    }
    int Selects() const { return Plays("defaultMenuSelect"); }
    int Clicks() const { return Plays("defaultMenuClick"); }

    RecordingAudioBackend* record = nullptr;
    GameObject* group = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(MenuButtonTest, SlidingOntoASecondButtonMovesTheHighlightWithOneSelectSound) {
    OrvTextButton* first = AddButton<OrvTextButton>("First", -150.0f);
    OrvTextButton* second = AddButton<OrvTextButton>("Second", 150.0f);
    Open();
    // The list includes the button itself: two buttons in the group give a size of 2.
    EXPECT_EQ(first->allSiblingButtons.size(), 2u);
    Move(At(-150.0f));
    ASSERT_TRUE(first->highlighted);
    EXPECT_EQ(first->myImage->color, first->highlightColor);
    EXPECT_EQ(first->myText->color, first->highlightColor) << "the label takes the image's colour";
    EXPECT_EQ(Selects(), 1);

    // One move leaves the first button and enters the second. The total goes from 1 to 2, so
    // losing the highlight makes no sound.
    Move(At(150.0f));
    EXPECT_FALSE(first->highlighted);
    EXPECT_EQ(first->myImage->color, first->regularColor);
    EXPECT_EQ(first->myText->color, first->regularColor);
    EXPECT_TRUE(second->highlighted);
    EXPECT_EQ(Selects(), 2) << "one select sound, for the second button";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuButtonTest, OnlyAReleaseOnTheHighlightedButtonClicksIt) {
    OrvMenuButton* button = AddButton<OrvMenuButton>("Button", 0.0f);
    Open();
    // Down on the button, off it, and up: it lost its highlight on the way out.
    Down(At(0.0f), kFinger);
    ASSERT_TRUE(button->highlighted) << "a touch highlights where it goes down";
    // The finger is still down as it slides off. Losing the highlight here is what makes the later
    // release count for nothing.
    Pointer(PointerEvent::Kind::Move, At(400.0f), kFinger);
    EXPECT_FALSE(button->highlighted);
    EXPECT_EQ(button->myImage->color, button->regularColor);
    Up(At(400.0f), kFinger);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Clicks(), 0);

    // Down and up on it: one click, with its sound.
    Down(At(0.0f), kFinger);
    Up(At(0.0f), kFinger);
    EXPECT_THAT(clicks, ::testing::ElementsAre("Button"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(MenuButtonTest, ADisabledButtonStaysGreyWhateverThePointerOrCodeDoes) {
    OrvTextButton* button = AddButton<OrvTextButton>("Button", 0.0f);
    Open();
    // Highlighted first, so that disabling has a highlight to take away.
    button->ForceHighlight();
    button->disableButton();
    EXPECT_FALSE(button->highlighted);
    EXPECT_FALSE(button->interactable);
    // The forced highlight above may already have played a sound, so the check below compares with
    // this total instead of with zero.
    const int selects = Selects();

    // Tries each way to a highlight or click in turn: hovering, highlighting by code, pressing and
    // releasing.
    Move(At(0.0f));
    button->ForceHighlight();
    Down(At(0.0f));
    Up(At(0.0f));
    EXPECT_FALSE(button->highlighted);
    EXPECT_EQ(button->myImage->color, button->disabledColor);
    EXPECT_EQ(button->myText->color, button->disabledColor);
    EXPECT_EQ(Selects(), selects);
    EXPECT_TRUE(clicks.empty());

    // Enabling gives back the regular colour, not the highlight, although the pointer still rests
    // on the button. It has to be highlighted anew.
    button->setButtonInteractionState(true);
    EXPECT_EQ(button->myImage->color, button->regularColor);
    button->ForceHighlight();
    EXPECT_TRUE(button->highlighted);
}

TEST_F(MenuButtonTest, AToggleClickedTwiceFiresOnThenOffAndEndsOnTheOffPicture) {
    MenuToggle* toggle = AddButton<MenuToggle>("Toggle", 0.0f);
    // Both pictures are assigned before Open(), so the toggle has them when it wakes.
    toggle->toggleOnImage = AssetDatabase::Load<Sprite>("sprites/MenuToggleOn");
    toggle->toggleOffImage = AssetDatabase::Load<Sprite>("sprites/MenuToggleOff");
    std::vector<std::string> fired;
    toggle->ToggleOnEvent.AddListener([&] { fired.push_back("on"); });
    toggle->ToggleOffEvent.AddListener([&] { fired.push_back("off"); });
    Open();

    Move(At(0.0f));
    Down(At(0.0f));
    Up(At(0.0f));
    EXPECT_TRUE(toggle->toggledOn);
    EXPECT_EQ(toggle->myIcon->sprite.get(), toggle->toggleOnImage.get());
    // No new move is needed: the pointer has not left, and the highlight survives the first click.
    // A toggle that lost it on release would ignore this press.
    Down(At(0.0f));
    Up(At(0.0f));
    EXPECT_THAT(fired, ::testing::ElementsAre("on", "off"));
    EXPECT_FALSE(toggle->toggledOn);
    EXPECT_EQ(toggle->myIcon->sprite.get(), toggle->toggleOffImage.get());
    EXPECT_EQ(Clicks(), 2);
    EXPECT_TRUE(clicks.empty()) << "a toggle fires its own events, not the click event";

    // Sets the state and the picture together but leaves the fired list at two entries, so code
    // can show a stored setting without setting off its listeners.
    toggle->ForceToggleState(true);
    EXPECT_TRUE(toggle->toggledOn);
    EXPECT_EQ(toggle->myIcon->sprite.get(), toggle->toggleOnImage.get());
    EXPECT_EQ(fired.size(), 2u) << "forcing a state fires nothing";
}

TEST_F(MenuButtonTest, AButtonWithoutItsPartsSaysWhatIsMissing) {
    GameObject* bare = GameObject::Create("Bare", group->transform());
    bare->AddComponent<RectTransform>();
    bare->AddComponent<MenuToggle>();
    GameObject* plain = GameObject::Create("Plain", group->transform());
    plain->AddComponent<RectTransform>();
    plain->AddComponent<OrvTextButton>();
    // The parts are looked for when the group is switched on, so the errors appear only now. The
    // bare toggle lacks both its image and its icon, the plain button its label.
    Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             ":: Missing Image child component. Did you remove this from a menu button?"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, ":: Cannot find child object 'ToggleIcon'(Image). Did you remove or rename it?"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             ":: Missing Text child component. Did you remove this from a text button?"));
    // They go on without them.
    plain->GetComponent<OrvTextButton>()->ForceHighlight();
    bare->GetComponent<MenuToggle>()->ForceToggleState(true);
}

}  // namespace

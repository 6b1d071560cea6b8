/*
 * Turns pointer, selection and submit events into one flag, highlighted, and a matching image
 * colour. Entering or selecting a button goes through executeSelect, which clears the group before
 * lighting this one; release and submit go through executeClick, which fires OnClickEvent only
 * while the flag is set. Awake has to run first, as it finds the image, the audio source and the
 * group the other methods work on.
 */
#include "ui/OrvMenuButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/DataError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"

namespace orvane {

using platform::AssetDatabase;
using platform::AudioClip;

namespace {
// A clip that fails to load with a DataError becomes nullptr, which PlayClip skips, so a missing
// sound file costs the sound and not the button.
AudioClip* DefaultClip(const char* path) {
    try {
        return AssetDatabase::Load<AudioClip>(path);
    } catch (const platform::DataError& e) {
        platform::Debug::LogError(std::string("OrvMenuButton:: ") + e.what() +
                                  "; the button plays no sound.");
        return nullptr;
    }
}
}  // namespace

void OrvMenuButton::Awake() {
    Selectable::Awake();
    myImage = GetComponent<platform::Image>();
    if (!myImage)
        platform::Debug::LogError(
            ":: Missing Image child component. Did you remove this from a menu button?");
    if (playSounds) {
        // A source set in the scene wins, then one already on the object, and only then is a new
        // one added. With playSounds off none of this runs, and no default clip is loaded.
        if (!myAudio) myAudio = GetComponent<platform::AudioSource>();
        if (!myAudio) myAudio = gameObject()->AddComponent<platform::AudioSource>();
        myAudio->loop = false;
        myAudio->playOnAwake = false;
        if (!buttonSelect) buttonSelect = DefaultClip(kDefaultSelectClip);
        if (!buttonClick) buttonClick = DefaultClip(kDefaultClickClip);
    }
    allSiblingButtons.clear();
    // The group is a snapshot: a button added under the parent later is not in it. A button
    // without a parent forms a group of its own.
    if (platform::Transform* parent = transform()->parent())
        for (OrvMenuButton* b : parent->gameObject()->GetComponentsInChildren<OrvMenuButton>(true))
            allSiblingButtons.emplace_back(b);
    else
        allSiblingButtons.emplace_back(this);
    // Switches off the Selectable's built-in state visuals, which would otherwise compete with the
    // colours set by Paint.
    transition = Transition::None;
}

void OrvMenuButton::OnPointerUp(platform::PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    executeClick();
}

void OrvMenuButton::OnPointerEnter(platform::PointerEventData& eventData) {
    Selectable::OnPointerEnter(eventData);
    if (IsInteractable()) executeSelect();
}

void OrvMenuButton::OnPointerExit(platform::PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    // A disabled button returns here, since painting the resting colour would wipe out its
    // disabled colour.
    if (!IsInteractable()) return;
    Paint(regularColor);
    highlighted = false;
}

void OrvMenuButton::OnSelect(platform::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (IsInteractable()) executeSelect();
}

void OrvMenuButton::OnDeselect(platform::BaseEventData& eventData) {
    if (!IsInteractable()) return;
    Selectable::OnDeselect(eventData);
    unhighlight();
}

void OrvMenuButton::OnSubmit(platform::BaseEventData&) {
    // Submit passes the same highlighted test as a release; a button reached by selection meets it
    // because OnSelect has highlighted it.
    executeClick();
}

// The order matters because the group includes this button: it is unhighlighted with the rest and
// then lit. With A lit and B entered, A and B both go to rest and B is lit last; the other way
// round B would end unlit. Disabled siblings are skipped so they keep their disabled colour.
void OrvMenuButton::executeSelect() {
    for (const platform::Ref<OrvMenuButton>& sibling : allSiblingButtons)
        if (sibling && sibling->IsInteractable()) sibling->unhighlight();
    highlight();
}

// Tests only the flag, not whether the button is interactable; disableButton clears the flag, and
// that is what stops a disabled button from clicking here.
void OrvMenuButton::executeClick() {
    if (!highlighted) return;
    if (playSounds) PlayClip(buttonClick.get());
    OnClickEvent.Invoke();
}

void OrvMenuButton::enableButton() {
    Paint(regularColor);
    SetInteractable(true);
}

void OrvMenuButton::disableButton() {
    SetInteractable(false);
    Paint(disabledColor);
    highlighted = false;
}

void OrvMenuButton::highlight() {
    Paint(highlightColor);
    highlighted = true;
    if (playSounds) PlayClip(buttonSelect.get());
}

void OrvMenuButton::unhighlight() {
    Paint(regularColor);
    highlighted = false;
}

// Lights this button alone: unlike executeSelect it does not put the siblings to rest, so a caller
// that wants one lit button has to unhighlight the others.
void OrvMenuButton::ForceHighlight() {
    if (IsInteractable()) highlight();
}

void OrvMenuButton::ForceUnhighlight() {
    if (IsInteractable()) unhighlight();
}

void OrvMenuButton::setButtonInteractionState(bool on) {
    on ? enableButton() : disableButton();
}

void OrvMenuButton::Paint(const platform::Color& color) {
    if (myImage) myImage->color = color;
}

// Either the source or the clip may be null, and then nothing plays.
void OrvMenuButton::PlayClip(AudioClip* clip) {
    if (myAudio && clip) myAudio->PlayOneShot(clip);
}

VELMOOR_COMPONENT(OrvMenuButton, platform::Selectable) {
    type.Field("regularColor", &OrvMenuButton::regularColor)
        .Field("highlightColor", &OrvMenuButton::highlightColor)
        .Field("disabledColor", &OrvMenuButton::disabledColor)
        .Field("playSounds", &OrvMenuButton::playSounds)
        .Field("buttonSelect", &OrvMenuButton::buttonSelect)
        .Field("buttonClick", &OrvMenuButton::buttonClick)
        .Field("myAudio", &OrvMenuButton::myAudio)
        .Field("OnClickEvent", &OrvMenuButton::OnClickEvent)
        .Operation("ForceHighlight", &OrvMenuButton::ForceHighlight)
        .Operation("ForceUnhighlight", &OrvMenuButton::ForceUnhighlight)
        .Operation("enableButton", &OrvMenuButton::enableButton)
        .Operation("disableButton", &OrvMenuButton::disableButton)
        .Operation("setButtonInteractionState", &OrvMenuButton::setButtonInteractionState);
}

}  // namespace orvane

#pragma once
// A menu button that shows its state by the colour of its image: at rest,
// highlighted (the pointer is on it or it is selected) or disabled. It clicks only
// when released while highlighted, so a touch has to go down on the button and come
// up on it; sliding onto another button of the group highlights that one instead.
// A select and a click sound play from the button's own audio source.

#include "platform/audio/AudioClip.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace platform {
class AudioSource;
class Image;
}  // namespace platform

namespace orvane {

class OrvMenuButton : public platform::Selectable, public platform::ISubmitHandler {
public:
    // The sounds a button plays when its scene sets none.
    static constexpr const char* kDefaultSelectClip = "audio/sfx/defaultMenuSelect.wav";
    static constexpr const char* kDefaultClickClip = "audio/sfx/defaultMenuClick.wav";

    platform::Color regularColor = platform::Color::white();
    platform::Color highlightColor{1.0f, 0.92f, 0.016f, 1.0f};  // yellow
    platform::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};      // grey
    bool playSounds = true;
    platform::Ref<platform::AudioClip> buttonSelect;
    platform::Ref<platform::AudioClip> buttonClick;
    platform::Ref<platform::AudioSource> myAudio;  // the button's own, added when missing
    platform::Ref<platform::Image> myImage;        // the button's image
    bool highlighted = false;
    platform::EventList OnClickEvent;
    // Every menu button under this one's parent, itself included; found at creation.
    std::vector<platform::Ref<OrvMenuButton>> allSiblingButtons;

    void Awake() override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnSelect(platform::BaseEventData& eventData) override;
    void OnDeselect(platform::BaseEventData& eventData) override;
    void OnSubmit(platform::BaseEventData& eventData) override;

    virtual void executeSelect();
    virtual void executeClick();
    virtual void enableButton();
    virtual void disableButton();
    virtual void highlight();
    virtual void unhighlight();

    void ForceHighlight();
    void ForceUnhighlight();
    void setButtonInteractionState(bool interactable);

protected:
    // Every colour change of the button goes through here.
    virtual void Paint(const platform::Color& color);
    void PlayClip(platform::AudioClip* clip);
};

}  // namespace orvane

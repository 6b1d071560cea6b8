#pragma once
// One control hint of the HUD: an icon and the text of its child "HintText". A
// hint hidden by setHintVisibility(false) keeps its text but stays off until it is
// made visible again.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace orvane {

class UIHint : public platform::Behaviour {
public:
    platform::Ref<platform::Text> hintText;  // found at creation
    platform::Ref<platform::Image> myIcons;  // the icon; its own image when the scene sets none
    bool hidingHint = false;

    void Awake() override;
    // "" turns the hint off; any other text shows it, unless it is being hidden.
    void setHint(const std::string& hintMessage);
    void setHintVisibility(bool visible);

private:
    void SetShown(bool on);
};

}  // namespace orvane

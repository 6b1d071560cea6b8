#pragma once
// A menu button with a label: the first text among its children takes every colour
// its image takes.

#include "ui/OrvMenuButton.h"

namespace platform {
class Text;
}

namespace orvane {

class OrvTextButton : public OrvMenuButton {
public:
    platform::Ref<platform::Text> myText;  // found at creation

    void Awake() override;

protected:
    void Paint(const platform::Color& color) override;
};

}  // namespace orvane

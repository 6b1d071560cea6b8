#pragma once
// The cinema bars: two bars slide in from the top and bottom edges around a cutscene
// and slide away after it. A move request starts over from that move's start
// position whatever the bars are doing.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

enum class eLetterBoxState { OUT = 0, MOVING_IN = 1, IN = 2, MOVING_OUT = 3 };

class BandasCine : public platform::Behaviour {
public:
    eLetterBoxState currentLetterBoxState = eLetterBoxState::OUT;
    platform::Ref<platform::Canvas> myCanvas;          // found on this object at creation
    platform::Ref<platform::RectTransform> topBox;     // the child "TopBox"
    platform::Ref<platform::RectTransform> bottomBox;  // the child "BottomBox"
    platform::Vec3 homePositionTop{0.0f};
    platform::Vec3 homePositionBottom{0.0f};
    platform::Vec3 viewedPositionTop{0.0f};
    platform::Vec3 viewedPositionBottom{0.0f};
    float transitionTimeInSeconds = 1.0f;
    platform::Vec3 transitionStepSize{0.0f};  // canvas units per second
    float movementAmountInCanvasUnits = 125.0f;

    void moveInLetterBox();
    void moveOutLetterBox();
    void cancelLetterBox();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool HasParts() const { return myCanvas && topBox && bottomBox; }
    void PlaceAndShow(const platform::Vec3& top, const platform::Vec3& bottom);
};

/*
 * Slides two bars into view and out again, one step per frame. Awake finds the canvas and the
 * bars, Start works out their resting and visible positions, and the move requests set a start
 * position and a state that Update then carries to its end. Start has to run before a move, since
 * the moves read the positions it stores. If a part is missing, the moves and Update do nothing.
 */
#include "game_flow/BandasCine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace {

platform::RectTransform* ChildRect(platform::Transform* parent, std::string_view name) {
    platform::Transform* child = parent->Find(name);
    return child ? child->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
}

platform::Vec3 Anchored(const platform::RectTransform& box) {
    return {box.anchoredPosition.x, box.anchoredPosition.y, 0.0f};
}

void Place(platform::RectTransform& box, const platform::Vec3& position) {
    box.SetAnchoredPosition({position.x, position.y});
}

}  // namespace

void BandasCine::Awake() {
    myCanvas = gameObject()->GetComponent<platform::Canvas>();
    topBox = ChildRect(transform(), "TopBox");
    bottomBox = ChildRect(transform(), "BottomBox");
    if (!HasParts())
        platform::Debug::LogError(
            "DemoLetterbox:: Could not find one of the letterbox canvas elements on object '" +
            gameObject()->name() + "'. Letterbox effect will not work as expected.");
}

void BandasCine::Start() {
    if (!HasParts()) return;
    // The positions the bars have at this point become their resting places, so they must be laid
    // out there beforehand.
    homePositionTop = Anchored(*topBox);
    homePositionBottom = Anchored(*bottomBox);
    viewedPositionTop = homePositionTop - platform::Vec3(0.0f, movementAmountInCanvasUnits, 0.0f);
    viewedPositionBottom = homePositionBottom + platform::Vec3(0.0f, movementAmountInCanvasUnits, 0.0f);
    // A speed, not a distance: 125 units in 1 second gives 125 per second, or 2.5 in a frame of
    // 0.02 seconds. The time must not be zero, and the movement amount must be positive for the
    // end checks in Update to work.
    transitionStepSize = {0.0f, std::abs(homePositionTop.y - viewedPositionTop.y) / transitionTimeInSeconds,
                          0.0f};
}

void BandasCine::moveInLetterBox() {
    if (!HasParts()) return;
    PlaceAndShow(homePositionTop, homePositionBottom);
    currentLetterBoxState = eLetterBoxState::MOVING_IN;
}

void BandasCine::moveOutLetterBox() {
    if (!HasParts()) return;
    PlaceAndShow(viewedPositionTop, viewedPositionBottom);
    currentLetterBoxState = eLetterBoxState::MOVING_OUT;
}

void BandasCine::cancelLetterBox() {
    // Set before the parts are checked, so the state returns to OUT even when there is nothing to
    // hide.
    currentLetterBoxState = eLetterBoxState::OUT;
    if (!HasParts()) return;
    myCanvas->SetEnabled(false);
    topBox->gameObject()->SetActive(false);
    bottomBox->gameObject()->SetActive(false);
}

void BandasCine::Update() {
    if (!HasParts()) return;
    const platform::Vec3 step = transitionStepSize * platform::Time::deltaTime();
    if (currentLetterBoxState == eLetterBoxState::MOVING_IN) {
        Place(*topBox, Anchored(*topBox) - step);
        Place(*bottomBox, Anchored(*bottomBox) + step);
        // Both bars move by the same step, so the top one answers for both. Placing them exactly
        // afterwards removes the overshoot of the last frame.
        if (topBox->anchoredPosition.y <= viewedPositionTop.y) {
            Place(*topBox, viewedPositionTop);
            Place(*bottomBox, viewedPositionBottom);
            currentLetterBoxState = eLetterBoxState::IN;
        }
    } else if (currentLetterBoxState == eLetterBoxState::MOVING_OUT) {
        Place(*topBox, Anchored(*topBox) + step);
        Place(*bottomBox, Anchored(*bottomBox) - step);
        if (topBox->anchoredPosition.y >= homePositionTop.y) {
            Place(*topBox, homePositionTop);
            Place(*bottomBox, homePositionBottom);
            // Hides the bars and sets the state to OUT, which ends the movement.
            cancelLetterBox();
        }
    }
}

void BandasCine::PlaceAndShow(const platform::Vec3& top, const platform::Vec3& bottom) {
    myCanvas->SetEnabled(true);
    // Bars are placed before they are activated, so they do not appear at their previous position.
    Place(*topBox, top);
    Place(*bottomBox, bottom);
    topBox->gameObject()->SetActive(true);
    bottomBox->gameObject()->SetActive(true);
}

// The strings are the registered names and do not follow when a C++ member is renamed.
VELMOOR_COMPONENT(BandasCine, platform::Behaviour) {
    type.Field("currentLetterBoxState", &BandasCine::currentLetterBoxState)
        .Field("myCanvas", &BandasCine::myCanvas)
        .Field("topBox", &BandasCine::topBox)
        .Field("bottomBox", &BandasCine::bottomBox)
        .Field("homePositionTop", &BandasCine::homePositionTop)
        .Field("homePositionBottom", &BandasCine::homePositionBottom)
        .Field("viewedPositionTop", &BandasCine::viewedPositionTop)
        .Field("viewedPositionBottom", &BandasCine::viewedPositionBottom)
        .Field("transitionTimeInSeconds", &BandasCine::transitionTimeInSeconds)
        .Field("transitionStepSize", &BandasCine::transitionStepSize)
        .Field("movementAmountInCanvasUnits", &BandasCine::movementAmountInCanvasUnits)
        .Operation("moveInLetterBox", &BandasCine::moveInLetterBox)
        .Operation("moveOutLetterBox", &BandasCine::moveOutLetterBox)
        .Operation("cancelLetterBox", &BandasCine::cancelLetterBox);
}

// UI drags: an element dragged by the pointer, taking over drags that come over it,
// the centre-based overlap of two rectangles, and the aiming arrow of the thrower.
#include "platform/core/Transform.h"
#include "platform/ui/UiTestSupport.h"
#include "puzzles/DragAndShoot.h"
#include "puzzles/Draggable.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Something else being dragged, such as the HUD's crouch button.
class DragProbe : public Behaviour, public IDragHandler, public IEndDragHandler {
public:
    // Counts calls only, so a test can tell whether a drag still reaches this object or was ended.
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++ended; }
    int drags = 0;
    int ended = 0;
};

// Places a 100 by 100 card in the middle of the canvas. The frame run at the end lets it take its
// place before a test reads its position.
class DraggableTest : public velmoor_test::UiTest {
protected:
    DraggableTest() {
        canvas = MakeCanvas("Canvas");
        card = MakeImage("Card", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<Draggable>();
        Frames(1);
    }
    Vec2 CardAt() const { return Vec2(card->transform()->position()); }

    Canvas* canvas = nullptr;
    Draggable* card = nullptr;
};

TEST_F(DraggableTest, TheElementFollowsThePointerFromWhereItWasTakenUntilLetGo) {
    ASSERT_EQ(CardAt(), Vec2(640, 360));
    // The grab point is kept as an offset from the centre: (650, 370) - (640, 360) = (10, 10).
    // With the pointer at (700, 300) the centre must then be at (690, 290), so the card does not
    // jump to the pointer.
    Down({650, 370});
    EXPECT_TRUE(card->dragging);
    EXPECT_EQ(card->offset, Vec2(10, 10));
    Move({700, 300});
    Frames(1);
    EXPECT_EQ(CardAt(), Vec2(690, 290));
    Up({700, 300});
    EXPECT_FALSE(card->dragging);
    // After release the pointer moves on, and the card must stay behind.
    Move({900, 500});
    Frames(1);
    EXPECT_EQ(CardAt(), Vec2(690, 290));
}

TEST_F(DraggableTest, ADragFromTheCrouchButtonThatComesOverTheElementIsTakenOver) {
    DragProbe* crouch =
        MakeImage("Crouch", canvas, {-300, 0}, {100, 100})->gameObject()->AddComponent<DragProbe>();
    // The button's centre is at x = 640 - 300 = 340. The first move, to 370, is still over it and
    // starts an ordinary drag.
    Down({340, 360});
    Move({370, 360});
    ASSERT_EQ(crouch->drags, 1);
    // The takeover comes before this move is delivered as a drag: the button's count is still 1 at
    // the end of the test.
    Move({640, 360});  // over the element
    EXPECT_TRUE(card->blocked);
    EXPECT_EQ(crouch->ended, 1) << "the crouch button heard its drag end";
    const PointerEventData* pointer = events->pointer(-1);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->pointerDrag.get(), card->gameObject());
    Move({650, 360});
    EXPECT_EQ(crouch->drags, 1) << "the drag goes on with the element";
    EXPECT_EQ(pointer->pointerPress.get(), card->gameObject());
}

TEST(RectOverlap, CentredRectanglesOverlapWhenTheyShareAnyPointEdgesIncluded) {
    struct Row {
        const char* what;
        Draggable::Rect a, b;
        bool overlap;
    };
    // Each rectangle is centre x, centre y, width, height. Two overlap when their centres are no
    // further apart on each axis than half the summed sizes. For widths 10 and 10 the limit is 10,
    // so a distance of 10 touches and 10.5 does not.
    const Row rows[] = {
        {"one inside the other", {0, 0, 10, 10}, {1, 1, 2, 2}, true},
        {"crossing", {0, 0, 10, 10}, {6, 6, 4, 4}, true},
        {"touching side by side", {0, 0, 10, 10}, {10, 0, 10, 10}, true},
        {"touching at a corner", {0, 0, 10, 10}, {10, 10, 10, 10}, true},
        {"apart on x", {0, 0, 10, 10}, {10.5f, 0, 10, 10}, false},
        {"apart on y, the other way", {0, 0, 10, 10}, {0, -10.5f, 10, 10}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Draggable::RectOverlap(row.a, row.b), row.overlap);
        // Swapping the two must not change the answer.
        EXPECT_EQ(Draggable::RectOverlap(row.b, row.a), row.overlap);
    }
}

TEST_F(DraggableTest, AUiDragOnTheThrowerTurnsItsArrowTowardThePointerByAnUnsignedAngle) {
    Image* arrow = MakeImage("Arrow", canvas, {0, -200}, {40, 40});  // centred at (640, 160)
    DragAndShoot* aim =
        MakeImage("Aim", canvas, {300, 0}, {120, 120})->gameObject()->AddComponent<DragAndShoot>();
    aim->controller = arrow;
    struct Row {
        const char* what;
        Vec2 pointer;
        float angle;  // degrees about the screen's normal
    };
    // Angles are taken from the arrow's centre against the direction to the right. (540, 260) lies
    // at (-100, 100) from it, giving 135. (740, 60) lies at (100, -100), which would be -45 with a
    // sign and is 45 without.
    const Row rows[] = {
        {"up and to the left", {540, 260}, 135.0f},
        {"straight right", {740, 160}, 0.0f},
        {"down and to the right: no sign", {740, 60}, 45.0f},
    };
    // The press is on the thrower's centre. The moves then leave its rectangle, but the drag stays
    // with it.
    Down({940, 360});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Move(row.pointer);
        EXPECT_TRUE(aim->dragging);
        EXPECT_EQ(aim->lastScreenPosition, row.pointer);
        EXPECT_NEAR(glm::length(aim->initialDirection), 1.0f, 1e-5f);
        const Vec3 turned = arrow->transform()->eulerAngles();
        EXPECT_NEAR(turned.z, row.angle, 1e-3f);
    }
    Up({740, 60});
    EXPECT_FALSE(aim->dragging);
}

}  // namespace

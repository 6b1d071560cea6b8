// The two-door cabinet as the levels place it (the "TwoDoorCabinet" template): a
// handle opens and closes it through its animation, whose end events tell the
// cabinet it is open or shut; both handles' labels follow.
#include "InteractionWorld.h"
#include "interaction/InteraccionMueble.h"
#include "interaction/MuebleActivar.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneFile.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace orvane;
using Kind = AudioEvent::Kind;

namespace {

// Places the cabinet in front of the player, presses Interact on one handle or the other, and
// compares the handles' labels, the recorded sounds and the cabinet's own state at chosen moments.
// The constructor finds the cabinet and its two handles by their paths in the template and hands
// them to the tests. Order matters in the checks: labels and sound change with the press, while
// isCabinetOpen() changes later, once the engine has run the animation to its end event.
class CabinetTest : public velmoor_test::InteractionWorld {
protected:
    CabinetTest() {
        root = TemplateRef{"TwoDoorCabinet"}.Instantiate({0, 0.6f, 1.0f}, Rotation::Euler({0, 180, 0}));
        cabinet = root->GetComponent<MuebleActivar>();
        left =
            root->transform()->Find("LeftDoor/manivelaIzda")->gameObject()->GetComponent<InteraccionMueble>();
        right = root->transform()
                    ->Find("RightDoor/manivelaDcha")
                    ->gameObject()
                    ->GetComponent<InteraccionMueble>();
        // One frame runs before the record is emptied, so the counts in OneShots start from the
        // test's own presses.
        Frame();
        record->Clear();
    }
    void PressOn(const InteraccionMueble* handle) {
        Aim(handle->transform()->position());
        Press("Interact");
    }
    int OneShots(const char* clip) const {
        int n = 0;
        for (const AudioEvent& e : record->Events(Kind::Play))
            if (e.clip.find(clip) != std::string::npos) ++n;
        return n;
    }

    GameObject* root = nullptr;
    MuebleActivar* cabinet = nullptr;
    InteraccionMueble* left = nullptr;
    InteraccionMueble* right = nullptr;
};

TEST_F(CabinetTest, AHandleOpensBothDoorsAndTheAnimationReportsWhenTheyAreOpen) {
    EXPECT_EQ(cabinet->puertaIzquirda.get(), left->gameObject());
    EXPECT_EQ(cabinet->puertaDerecha.get(), right->gameObject());
    EXPECT_EQ(left->cabinet.get(), root) << "the object two levels above the handle";

    PressOn(left);
    EXPECT_EQ(left->interactionString, "Close");
    EXPECT_EQ(right->interactionString, "Close");
    EXPECT_EQ(OneShots("cabinet_open"), 1);
    EXPECT_FALSE(cabinet->isCabinetOpen()) << "not before its animation says so";
    // Still not open at 0.5 s but open at 0.5 + 0.4 = 0.9 s, so the end event must fall between
    // the two checks.
    engine->RunSeconds(0.5);
    EXPECT_FALSE(cabinet->isCabinetOpen());
    engine->RunSeconds(0.4);
    EXPECT_TRUE(cabinet->isCabinetOpen());
    const Transform* leftDoor = root->transform()->Find("LeftDoor");
    // The cabinet is turned by 180 degrees, so a shut door's right points along -x; a dot above
    // 0.9 with -z puts it within about 26 degrees of facing the player.
    EXPECT_GT(Vec::Dot(leftDoor->right(), {0, 0, -1}), 0.9f) << "swung out towards the player";

    PressOn(right);
    EXPECT_EQ(left->interactionString, "Open");
    EXPECT_EQ(right->interactionString, "Open");
    EXPECT_EQ(OneShots("cabinet_close"), 1);
    // The closing press leaves the state at open; it drops when the closing animation ends, within
    // the next 0.9 s.
    EXPECT_TRUE(cabinet->isCabinetOpen());
    engine->RunSeconds(0.9);
    EXPECT_FALSE(cabinet->isCabinetOpen());
    EXPECT_GT(Vec::Dot(leftDoor->right(), {-1, 0, 0}), 0.999f) << "shut";
}

TEST_F(CabinetTest, AHandleWithoutACabinetDoesNothing) {
    auto* loose = Make<InteraccionMueble>("LooseHandle", 1.0f);
    Frame();
    // Called directly, so aim and button play no part in the result.
    loose->actuateDoors();
    EXPECT_EQ(loose->cabinet.get(), nullptr);
    EXPECT_EQ(record->Count(Kind::Play, ""), 0);
    EXPECT_FALSE(cabinet->isCabinetOpen());
}

}  // namespace

#pragma once
// The bot's hands on the controls: an engine system that, before each frame's input
// is latched, looks at the level as the player would and feeds the named inputs a
// player uses: the walk and look axes, Interact, "Put In Inventory", Close, the keys
// of the on-screen keyboard, and clicks (the continue window's yes, a tile board's
// tiles). It never moves an object itself.
//
// Its plan is a stack of goals, the bottom one the level's exit door. Before walking
// to a goal it pushes what stands in the way: the item a lock needs (fetched and
// stored, then the walk goes back), a tile board whose solving unlocks it, a shut
// room door across the path, a security door that stands down (the suit its panel
// asks for, then a step on the panel), a door a keypad code opens (its code card,
// then the code as the card shows it, typed at the terminal); and, whenever an
// entity has the player in sight, the nearest hiding place, where it stays until the
// entity has lost the player and walked away.

#include "bot/BotWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/nav/NavMesh.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
}  // namespace platform

namespace orvane {
class CamController;
}

class CogePassword;

enum class BotOutcome { Playing, Exit, Death, Timeout };
const char* BotOutcomeName(BotOutcome outcome);

class BotPilot final : public platform::EngineSystem {
public:
    // More deaths than `deathLimit` end the run as a death; up to it, each is continued.
    // `goal` is what the run is to use at last, the level's exit door when none.
    explicit BotPilot(int deathLimit, platform::GameObject* goal = nullptr)
        : deathLimit_(deathLimit), goal_(goal) {}

    void PollInput() override;

    BotOutcome outcome() const { return outcome_; }
    int deaths() const { return deaths_; }
    // The object the bot is on its way to use or hide in; nullptr between goals.
    const platform::GameObject* goal() const;
    bool hiding() const;

private:
    struct Goal {
        // Step: onto a security door's panel; Type: a keypad's code at its terminal;
        // Solve: a tile board, by tapping its tiles.
        enum class Kind { Use, Hide, Step, Type, Solve };
        Kind kind = Kind::Use;
        platform::Ref<platform::GameObject> target;
        platform::Ref<CogePassword> keypad;  // Type: whose code
        int presses = 0;                     // Interact presses on it that changed nothing yet
        double safeSince = -1.0;             // hidden: since when nothing has been after the player;
                                             // on a panel: since when the bot stands on it
    };

    void Still(platform::Input& in) const;
    // A frame's worth of the continue window: true while it is up.
    bool HandleContinueOffer(platform::Input& in);
    bool ExitUsed() const;
    void WatchForThreat();
    // One step of the top goal; false when it is done or given up.
    bool Pursue(Goal& goal, platform::Input& in, orvane::CamController& camera);
    bool PursueHide(Goal& goal, platform::Input& in, orvane::CamController& camera);
    bool PursueStep(Goal& goal, platform::Input& in, orvane::CamController& camera);
    bool PursueSolve(Goal& goal, platform::Input& in, orvane::CamController& camera);
    // A press of the left mouse button at a screen point, let go the next frame.
    void Click(platform::Input& in, platform::Vec2 at);
    // Walks toward `where`, pushing what stands shut on the way as a goal of its own;
    // true once the eye is within `within` of `aim` (the view then turns to it).
    bool Approach(platform::GameObject& target, platform::Vec3 where, platform::Vec3 aim, float within,
                  platform::Input& in, orvane::CamController& camera);
    // Pushes what must open first for a walk to `target` along the planned path on
    // to `where`; true when it pushed something.
    bool PushWhatBlocks(const platform::GameObject& target, platform::Vec3 where);
    // Interact once the manager's aim rests on `target`.
    void UseWhenAimed(Goal& goal, platform::Input& in);
    // One key of the code a frame while the keyboard is open, then Return.
    void TypeCode(platform::Input& in);
    void PressKey(platform::Input& in, platform::KeyCode key);
    void Plan(platform::Vec3 from, platform::Vec3 to);
    void Look(platform::Input& in, const orvane::CamController& camera, float yaw, float pitch) const;
    void Push(Goal::Kind kind, platform::GameObject* target, CogePassword* keypad = nullptr);
    void Tap(platform::Input& in, const char* button);
    bool GivenUp(const platform::GameObject* target) const;

    int deathLimit_;
    platform::Ref<platform::GameObject> goal_;
    int deaths_ = 0;
    BotOutcome outcome_ = BotOutcome::Playing;
    std::string startScene_;
    BotWorld world_;
    bool scanned_ = false;
    std::vector<Goal> goals_;
    std::vector<platform::Ref<platform::GameObject>> givenUp_;

    platform::NavMeshPath path_;
    std::vector<platform::Vec3> route_;  // the path and on to its goal, checked for shut doors
    size_t corner_ = 1;
    platform::Ref<platform::GameObject> pathFor_;
    double replanAt_ = 0.0;
    // Stuck against something the mesh does not know: a sidestep, then a new path.
    platform::Vec3 progressFrom_{0.0f};
    double progressSince_ = 0.0;
    double sidestepUntil_ = 0.0;
    float sidestep_ = 1.0f;

    const char* tapped_ = nullptr;                         // released the next frame
    platform::KeyCode keyHeld_ = platform::KeyCode::None;  // released the next frame
    size_t typed_ = 0;                                     // glyphs of the code typed so far
    double nextPressAt_ = 0.0;
    bool clickHeld_ = false;
    bool offerShown_ = false;
    double offerClickedAt_ = -1.0;
};

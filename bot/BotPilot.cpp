#include "bot/BotPilot.h"

#include "ai/GestorIA.h"
#include "bot/TileSlides.h"
#include "game_flow/MenuHUD.h"
#include "interaction/BaseInteraccion.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/Puerta.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/RectTransform.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/OrviPlayer.h"
#include "player/Salud.h"
#include "puzzles/Block.h"
#include "puzzles/CogePassword.h"
#include "puzzles/GestorPanel.h"
#include "puzzles/Puzzle.h"

#include <algorithm>
#include <cmath>
#include <limits>

using orvane::InteractionManagerScript;
using platform::GameObject;
using platform::Input;
using platform::Vec3;

namespace {

constexpr float kTurnRate = 300.0f;        // degrees per second the bot swings its view
constexpr float kCornerReached = 0.35f;    // metres from a path corner
constexpr double kReplanEvery = 1.0;       // seconds: doors open and entities move
constexpr double kStuckAfter = 2.0;        // seconds without walking 0.25 m
constexpr double kSidestepFor = 0.6;       // seconds
constexpr double kPressEvery = 0.6;        // seconds between two presses of a button
constexpr int kPressesBeforeGivingUp = 6;  // on one target that does not react
constexpr float kSafeDistance = 8.0f;      // metres: the entity has gone
constexpr double kSafeFor = 4.0;           // seconds the hidden player waits once it has
constexpr float kCaughtDistance = 2.5f;    // metres: the entity is upon the player
constexpr float kAimTolerance = 6.0f;      // degrees
constexpr float kOnPanel = 0.25f;          // metres from the spot on a pressure panel
constexpr float kBoardDistance = 1.3f;     // metres from the eye to a tile board's middle
constexpr double kTapEvery = 0.3;          // seconds between two taps on a tile board
// Seconds on a panel that does not answer: its deaf time after a step, and some.
constexpr double kPanelPatience = GestorPanel::kBusySeconds + 3.0;

double Now() {
    return platform::Engine::Get().time().realtimeSinceStartup;
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

float HorizontalDistance(Vec3 a, Vec3 b) {
    return platform::Vec::Magnitude(Flat(b - a));
}

// The yaw and pitch (positive looks down) of the view looking from `eye` at `point`.
void YawPitch(Vec3 eye, Vec3 point, float& yaw, float& pitch) {
    const Vec3 d = point - eye;
    yaw = std::atan2(d.x, d.z) * platform::Mathf::Rad2Deg;
    pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * platform::Mathf::Rad2Deg;
}

// How near the eye comes to use `target`: well inside its interaction distance.
float UseDistance(const GameObject& target) {
    const auto* interactable = target.GetComponent<orvane::BaseInteraccion>();
    return std::max(0.8f, (interactable ? interactable->getInteractionDistance() : 2.0f) - 0.6f);
}

// Whether one of the level's entities is out and about; before that the director's
// flags still hold their values from before play.
bool EntityOut(const GestorIA& director) {
    for (const GameObject* entity : {director.clone.get(), director.clone2.get()})
        if (entity && entity->activeInHierarchy()) return true;
    return false;
}

// Where the entity nearest to `point` is; `point` itself when none is out.
Vec3 NearestEntity(const GestorIA& director, Vec3 point) {
    Vec3 nearest = point;
    float best = std::numeric_limits<float>::infinity();
    for (const GameObject* entity : {director.clone.get(), director.clone2.get()})
        if (entity && entity->activeInHierarchy()) {
            const float distance = HorizontalDistance(entity->transform()->position(), point);
            if (distance < best) {
                best = distance;
                nearest = entity->transform()->position();
            }
        }
    return nearest;
}

// Whether the entity of the level is further than `distance` from `point`.
bool EntitiesAway(const GestorIA& director, Vec3 point, float distance = kSafeDistance) {
    for (const GameObject* entity : {director.clone.get(), director.clone2.get()})
        if (entity && entity->activeInHierarchy() &&
            HorizontalDistance(entity->transform()->position(), point) < distance)
            return false;
    return true;
}

// The key that types one glyph of a code.
platform::KeyCode KeyFor(char glyph) {
    if (glyph >= '0' && glyph <= '9')
        return static_cast<platform::KeyCode>(static_cast<int>(platform::KeyCode::Alpha0) + (glyph - '0'));
    return static_cast<platform::KeyCode>(static_cast<int>(platform::KeyCode::A) + (glyph - 'a'));
}

}  // namespace

const char* BotOutcomeName(BotOutcome outcome) {
    switch (outcome) {
        case BotOutcome::Exit:
            return "exit";
        case BotOutcome::Death:
            return "death";
        case BotOutcome::Timeout:
            return "timeout";
        case BotOutcome::Playing:
            break;
    }
    return "playing";
}

const GameObject* BotPilot::goal() const {
    return goals_.empty() ? nullptr : goals_.back().target.get();
}

bool BotPilot::hiding() const {
    return !goals_.empty() && goals_.back().kind == Goal::Kind::Hide;
}

void BotPilot::PollInput() {
    Input& in = platform::Engine::Get().input();
    if (tapped_) {
        in.SetButton(tapped_, false);
        tapped_ = nullptr;
    }
    const bool keyReleased = keyHeld_ != platform::KeyCode::None;
    if (keyReleased) {
        in.SetKey(keyHeld_, false);
        keyHeld_ = platform::KeyCode::None;
    }
    if (clickHeld_) {
        in.SetMouseButton(0, false);
        in.PushPointerEvent({platform::PointerEvent::Kind::Up, -1, Input::mousePosition(), {}});
        clickHeld_ = false;
    }
    Still(in);
    if (outcome_ != BotOutcome::Playing) return;
    platform::Scene& scene = platform::Engine::Get().activeScene();
    if (startScene_.empty()) startScene_ = scene.name();
    if (scene.name() != startScene_ || ExitUsed()) {
        outcome_ = BotOutcome::Exit;
        return;
    }
    if (HandleContinueOffer(in)) return;
    if (platform::OnScreenKeyboard::visible()) {
        // A key a frame, each let go before the next, so a doubled glyph counts twice.
        if (!keyReleased) TypeCode(in);
        return;
    }
    typed_ = 0;

    auto* interaction = InteractionManagerScript::Instance();
    orvane::CamController* camera = orvane::CamController::Instance();
    const orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    const auto* body = player ? player->GetComponent<orvane::ControlPlayer>() : nullptr;
    if (!interaction || !camera || !body || body->playerFrozen ||
        interaction->currentInteractionState != orvane::eInteractionState::FREE)
        return;  // a cutscene, the menu, the level's opening or a death has the controls
    if (!scanned_) {
        world_.Scan(scene, goal_.get());
        scanned_ = world_.exit() != nullptr;
        if (!scanned_) return;
    }
    WatchForThreat();
    if (goals_.empty()) Push(Goal::Kind::Use, world_.exit());
    Goal& top = goals_.back();
    if (!Pursue(top, in, *camera)) {
        goals_.pop_back();
        pathFor_.reset();
    }
}

void BotPilot::Still(Input& in) const {
    for (const char* axis : {"Horizontal", "Vertical", "YoPADX", "YoPADY"}) in.SetAxis(axis, 0.0f);
}

bool BotPilot::HandleContinueOffer(Input& in) {
    const MenuHUD* menu = MenuHUD::Instance();
    const GameObject* window = menu ? menu->wdContinue.get() : nullptr;
    const bool shown = window && window->activeInHierarchy();
    if (!shown) {
        offerShown_ = false;
        return false;
    }
    if (!offerShown_) {
        offerShown_ = true;
        offerClickedAt_ = -1.0;
        if (++deaths_ > deathLimit_) {
            outcome_ = BotOutcome::Death;
            return true;
        }
        // Play starts over at the level's start: plan from there.
        goals_.clear();
        scanned_ = false;
    }
    // A click that did not take (the window was still fading in) is made again.
    if (offerClickedAt_ >= 0.0 && Now() - offerClickedAt_ < 2.0) return true;
    const platform::Transform* yes = window->transform()->Find("YesButton");
    const auto* rect = yes ? yes->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    if (!rect) return true;
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    Click(in, {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    offerClickedAt_ = Now();
    return true;
}

void BotPilot::Click(Input& in, platform::Vec2 at) {
    in.SetMousePosition(at);
    in.PushPointerEvent({platform::PointerEvent::Kind::Move, -1, at, {}});
    in.SetMouseButton(0, true);
    in.PushPointerEvent({platform::PointerEvent::Kind::Down, -1, at, {}});
    clickHeld_ = true;
}

bool BotPilot::ExitUsed() const {
    const GameObject* exit = world_.exit();
    const orvane::OrvInteraccionActivar* lock = exit ? LockOf(*exit) : nullptr;
    return lock && (lock->eventHasFiredOnce || lock->IsToggledOn());
}

void BotPilot::WatchForThreat() {
    const GestorIA* director = GestorIA::Instance();
    if (!director || director->mePuedoEsconde || !EntityOut(*director) || hiding()) return;
    const auto* interaction = InteractionManagerScript::Instance();
    if (interaction->currentDock) return;
    const Vec3 feet = orvane::OrviPlayer::Instance()->transform()->position();
    if (orvane::InteractableDockScript* dock =
            world_.NearestHidingPlace(feet, NearestEntity(*director, feet))) {
        Push(Goal::Kind::Hide, dock->gameObject());
    }
}

bool BotPilot::GivenUp(const GameObject* target) const {
    return std::any_of(givenUp_.begin(), givenUp_.end(),
                       [&](const auto& ref) { return ref.get() == target; });
}

bool BotPilot::Pursue(Goal& goal, Input& in, orvane::CamController& camera) {
    GameObject* target = goal.target.get();
    auto* interaction = InteractionManagerScript::Instance();
    if (!target) return false;
    if (goal.kind == Goal::Kind::Hide) return PursueHide(goal, in, camera);
    if (goal.kind == Goal::Kind::Step) return PursueStep(goal, in, camera);
    if (goal.kind == Goal::Kind::Solve) return PursueSolve(goal, in, camera);
    if (goal.presses >= kPressesBeforeGivingUp) {
        platform::Debug::Log("bot: gives up on " + target->name() + ", which does not open");
        givenUp_.emplace_back(target);
        return false;
    }
    if (goal.kind == Goal::Kind::Type && (!goal.keypad || !CodeDoorShut(*goal.keypad))) return false;
    // Done with it?
    if (const auto* door = target->GetComponent<Puerta>(); door && !door->isClosed) return false;
    if (target->GetComponent<orvane::InteractableInventoryItemScript>() &&
        interaction->getHeldObject() == target) {
        Tap(in, "Put In Inventory");
        return false;
    }
    if (!target->activeInHierarchy()) return false;  // taken, or put on like the suit
    // What its lock needs comes first: a tile board to solve, or an item.
    if (Puzzle* board = world_.BoardLocking(*target); board && !GivenUp(board->gameObject())) {
        Push(Goal::Kind::Solve, board->gameObject());
        return true;
    }
    if (auto* item = world_.ItemNeededFor(*target); item && !GivenUp(item->gameObject())) {
        Push(Goal::Kind::Use, item->gameObject());
        return true;
    }
    const Vec3 aim = AimPoint(*target);
    if (Approach(*target, aim, aim, UseDistance(*target), in, camera)) UseWhenAimed(goal, in);
    return true;
}

bool BotPilot::PursueHide(Goal& goal, Input& in, orvane::CamController& camera) {
    GameObject* target = goal.target.get();
    auto* interaction = InteractionManagerScript::Instance();
    const GestorIA* director = GestorIA::Instance();
    if (interaction->currentDock.get() == target) {
        if (interaction->dockingInProgress) return true;
        const Vec3 here = orvane::OrviPlayer::Instance()->transform()->position();
        if (director && (!director->mePuedoEsconde || !EntitiesAway(*director, here))) {
            goal.safeSince = -1.0;
            return true;
        }
        if (goal.safeSince < 0.0) goal.safeSince = Now();
        if (Now() - goal.safeSince >= kSafeFor && Now() >= nextPressAt_) Tap(in, "Close");
        return true;
    }
    // Out again after hiding: the walk to the exit goes on.
    if (goal.safeSince >= 0.0) return false;
    const auto* dock = target->GetComponent<orvane::InteractableDockScript>();
    if (!dock || dock->isOccupied() || goal.presses >= kPressesBeforeGivingUp) return false;
    // Running there while the stamina lasts.
    if (const auto* meters = orvane::OrviPlayer::Instance()->GetComponent<orvane::Salud>();
        meters && meters->canRun && !meters->corriendo && Now() >= nextPressAt_)
        Tap(in, "Run");
    const Vec3 aim = AimPoint(*target);
    if (!Approach(*target, HidingSpot(*dock), aim, UseDistance(*target), in, camera)) return true;
    // Getting in under the entity's eyes is getting caught: in once it has lost sight
    // of the player, or when it is upon him anyway.
    const Vec3 here = orvane::OrviPlayer::Instance()->transform()->position();
    if (!director || director->mePuedoEsconde || !EntitiesAway(*director, here, kCaughtDistance))
        UseWhenAimed(goal, in);
    return true;
}

bool BotPilot::PursueStep(Goal& goal, Input& in, orvane::CamController& camera) {
    GameObject* target = goal.target.get();
    const GestorPanel* panel = target->GetComponent<GestorPanel>();
    if (!panel || panel->doorSecureOpen) return false;
    const Vec3 feet = orvane::OrviPlayer::Instance()->transform()->position();
    const Vec3 spot = world_.PanelSpot(*panel, feet);
    // The view stays level while the feet find the spot.
    const Vec3 aim{spot.x, camera.transform()->position().y, spot.z};
    if (!Approach(*target, spot, aim, kOnPanel, in, camera)) {
        goal.safeSince = -1.0;
        return true;
    }
    if (goal.safeSince < 0.0) goal.safeSince = Now();
    if (Now() - goal.safeSince < kPanelPatience) return true;
    platform::Debug::Log("bot: gives up on " + target->name() + ", whose door does not rise");
    givenUp_.emplace_back(target);
    return false;
}

bool BotPilot::PursueSolve(Goal& goal, Input& in, orvane::CamController& camera) {
    GameObject* target = goal.target.get();
    const Puzzle* board = target->GetComponent<Puzzle>();
    if (!board || !board->doorFinal || !board->doorFinal->RequireInventoryItem()) return false;  // solved
    const Vec3 aim = AimPoint(*target);
    // Stepping up to the board shuffles it; then a tile a slide.
    if (!Approach(*target, aim, aim, kBoardDistance, in, camera)) return true;
    if (board->state != PuzzleState::InPlay || board->blockIsMoving || !board->inputs.empty() ||
        !board->emptyBlock || Now() < nextPressAt_)
        return true;
    const int side = board->blocksPerLine;
    std::vector<int> homes(static_cast<size_t>(side * side), 0);
    for (const auto& ref : board->blocks)
        if (const Block* tile = ref.get())
            homes[static_cast<size_t>(tile->coord.y * side + tile->coord.x)] =
                tile->startingCoord.y * side + tile->startingCoord.x;
    const platform::Vec2i hole = board->emptyBlock->coord;
    const std::vector<int> slides = PlanSlides(std::move(homes), side, hole.y * side + hole.x);
    const Block* next =
        slides.empty() ? nullptr : board->BlockAt({slides.front() % side, slides.front() / side});
    const platform::Camera* view = platform::Camera::main();
    if (!next || !view) {
        platform::Debug::Log("bot: gives up on " + target->name() + ", which it cannot work out");
        givenUp_.emplace_back(target);
        return false;
    }
    const Vec3 onScreen = view->WorldToScreenPoint(AimPoint(*next->gameObject()));
    Click(in, {onScreen.x, onScreen.y});
    nextPressAt_ = Now() + kTapEvery;
    return true;
}

bool BotPilot::Approach(GameObject& target, Vec3 where, Vec3 aim, float within, Input& in,
                        orvane::CamController& camera) {
    const platform::Transform* body = orvane::OrviPlayer::Instance()->transform();
    const Vec3 feet = body->position();
    const Vec3 eye = camera.transform()->position();
    // Close enough to use it: turn to it and stand.
    if (platform::Vec::Distance(eye, aim) < within) {
        float yaw = 0.0f, pitch = 0.0f;
        YawPitch(eye, aim, yaw, pitch);
        Look(in, camera, yaw, pitch);
        return true;
    }
    const double now = Now();
    if (pathFor_.get() != &target || now >= replanAt_) {
        Plan(feet, where);
        pathFor_ = &target;
        replanAt_ = now + kReplanEvery;
        if (PushWhatBlocks(target, where)) return false;
    }
    while (corner_ + 1 < path_.corners.size() &&
           HorizontalDistance(feet, path_.corners[corner_]) < kCornerReached)
        ++corner_;
    const Vec3 next = corner_ < path_.corners.size() ? path_.corners[corner_] : where;
    Vec3 heading = platform::Vec::Normalized(Flat(next - feet));
    if (platform::Vec::Distance(feet, progressFrom_) > 0.25f) {
        progressFrom_ = feet;
        progressSince_ = now;
    } else if (now - progressSince_ > kStuckAfter) {
        sidestepUntil_ = now + kSidestepFor;
        sidestep_ = -sidestep_;
        progressSince_ = now;
        replanAt_ = now + kSidestepFor;
    }
    if (now < sidestepUntil_) heading = platform::Vec::Cross(platform::Vectors::up, heading) * sidestep_;
    const Vec3 right = Flat(body->right()), forward = Flat(body->forward());
    in.SetAxis("Horizontal", platform::Vec::Dot(heading, platform::Vec::Normalized(right)));
    in.SetAxis("Vertical", platform::Vec::Dot(heading, platform::Vec::Normalized(forward)));
    // The view looks where the walk goes, level, as a player's would.
    float yaw = 0.0f, pitch = 0.0f;
    YawPitch(eye, eye + (next - feet), yaw, pitch);
    Look(in, camera, yaw, 0.0f);
    return false;
}

bool BotPilot::PushWhatBlocks(const GameObject& target, Vec3 where) {
    // A path the mesh cuts short (at a door leaf) goes on straight to where it leads.
    route_ = path_.corners;
    route_.push_back(where);
    const auto pushIfOpen = [&](Goal::Kind kind, GameObject* what, CogePassword* keypad = nullptr) {
        if (!what || what == &target || GivenUp(what)) return false;
        Push(kind, what, keypad);
        return true;
    };
    if (Puerta* door = world_.ClosedDoorAcross(route_);
        door && pushIfOpen(Goal::Kind::Use, door->gameObject()))
        return true;
    // Without the suit a security door's panel only burns: the suit comes first.
    if (GestorPanel* gate = world_.ShutSecurityDoorAcross(route_);
        gate && (gate->haveSuite == 1 ? pushIfOpen(Goal::Kind::Step, gate->gameObject())
                                      : pushIfOpen(Goal::Kind::Use, world_.UsedFor("PickSuite", *gate))))
        return true;
    // A code door: its code card first, then the code typed at its terminal.
    if (CogePassword* keypad = world_.ShutCodeDoorAcross(route_))
        return keypad->tengocode
                   ? pushIfOpen(Goal::Kind::Type, world_.UsedFor("SacaTeclado", *keypad), keypad)
                   : pushIfOpen(Goal::Kind::Use, world_.UsedFor("CogeCode", *keypad));
    return false;
}

void BotPilot::TypeCode(Input& in) {
    const CogePassword* keypad = goals_.empty() ? nullptr : goals_.back().keypad.get();
    // A keyboard the bot did not mean to open (the television's) is cancelled.
    if (!keypad || !keypad->tengocode || goals_.back().kind != Goal::Kind::Type) {
        PressKey(in, platform::KeyCode::Escape);
        return;
    }
    // The code as the card shows it on the hint line.
    const std::string& code = keypad->fraseBuena;
    if (typed_ < code.size()) {
        PressKey(in, KeyFor(code[typed_++]));
        return;
    }
    PressKey(in, platform::KeyCode::Return);
}

void BotPilot::PressKey(Input& in, platform::KeyCode key) {
    in.SetKey(key, true);
    keyHeld_ = key;
}

void BotPilot::UseWhenAimed(Goal& goal, Input& in) {
    const auto* interaction = InteractionManagerScript::Instance();
    if (interaction->currentInteractableObject.get() != goal.target.get() || Now() < nextPressAt_) return;
    Tap(in, "Interact");
    ++goal.presses;
}

void BotPilot::Plan(Vec3 from, Vec3 to) {
    corner_ = 1;
    path_.corners.clear();
    platform::NavMeshHit onMesh;
    // A target off the mesh (a door leaf, a shelf) is walked to from the mesh's nearest point.
    if (platform::NavMesh::SamplePosition(to, onMesh, 2.5f, platform::NavMesh::kAllAreas))
        to = onMesh.position;
    if (!platform::NavMesh::CalculatePath(from, to, platform::NavMesh::kAllAreas, path_)) {
        path_.corners.assign({from, to});  // no mesh here: head straight for it
    }
}

void BotPilot::Look(Input& in, const orvane::CamController& camera, float yaw, float pitch) const {
    const float dt = platform::Time::deltaTime();
    if (camera.sensivityValue <= 0.0f || dt <= 0.0f) return;
    const float turn = kTurnRate * dt;
    const float dYaw = platform::Mathf::Clamp(platform::Mathf::DeltaAngle(camera.desiredX, yaw), -turn, turn);
    const float dPitch = platform::Mathf::Clamp(pitch - camera.desiredY, -turn, turn);
    in.SetAxis("YoPADX", dYaw / (camera.sensivityValue * dt));
    in.SetAxis("YoPADY", -dPitch / (camera.sensivityValue * dt));
}

void BotPilot::Push(Goal::Kind kind, GameObject* target, CogePassword* keypad) {
    const char* what = kind == Goal::Kind::Hide    ? "bot: hides in "
                       : kind == Goal::Kind::Step  ? "bot: steps on the panel of "
                       : kind == Goal::Kind::Type  ? "bot: types the code at "
                       : kind == Goal::Kind::Solve ? "bot: solves "
                                                   : "bot: goes to use ";
    platform::Debug::Log(what + target->name());
    goals_.push_back({kind, target, keypad});
    pathFor_.reset();
}

void BotPilot::Tap(Input& in, const char* button) {
    platform::Debug::Log(std::string("bot: presses ") + button);
    in.SetButton(button, true);
    tapped_ = button;
    nextPressAt_ = Now() + kPressEvery;
}

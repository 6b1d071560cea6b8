/*
 * Runs an entity's state machine and holds the data its actions and decisions share. Update runs
 * the current state's actions and then its transitions, while TransitionToState applies entry
 * effects and restarts the state timer. LateUpdate turns the body, because Start takes rotation
 * away from the agent. Stun, ragdoll, cutscene and kill all clear aiActive to halt the machine,
 * and the two knockouts recover through the pose state. SetupAI and StateDefault place the entity
 * on its route, which needs two points at least.
 */
#include "ai/StateController.h"

#include "ai/AiQueries.h"
#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/GestorIA.h"
#include "ai/LookAt.h"
#include "ai/LookDecision.h"
#include "ai/State.h"
#include "ai/WayPoint.h"
#include "game_flow/GameGestor.h"
#include "game_flow/StoredKeys.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "player/OrviPlayer.h"
#include "scares/JumpScare.h"

#include <cstdio>
#include <string>

using namespace platform;

namespace {
constexpr int kVisiblePlayerLayer = 10;
constexpr float kKillPushBackDistance = 1.85f;  // closer than this the entity steps back at the kill
constexpr float kKillPushBack = 0.35f;

// Zeroing the velocity removes any remaining glide. Clearing isStopped alone does not get the
// agent walking again, since its speed also stays 0 until someone restores it.
void StopDead(NavMeshAgent& agent) {
    agent.isStopped = true;
    agent.speed = 0.0f;
    agent.SetVelocity(Vec3(0.0f));
}
}  // namespace

void StateController::Awake() {
    agent = GetComponent<NavMeshAgent>();
    mJump = GetComponent<JumpScare>();
    mAnim = GetComponent<Animator>();
    animCtrl = GetComponent<AnimController>();
    mHeadCtrl = GetComponent<LookAt>();
}

void StateController::OnEnable() {
    // Looked up at each enable; when there is no player the earlier reference is kept.
    if (orvane::OrviPlayer* player = orvane::OrviPlayer::Instance()) mPlayer = player->gameObject();
}

void StateController::Start() {
    if (orvane::CamController* cam = orvane::CamController::Instance()) gameCamera = cam->gameObject();
    // Copied so that this entity's range can change without altering the shared stats; SigoMirando
    // copies it again.
    if (enemyStats) lookRange = enemyStats->lookRange;
    if (agent) {
        // LateUpdate does the turning; with this left on, two writers would fight over the
        // rotation.
        agent->updateRotation = false;
        agent->autoTraverseOffMeshLink = false;
        agent->agentTypeID = 0;
    }
    if (GestorIA* director = GestorIA::Instance()) director->mePuedoEsconde = true;
    InvokeRepeating("SlowlyPollTheVisibilityOfSingleRenderer", 1.0f, TEST_PERIOD);
    // The bonus adds to the configured time: 5 s with a timeStun of 3 becomes 8 s.
    if (StoredKeys::powerupe1.ReadInt() == 1 && enemyStats) realTimeStun += enemyStats->timeStun;
}

void StateController::Update() {
    // DaleKill sets golpeando, so this block runs once per attack. Clearing aiActive also ends
    // this Update at the check below.
    if (atacando && !golpeando) {
        aiActive = false;
        TransitionToState(StCinema.get());
        DaleKill();
    }
    if (!aiActive || !currentState) return;
    // Every transition is asked, even after one has changed the state: the later
    // ones override the earlier, and every decision's side effects happen.
    State* running = currentState.get();
    // The loop holds on to the state it began with. An action that changes state, as InvesAction
    // does, neither cuts this list short nor swaps the transitions asked afterwards.
    for (const Ref<AiAction>& action : running->actions)
        if (action) action->Act(*this);
    for (const Transition& transition : running->transitions) {
        if (!transition.decision) continue;
        // If the first transition picks chase and the second picks patrol, the entity ends in
        // patrol. A branch that should leave the earlier choice alone must name remainState.
        TransitionToState(transition.decision->Decide(*this) ? transition.trueState.get()
                                                             : transition.falseState.get());
    }
}

void StateController::LateUpdate() {
    Transform* self = transform();
    const float dt = Time::deltaTime();
    // During an attack the entity turns to the camera about the vertical axis, covering a share of
    // the remaining angle each frame: damping 5 at 0.02 s gives a tenth.
    if (atacando && gameCamera) {
        Vec3 toCamera = gameCamera->transform()->position() - self->position();
        toCamera.y = 0.0f;
        if (Vec::SqrMagnitude(toCamera) > 0.0f)
            self->SetRotation(
                Rotation::Slerp(self->rotation(), Rotation::LookRotation(toCamera), dt * damping));
    }
    // Code that clears aiActive without changing state, such as Aturdida, is brought into the
    // cinema state here, entry effects included.
    if (!aiActive && currentState.get() != StCinema.get()) TransitionToState(StCinema.get());
    if (!agent || !agent->enabled() || agent->isOnOffMeshLink() || atacando || !aiActive || customRota)
        return;
    // This is the next corner of the path, not the final destination, so the body faces the way it
    // walks around obstacles.
    Vec3 direction = agent->steeringTarget() - self->position();
    direction.y = 0.0f;
    // A zero vector has no direction to look along, for instance when the target is straight above
    // or below.
    if (Vec::SqrMagnitude(direction) == 0.0f) return;
    self->SetRotation(Rotation::Lerp(self->rotation(), Rotation::LookRotation(direction), angularSpeed * dt));
}

void StateController::OnBecameVisible() {
    nosestaviendo = true;
}

void StateController::OnBecameInvisible() {
    nosestaviendo = false;
}

// Handing in remainState means "stay", and naming the current state again does nothing, so entry
// effects do not repeat every tick. Either refusal also leaves the timer running.
void StateController::TransitionToState(State* nextState) {
    if (nextState == remainState.get() || nextState == currentState.get()) return;
    currentState = nextState;
    if (nextState == StChase.get()) {
        if (agent) {
            // Pose and cinema leave the speed at 0, so chase and patrol have to set it again;
            // without stats it stays as it is.
            agent->speed = enemyStats ? enemyStats->walkSpeed : agent->speed;
            agent->isStopped = false;
        }
        if (animCtrl) animCtrl->Correr();
    }
    if (nextState == StPatrol.get()) {
        if (mHeadCtrl) mHeadCtrl->SetEnabled(false);
        if (animCtrl) animCtrl->Andar();
        if (agent && agent->enabled()) agent->isStopped = false;
        if (agent && enemyStats) agent->speed = enemyStats->walkSpeed;
    }
    // The destination is kept, so the walk can resume as soon as the speed is restored.
    if (nextState == StPose.get() && agent) agent->speed = 0.0f;
    if (nextState == StCinema.get()) {
        if (mHeadCtrl) mHeadCtrl->SetEnabled(false);
        if (agent && agent->enabled()) StopDead(*agent);
    }
    // CheckIfCountDownElapsed measures from here, so a countdown begins afresh with each new
    // state.
    stateTimeElapsed = 0.0f;
}

// Time is added by the call itself, so it counts only while someone asks. A duration of 2 s at
// 0.02 s a frame takes about 100 calls; asking twice in a tick would halve the wait.
bool StateController::CheckIfCountDownElapsed(float duration) {
    stateTimeElapsed += Time::deltaTime();
    return stateTimeElapsed >= duration;
}

// Does nothing while the agent is absent or disabled, so a detection during a ragdoll cannot move
// it.
void StateController::CalculatePath(Vec3 targetPosition) {
    if (agent && agent->enabled()) ai_queries::HeadFor(*agent, targetPosition);
}

// Height is dropped: from (0, 5, 0) to (3, 0, 4) is 5. Without a player the result is 0, which
// callers read as very close.
float StateController::GetDistancePlayer(Vec3 a, Vec3 b) {
    if (!orvane::OrviPlayer::Instance()) return 0.0f;
    return Vec::Distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

// Guards the methods that index the first two points directly. Later entries of the route are not
// tested.
bool StateController::HasRoute() const {
    if (WayPointBase.size() >= 2 && WayPointBase[0] && WayPointBase[1]) return true;
    Debug::LogError("StateController:: " + objectName() +
                    " needs a route of two points at least; it stays still.");
    return false;
}

// Puts the entity back at the first route point in its initial state, clearing attack, detection
// and stun flags. Without a route it returns before touching anything.
void StateController::StateDefault() {
    if (!HasRoute()) return;
    ResetSee();
    golpeando = atacando = playerDetected = hasFiredOne = false;
    aiActive = true;
    agent = GetComponent<NavMeshAgent>();
    if (agent) {
        agent->SetEnabled(true);
        if (agent->enabled()) {
            agent->updateRotation = false;
            agent->Warp(WayPointBase[0]->position());
        }
    }
    TransitionToState(initialState.get());
    // Half a second later the path is dropped, including one that the initial state has set in the
    // meantime.
    Invoke("ResetPathLater", 0.5f);
}

// Starts the entity posing at the first route point with the second as its destination. Unlike
// StateDefault it also starts the repeating sight check, and it needs an agent to be present.
void StateController::SetupAI() {
    if (!HasRoute()) return;
    ResetSee();
    // The first check comes after 5 s, then five follow each second.
    InvokeRepeating("CanSeeTarget", 5.0f, 0.2f);
    agent->Warp(WayPointBase[1]->position());
    if (agent->enabled()) agent->ResetPath();
    if (animCtrl) animCtrl->Parado();
    thisWaypoint = WayPointBase[0]->GetComponent<WayPoint>();
    if (thisWaypoint) waitInPose = thisWaypoint->waitTime;
    playerDetected = golpeando = atacando = false;
    aiActive = true;
    agent->SetEnabled(true);
    agent->isStopped = false;
    lstPointSee = agent->destination();
    // This warp overrides the earlier one to point 1, so the walk that follows the pose runs from
    // point 0 to point 1.
    agent->Warp(WayPointBase[0]->position());
    agent->SetDestination(WayPointBase[1]->position());
    TransitionToState(StPose.get());
    // CanSeeTarget compares against this layer, so a player left on another one would not be
    // noticed.
    if (mPlayer) mPlayer->SetLayer(kVisiblePlayerLayer);
}

// Clears the memory that lets LookDecision go on answering true after the player has left the
// cone. Resets and knockouts call it so that an old sighting does not survive them.
void StateController::ResetSee() {
    if (!mLookDeci) return;
    mLookDeci->seeFoot = false;
    mLookDeci->seeHead = false;
}

// A detected player takes priority over a point to investigate, and a null point is ignored.
void StateController::Investiga(Transform* punto) {
    if (playerDetected || !punto) return;
    pointInvest = lstPointSee = punto->position();
    // Set before the state changes, because InvesAction judges arrival by the agent's current
    // destination.
    agent->SetDestination(pointInvest);
    TransitionToState(StInvest.get());
    char where[96];
    std::snprintf(where, sizeof where, "(%.2f, %.2f, %.2f)", pointInvest.x, pointInvest.y, pointInvest.z);
    Debug::Log("·y nos queda" + std::to_string(agent->remainingDistance()) + "cual es " +
               punto->objectName() + "destino " + where);
}

// Drops the player for a while. For 5 s havePath blocks repeated calls and LookDecision's
// close-range ray, but sight inside the cone still works.
void StateController::PasaDelPlayer() {
    Debug::Log(std::string("Pasamos") + (havePath ? "True" : "False"));
    if (havePath) return;
    playerDetected = false;
    havePath = true;
    waitInPose = 2.0f;
    if (animCtrl) animCtrl->Parado();
    TransitionToState(StPose.get());
    Invoke("SigoMirando", 5.0f);
}

void StateController::SigoMirando() {
    havePath = false;
    if (enemyStats) lookRange = enemyStats->lookRange;
}

// Restores the speed that the pose entry set to 0 and lets the agent move, without changing the
// state itself.
void StateController::FinPoseMuevete() {
    if (!HasRoute()) return;
    aiActive = true;
    if (agent && agent->enabled()) {
        if (enemyStats) agent->speed = enemyStats->walkSpeed;
        agent->isStopped = false;
    }
    if (animCtrl) animCtrl->Andar();
}

// Refused during a cutscene, an attack or an earlier knockout. hasFiredOne is shared with
// Disparado, so a stun and a shot block each other until ResetComun clears it.
void StateController::Aturdida() {
    if (currentState.get() == StCinema.get() || atacando || golpeando || !aiActive || hasFiredOne) return;
    hasFiredOne = true;
    StopCoroutine("ReStunned");
    aiActive = false;
    DetenteAgent();
    if (animCtrl) animCtrl->Aturdida();
    StartCoroutine(ReStunned(), "ReStunned");
}

// The entity is down for one second plus realTimeStun: with 8 it rises after 9 s.
Routine StateController::ReStunned() {
    EstaKo();
    co_await WaitForSeconds{1.0f};
    co_await WaitForSeconds{static_cast<float>(realTimeStun)};
    StandUpWhereTheBodyLies();
    hasFiredOne = false;
}

void StateController::WaitAturdida() {
    StopCoroutine("ReStunned");
    Debug::Log("paramos la chica cuando quedaba" + std::to_string(realTimeStun));
}

// Starts the routine from its beginning, so the whole wait runs again after a pause.
void StateController::ReanudaStun() {
    StartCoroutine(ReStunned(), "ReStunned");
}

// Stops the agent while it is still enabled, since ActRagDoll switches it off.
void StateController::Disparado() {
    Debug::Log("hemos recibido shoot");
    if (hasFiredOne) return;
    hasFiredOne = true;
    DetenteAgent();
    ActRagDoll();
}

void StateController::ActRagDoll() {
    aiActive = false;
    StopCoroutine("Revivir");
    // The animator and agent have to let go before SetKinematic(false), or they would keep writing
    // the pose and position against the physics.
    if (mAnim) mAnim->SetEnabled(false);
    agent->SetEnabled(false);
    if (mJump) mJump->SetKinematic(false);
    TransitionToState(StCinema.get());
    currentState = StCinema;
    StartCoroutine(Revivir(), "Revivir");
}

Routine StateController::Revivir() {
    EstaKo();
    co_await WaitForSeconds{2.0f};
    StandUpWhereTheBodyLies();
}

// The order matters: ResetComun enables the agent so it can warp, and the warp moves the entity to
// where cintura came to rest. Physics is then switched off before KeepPatrol turns the animator
// back on.
void StateController::StandUpWhereTheBodyLies() {
    ResetComun();
    if (cintura) agent->Warp(cintura->position());
    if (mJump) mJump->SetKinematic(true);
    KeepPatrol();
}

// Clearing the path as well as the motion keeps a revived agent from walking on to its old goal.
// The agent must exist.
void StateController::DetenteAgent() {
    agent->ResetPath();
    StopDead(*agent);
    ResetSee();
}

// The side of a knockout that reaches beyond the entity: the game and director flags are set as
// well as the sight memory cleared.
void StateController::EstaKo() {
    ResetSee();
    if (GameGestor* game = GameGestor::Instance()) game->puedoCambiarAudio = true;
    if (mAnim) mAnim->SetBool("Crouched", false);
    if (GestorIA* director = GestorIA::Instance()) director->mePuedoEsconde = true;
}

void StateController::ResetComun() {
    isOpening = false;
    aiActive = true;
    agent->SetEnabled(true);
    agent->isStopped = false;
    golpeando = atacando = hasFiredOne = playerDetected = false;
    currentState = StPose;  // directly: no entry effects, the timer runs on
    if (animCtrl) animCtrl->Parado();
    if (enemyStats) agent->speed = enemyStats->walkSpeed;
    agent->updatePosition = true;
    waitInPose = 2.0f;
}

void StateController::KeepPatrol() {
    if (mAnim) mAnim->SetEnabled(true);
    if (animCtrl) animCtrl->Parado();
    if (enemyStats) agent->speed = enemyStats->walkSpeed;
    // After ResetComun the pose is already the current state, so this returns early and the walk
    // speed set above survives; a real entry would set it to 0.
    TransitionToState(StPose.get());
}

// isOpening makes repeated calls harmless while the entity stands at the door; ResetComun clears
// it.
void StateController::AbrePuerta() {
    if (isOpening) return;
    isOpening = true;
    StopDead(*agent);
    StartCoroutine(ReactivaAbrir(), "ReactivaAbrir");
}

Routine StateController::ReactivaAbrir() {
    // The entity stays put: the next entry into chase or patrol walks it on.
    co_await WaitForSeconds{0.252f};
}

// The entity is placed at puntoCinema, if there is one, before the state's entry stops the agent.
void StateController::Cinematica() {
    aiActive = false;
    if (puntoCinema) agent->Warp(puntoCinema->position());
    TransitionToState(StCinema.get());
}

// Halts the entity where it stands, with no warp.
void StateController::SoloCinematico() {
    TransitionToState(StCinema.get());
    aiActive = false;
}

void StateController::FinCinematica() {
    if (!HasRoute()) return;
    aiActive = true;
    if (animCtrl) animCtrl->Parado();
    if (agent->enabled()) {
        agent->Warp(WayPointBase[1]->position());
        agent->ResetPath();
    }
    // A stunned or shot entity is left out, because its recovery routine brings it back through
    // the pose state.
    if (!hasFiredOne) TransitionToState(StPatrol.get());
}

void StateController::DaleKill() {
    // Set just below, golpeando keeps a second call from replaying the kill.
    if (golpeando) return;
    if (GestorIA* director = GestorIA::Instance()) director->HideMap();
    golpeando = true;
    if (agent && agent->enabled()) StopDead(*agent);
    if (orvane::CamController* cam = orvane::CamController::Instance()) cam->canLook = false;
    if (mAnim) mAnim->speed = 1.0f;
    Transform* self = transform();
    // Makes room for the scare: a player 1.5 units straight ahead ends up 1.85 away after the 0.35
    // step.
    if (mPlayer &&
        Vec::Distance(self->position(), mPlayer->transform()->position()) < kKillPushBackDistance) {
        forwardpos = self->position() - self->forward() * kKillPushBack;
        self->SetPosition(forwardpos);
        if (agent && agent->enabled()) agent->Warp(forwardpos);  // else the agent pulls it back
    }
    if (animCtrl) animCtrl->JumpSCare();
    if (mJump) mJump->Jumpscare1();
    aiActive = false;
}

// Sets or clears the three flags together. Passing true sets golpeando along with atacando, so
// Update's kill check does not fire.
void StateController::AttackActivado(bool reset) {
    golpeando = playerDetected = atacando = reset;
}

// Runs on a delay, and the agent may have been switched off since it was scheduled, so it is
// tested again.
void StateController::ResetPathLater() {
    if (agent && agent->enabled()) agent->ResetPath();
}

// Keeps canLookPlayer up to date. An attack, a cutscene or a disabled head look clears it, but a
// player behind, or a ray that meets nothing within 8 units, leaves the last answer standing.
void StateController::CanSeeTarget() {
    if (atacando || currentState.get() == StCinema.get() || !activadoLookHead) {
        canLookPlayer = false;
        return;
    }
    orvane::OrviPlayer* player = orvane::OrviPlayer::Instance();
    if (!player || !eyes) return;
    const Vec3 from = eyes->position();
    const Vec3 direction = player->transform()->position() - from;
    if (Vec::Angle(transform()->forward(), direction) > 90.0f) return;
    RaycastHit hit;
    if (!ai_queries::SightRay(from, direction, 8.0f, myLayerMask, hit)) return;
    // Whatever the ray meets first decides: a wall in front of the player turns the answer to
    // false.
    canLookPlayer = hit.collider->gameObject()->layer() == kVisiblePlayerLayer;
}

// Polls one chosen renderer into the same flag the visibility callbacks write, so the latest
// writer wins. With no renderer assigned the answer is false.
void StateController::SlowlyPollTheVisibilityOfSingleRenderer() {
    nosestaviendo = RendererPolledForVisibilty && RendererPolledForVisibilty->isVisible();
}

// The methods that Invoke and InvokeRepeating start by name are listed here as operations under
// the same names, so renaming one means changing both strings.
VELMOOR_COMPONENT(StateController, platform::Behaviour) {
    type.Field("enemyStats", &StateController::enemyStats)
        .Field("eyes", &StateController::eyes)
        .Field("cintura", &StateController::cintura)
        .Field("agent", &StateController::agent)
        .Field("WayPointBase", &StateController::WayPointBase)
        .Field("puntoCinema", &StateController::puntoCinema)
        .Field("initialState", &StateController::initialState)
        .Field("remainState", &StateController::remainState)
        .Field("StPatrol", &StateController::StPatrol)
        .Field("StChase", &StateController::StChase)
        .Field("StInvest", &StateController::StInvest)
        .Field("StPose", &StateController::StPose)
        .Field("StCinema", &StateController::StCinema)
        .Field("angularSpeed", &StateController::angularSpeed)
        .Field("damping", &StateController::damping)
        .Field("TEST_PERIOD", &StateController::TEST_PERIOD)
        .Field("RendererPolledForVisibilty", &StateController::RendererPolledForVisibilty)
        .Field("activadoLookHead", &StateController::activadoLookHead)
        .Field("myLayerMask", &StateController::myLayerMask)
        .Field("realTimeStun", &StateController::realTimeStun)
        .Field("lookRange", &StateController::lookRange)
        .Field("currentState", &StateController::currentState)
        .Field("stateTimeElapsed", &StateController::stateTimeElapsed)
        .Field("nextWayPoint", &StateController::nextWayPoint)
        .Field("thisWaypoint", &StateController::thisWaypoint)
        .Field("waitInPose", &StateController::waitInPose)
        .Field("pointInvest", &StateController::pointInvest)
        .Field("lstPointSee", &StateController::lstPointSee)
        .Field("aiActive", &StateController::aiActive)
        .Field("playerDetected", &StateController::playerDetected)
        .Field("atacando", &StateController::atacando)
        .Field("golpeando", &StateController::golpeando)
        .Field("hasFiredOne", &StateController::hasFiredOne)
        .Field("havePath", &StateController::havePath)
        .Field("isOpening", &StateController::isOpening)
        .Field("customRota", &StateController::customRota)
        .Field("canLookPlayer", &StateController::canLookPlayer)
        .Field("nosestaviendo", &StateController::nosestaviendo)
        .Field("gameCamera", &StateController::gameCamera)
        .Field("mPlayer", &StateController::mPlayer)
        .Field("mJump", &StateController::mJump)
        .Field("animCtrl", &StateController::animCtrl)
        .Field("mAnim", &StateController::mAnim)
        .Field("mHeadCtrl", &StateController::mHeadCtrl)
        .Field("mLookDeci", &StateController::mLookDeci)
        .Field("forwardpos", &StateController::forwardpos)
        .Operation("TransitionToState", &StateController::TransitionToState)
        .Operation("CheckIfCountDownElapsed", &StateController::CheckIfCountDownElapsed)
        .Operation("StateDefault", &StateController::StateDefault)
        .Operation("SetupAI", &StateController::SetupAI)
        .Operation("ResetSee", &StateController::ResetSee)
        .Operation("Investiga", &StateController::Investiga)
        .Operation("PasaDelPlayer", &StateController::PasaDelPlayer)
        .Operation("FinPoseMuevete", &StateController::FinPoseMuevete)
        .Operation("Aturdida", &StateController::Aturdida)
        .Operation("WaitAturdida", &StateController::WaitAturdida)
        .Operation("ReanudaStun", &StateController::ReanudaStun)
        .Operation("Disparado", &StateController::Disparado)
        .Operation("DetenteAgent", &StateController::DetenteAgent)
        .Operation("AbrePuerta", &StateController::AbrePuerta)
        .Operation("Cinematica", &StateController::Cinematica)
        .Operation("SoloCinematico", &StateController::SoloCinematico)
        .Operation("FinCinematica", &StateController::FinCinematica)
        .Operation("DaleKill", &StateController::DaleKill)
        .Operation("SetStats", &StateController::SetStats)
        .Operation("Stunned", &StateController::Stunned)
        .Operation("AttackActivado", &StateController::AttackActivado)
        .Operation("SigoMirando", &StateController::SigoMirando)
        .Operation("ResetPathLater", &StateController::ResetPathLater)
        .Operation("CanSeeTarget", &StateController::CanSeeTarget)
        .Operation("SlowlyPollTheVisibilityOfSingleRenderer",
                   &StateController::SlowlyPollTheVisibilityOfSingleRenderer);
}

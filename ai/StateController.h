#pragma once
// The brain of a hunting entity. It runs the entity's state machine (shared State
// assets; see State.h) and carries the game's own behaviour around it: the named
// state slots and their entry effects, the kill that hands over to the jump scare,
// stun and shot reactions, door pauses, cinematic hand-overs, turning, and whether
// the entity is on screen. It ticks only while aiActive; the director re-arms it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

namespace platform {
class Animator;
class GameObject;
class NavMeshAgent;
class Renderer;
class Transform;
}  // namespace platform

class AnimController;
class EnemyStats;
class JumpScare;
class LookAt;
class LookDecision;
class State;
class WayPoint;

class StateController : public platform::Behaviour {
public:
    platform::Ref<EnemyStats> enemyStats;
    platform::Ref<platform::Transform> eyes;     // origin of every sight ray and of the view cone
    platform::Ref<platform::Transform> cintura;  // waist bone: where a stunned or fallen body stands up
    platform::Ref<platform::NavMeshAgent> agent;
    std::vector<platform::Ref<platform::Transform>> WayPointBase;  // 0 spawn, 1 home; two at least
    platform::Ref<platform::Transform> puntoCinema;
    platform::Ref<State> initialState;
    platform::Ref<State> remainState;  // a transition to it stays in the current state
    platform::Ref<State> StPatrol, StChase, StInvest, StPose, StCinema;
    float angularSpeed = 5.0f;  // turn toward the steering target, per second
    float damping = 2.0f;       // turn toward the camera while attacking
    float TEST_PERIOD = 0.3f;   // seconds between on-screen polls
    platform::Ref<platform::Renderer> RendererPolledForVisibilty;
    bool activadoLookHead = true;
    int myLayerMask = 0;  // layers the line-of-sight check ignores
    int32_t realTimeStun = 10;
    int32_t lookRange = 0;  // from the stats at start
    platform::Ref<State> currentState;
    float stateTimeElapsed = 0.0f;  // the timing decisions' clock; cleared on every change of state
    int32_t nextWayPoint = 0;
    platform::Ref<WayPoint> thisWaypoint;
    float waitInPose = 0.0f;
    platform::Vec3 pointInvest{0.0f};
    platform::Vec3 lstPointSee{0.0f};  // where the player's feet were last seen
    bool aiActive = false;
    bool playerDetected = false;
    bool atacando = false;     // the kill has been asked for
    bool golpeando = false;    // the kill is running
    bool hasFiredOne = false;  // a stun or shot reaction is running
    bool havePath = false;     // a chase was just given up; blocks close-range detection
    bool isOpening = false;    // a door pause is running
    bool customRota = false;   // holding a waypoint's pose rotation
    bool canLookPlayer = false;
    bool nosestaviendo = false;  // the entity is on screen
    platform::Ref<platform::GameObject> gameCamera;
    platform::Ref<platform::GameObject> mPlayer;
    platform::Ref<JumpScare> mJump;
    platform::Ref<AnimController> animCtrl;
    platform::Ref<platform::Animator> mAnim;
    platform::Ref<LookAt> mHeadCtrl;
    platform::Ref<LookDecision> mLookDeci;  // the sight decision whose flags the resets clear
    platform::Vec3 forwardpos{0.0f};

    void TransitionToState(State* nextState);
    bool CheckIfCountDownElapsed(float duration);
    void CalculatePath(platform::Vec3 targetPosition);
    // Distance on the horizontal plane; 0 without a player.
    static float GetDistancePlayer(platform::Vec3 a, platform::Vec3 b);
    void StateDefault();
    void SetupAI();
    void ResetSee();
    void Investiga(platform::Transform* punto);
    void PasaDelPlayer();
    void FinPoseMuevete();
    void Aturdida();
    void WaitAturdida();
    void ReanudaStun();
    void Disparado();
    void DetenteAgent();
    void AbrePuerta();
    void Cinematica();
    void SoloCinematico();
    void FinCinematica();
    void DaleKill();
    void SetStats() {}
    void Stunned() {}

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // Reached by name only: the attack animation's event, and the delayed and
    // repeating calls this class schedules for itself.
    void AttackActivado(bool reset);
    void SigoMirando();
    void ResetPathLater();
    void CanSeeTarget();
    void SlowlyPollTheVisibilityOfSingleRenderer();

private:
    void KeepPatrol();
    void ResetComun();
    void EstaKo();
    void ActRagDoll();
    // The end of a stun or a fall: back on the mesh where the waist lies, posing.
    void StandUpWhereTheBodyLies();
    // Every way of setting the machine going needs the spawn and home points; a
    // route without them is refused with an error rather than read past its end.
    bool HasRoute() const;
    platform::Routine ReStunned();
    platform::Routine Revivir();
    platform::Routine ReactivaAbrir();
};

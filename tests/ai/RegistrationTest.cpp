// The doors, drawers and cabinets, the hiding place, the entities' brain with its
// state assets, decisions and actions, the enemy director and the entities'
// animation helpers, and the jump scares are known to the registry: each type has
// the fields content sets, in the order the classes declare them, and the
// operations content calls by name. Components are named by a scene; asset types
// are read from content files, and states name each other in cycles.
#include "ai/ChaseAction.h"
#include "ai/LookDecision.h"
#include "ai/State.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "support/RegistrationRows.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// One expected registry entry. The base is the name of the direct base, or an empty string for a
// type registered without one, such as Transition. Inherited fields stay out of the list:
// LookDecisionSmiler gives only "alerta", while the four fields it gets from LookDecision stand in
// that type's row.
struct TypeRow {
    const char* type;
    const char* base;
    // Compared as a whole vector, so the right names in another order fail too. Moving a field's
    // registration means moving it here.
    std::vector<std::string> fields;           // its own, in declaration order
    // Empty by default, so the data rows can leave it out. ExpectMembers still compares it, so an
    // operation registered on a data type fails its row.
    std::vector<std::string> operations = {};  // its own, in registration order
};

// The rows serve twice in the scene test: their names make the scene's contents, and their lists
// are what the registry is compared with. A new component therefore needs only a row here to be
// both loaded and checked. Names are matched letter for letter, so they must be spelled as
// registered, as with "RendererPolledForVisibilty".
std::vector<TypeRow> ComponentRows() {
    // The second entry is the nearest registered base, not the root of the hierarchy:
    // InteraccionMueble names OrvInteraccionActivar where its neighbours name Behaviour.
    // ChaseSmiler adds no member of its own but keeps a row, so that it is still placed in the
    // scene.
    return {
        {"Puerta",
         "Behaviour",
         {"closeAgain", "isClosed", "counter", "defaultAngles", "openRotation", "targetRotation",
          "initRotation", "duration", "waitInterval", "isActive", "MiBox", "doorPivot", "playerTransform",
          "obs", "msgDoor", "abrir", "closed", "haceRuido"},
         {"DoorPlayer", "DoorEnemy", "InteractCine", "ResetDoor", "WhoIsBehindDoor"}},
        {"PuertaArmario",
         "Behaviour",
         {"closeAgain", "isClosed", "counter", "defaultAngles", "openRotation", "targetRotation", "duration",
          "waitInterval", "isActive", "MiBox", "doorPivot", "playerTransform", "obs", "msgDoor",
          "SumaAngulo"},
         {"Interact"}},
        {"TomaCajon",
         "Behaviour",
         {"abreCajon", "cierraCajon", "abrir", "cerrar", "destinoX", "destinoY", "destinoZ", "Gotoposition",
          "backPosition", "currentPos", "abierto", "ocupado", "automatico", "seconWait", "openTime", "miBox",
          "miInterac"},
         {"AbreCajon"}},
        {"MuebleActivar",
         "Behaviour",
         {"cabinetOpen", "puertaIzquirda", "puertaDerecha", "miAnim", "cerrar", "abrir"},
         {"openCabinet", "closeCabinet", "setCabinetOpen", "setCabinetClosed", "isCabinetOpen"}},
        {"InteraccionMueble",
         "OrvInteraccionActivar",
         {"abrirArmario", "cabinetClose", "cabinet"},
         {"actuateDoors"}},
        {"Escondite",
         "Behaviour",
         {"havDoors", "door1", "door2", "cubePosVisto"},
         {"EscondePlayer", "LiberaPlayer"}},
        {"WayPoint", "Behaviour", {"waitTime", "custom", "animaPose"}, {}},
        {"StateController",
         "Behaviour",
         {"enemyStats",
          "eyes",
          "cintura",
          "agent",
          "WayPointBase",
          "puntoCinema",
          "initialState",
          "remainState",
          "StPatrol",
          "StChase",
          "StInvest",
          "StPose",
          "StCinema",
          "angularSpeed",
          "damping",
          "TEST_PERIOD",
          "RendererPolledForVisibilty",
          "activadoLookHead",
          "myLayerMask",
          "realTimeStun",
          "lookRange",
          "currentState",
          "stateTimeElapsed",
          "nextWayPoint",
          "thisWaypoint",
          "waitInPose",
          "pointInvest",
          "lstPointSee",
          "aiActive",
          "playerDetected",
          "atacando",
          "golpeando",
          "hasFiredOne",
          "havePath",
          "isOpening",
          "customRota",
          "canLookPlayer",
          "nosestaviendo",
          "gameCamera",
          "mPlayer",
          "mJump",
          "animCtrl",
          "mAnim",
          "mHeadCtrl",
          "mLookDeci",
          "forwardpos"},
         {"TransitionToState",
          "CheckIfCountDownElapsed",
          "StateDefault",
          "SetupAI",
          "ResetSee",
          "Investiga",
          "PasaDelPlayer",
          "FinPoseMuevete",
          "Aturdida",
          "WaitAturdida",
          "ReanudaStun",
          "Disparado",
          "DetenteAgent",
          "AbrePuerta",
          "Cinematica",
          "SoloCinematico",
          "FinCinematica",
          "DaleKill",
          "SetStats",
          "Stunned",
          "AttackActivado",
          "SigoMirando",
          "ResetPathLater",
          "CanSeeTarget",
          "SlowlyPollTheVisibilityOfSingleRenderer"}},
        {"ChaseSmiler", "Behaviour", {}, {}},
        {"GestorIA",
         "Behaviour",
         {"wayPointList", "mePuedoEsconde", "escondidoVisto", "destinoHide", "posInvestiga", "myMap",
          "Faceling", "Smiler", "PartyGoer", "clone", "clone2", "Controllers", "Controllers2", "DropEntity",
          "dropped", "testing"},
         {"ActivaEstados", "RemoveSmiler", "HideMap", "persiguiendo", "Investigando", "Pierden"}},
        {"AnimController",
         "Behaviour",
         {"animator", "miStCtrl", "mJump", "acciones", "patrol", "jumpTaunt", "jumpKill"},
         {"ResetAllTriggersExcept",
          "NewTrigger",
          "Parado",
          "Andar",
          "Correr",
          "Aturdida",
          "JumpSCare",
          "BreakDoor",
          "TalkRazev",
          "PlayBurn",
          "ReduceBurn",
          "AnimCrouch",
          "SimpleJump",
          "TurnFront",
          "TurnBack",
          "AnimEscala",
          "MeteNegro",
          "SueltaCam",
          "Aterriza",
          "AnimaSoundWalk"}},
        {"LookAt",
         "Behaviour",
         {"head", "lookAtTargetPosition", "lookAtCoolTime", "lookAtHeatTime", "looking", "lookAtPosition",
          "lookAtWeight"},
         {}},
        {"ForceLookMe",
         "Behaviour",
         {"gazeCounter", "currentFocusPosition", "focusLerpFactor", "delayCounter"},
         {}},
        {"JumpScare",
         "Behaviour",
         {"gameCamera", "eyes", "boneCamera", "ragdollJoints", "elapsedTime", "waitTime", "mCamParty",
          "children", "_connectedAnchor", "_anchor", "SmilerType"},
         {"Jumpscare1", "QuitaRigid", "SecuenciaAtaque", "SequeFaceling", "SequeParty", "SetKinematic"}},
        {"JumpScareVentana", "Behaviour", {"tmlJumpScare"}, {"JumpVentana", "FinJumpScare"}},
        {"CtrlJumpscare",
         "Behaviour",
         {"mCtroler", "gameCamera", "mCtrl", "player"},
         {"Jumpscare1", "ResetAgent"}},
    };
}

// Asset types, the state-machine behaviour and the records: no operations.
std::vector<TypeRow> DataRows() {
    // These types are looked up in the registry by name instead of being placed in a scene.
    // Decision and AiAction have rows of their own besides being the base of later rows.
    // Transition and RagDollElement are plain records, so their base is the empty string.
    return {
        {"EnemyStats",
         "Asset",
         {"attackRange", "lookRange", "fieldOfViewRange", "searchDuration", "timeStun", "walkSpeed"}},
        {"State", "Asset", {"actions", "transitions", "sceneGizmoColor"}},
        {"Transition", "", {"decision", "trueState", "falseState"}},
        {"Decision", "Asset", {}},
        {"AiAction", "Asset", {}},
        {"LookDecision", "Decision", {"layerPlayer", "myLayerMask", "seeFoot", "seeHead"}},
        {"LookDecisionSmiler", "LookDecision", {"alerta"}},
        {"MeVeDecision", "Decision", {"distancia"}},
        {"LookChase", "Decision", {"isInFov", "playerSee", "canSee", "myLayerMask", "namehit"}},
        {"WaitDecision", "Decision", {}},
        {"StuckDecision", "Decision", {}},
        {"ActiveStateDecision", "Decision", {}},
        {"ScanDecision", "Decision", {}},
        {"ActionPatrolDone", "Decision", {"nextAnima"}},
        {"PatrolAction", "AiAction", {"destPoint"}},
        {"PatrolWriter", "AiAction", {"destPoint"}},
        {"ChaseAction", "AiAction", {}},
        {"InvesAction", "AiAction", {}},
        {"PointAction", "AiAction", {"myLayerMask"}},
        {"AttackAction", "AiAction", {}},
        {"PoseAction", "AiAction", {}},
        {"PoseSmiler", "AiAction", {}},
        {"DoorAction", "AiAction", {"myLayerMask"}},
        {"RandomPose", "StateMachineBehaviour", {"m_parameterName", "m_stateIDArray"}},
        {"RagDollElement", "", {"rb"}},
    };
}

// Compares one registered type with its row. The checks are EXPECTs, so a type with both a wrong
// base and wrong fields reports both in one run. The caller names the type through its scoped
// trace.
void ExpectMembers(const TypeInfo& type, const TypeRow& row) {
    EXPECT_EQ(type.name, row.type);
    // A type without a base gives a null pointer here. Turning that into an empty string avoids
    // reading through it and lets it match the "" of the record rows.
    EXPECT_EQ(type.base() ? type.base()->name : std::string(), row.base);
    EXPECT_EQ(velmoor_test::FieldNames(type), row.fields);
    EXPECT_EQ(velmoor_test::OperationNames(type), row.operations);
}

class AiRegistrationTest : public velmoor_test::EngineTest {
protected:
    // The constructor runs before the body of each test, so the content folder is already switched
    // when the test writes its first file.
    AiRegistrationTest() { UseTempContent(); }
};

// Loads one scene that names the component types of the rows, then compares the registry with the
// same rows. The log check at the end demands exactly the two listed errors, in either order, so a
// further error from loading or starting a component fails the test.
TEST_F(AiRegistrationTest, ASceneNamesEachComponentAndTheRegistryKnowsItsFieldsAndOperations) {
    const std::vector<TypeRow> rows = ComponentRows();
    // The file name and the name loaded next belong together: scene "S" is read from
    // scenes/S.json.
    content->Write("scenes/S.json", velmoor_test::SceneOfEachType(rows));
    // Loading returns an error text, and an empty one means success. The ASSERT stops here on
    // failure and prints that text, since the checks below would mean little without the scene.
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    // One frame lets the components run before the log is read, so errors they report while
    // running are counted along with those from loading.
    Frames(1);

    velmoor_test::ExpectRegisteredAsRows(rows);
    // Only the cabinet handle, an activatable, misses the level's interaction manager,
    // and the head look its head.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::UnorderedElementsAre(
                    ::testing::StartsWith("QelBaseInteraccion:: Object 'InteraccionMueble'"),
                    "No head transform - LookAt disabled"));
}

// No object or asset is created here: the test reads only the type descriptions, so abstract bases
// can be checked like the others.
TEST_F(AiRegistrationTest, TheDataTypesAreRegisteredWithTheirFields) {
    for (const TypeRow& row : DataRows()) {
        // ExpectMembers fails on the same few lines whatever the row, so the trace is what tells
        // which type was wrong.
        SCOPED_TRACE(row.type);
        const TypeInfo* type = TypeRegistry::Instance().Find(row.type);
        // The pointer is dereferenced just below. A type missing from the registry ends the test
        // here, so the rows after it are not checked in that run.
        ASSERT_NE(type, nullptr);
        ExpectMembers(*type, row);
    }
}

// The form the entities' content takes: states list their actions and transitions by
// asset path, and refer to each other in cycles.
TEST_F(AiRegistrationTest, StatesReadFromContentFilesNameTheirActionsDecisionsAndEachOther) {
    // "type" picks the class to create. With no "fields" entry the asset keeps its defaults, which
    // is enough for ChaseAction, as it has no fields of its own.
    content->Write("ai/actions/Chase.json", R"({"type": "ChaseAction"})");
    // The value 10 is read back at the end of the test, showing that the fields of the concrete
    // type are filled when the asset is reached through a state.
    content->Write("ai/decisions/Look.json", R"({"type": "LookDecision", "fields": {"layerPlayer": 10}})");
    // References are asset paths without the ".json" ending. This state names itself as trueState,
    // the shortest cycle, and Patrol as falseState, which names it back.
    content->Write("ai/states/Chase.json", R"({"type": "State", "fields": {"actions": ["ai/actions/Chase"],
        "transitions": [{"decision": "ai/decisions/Look", "trueState": "ai/states/Chase",
                         "falseState": "ai/states/Patrol"}]}})");
    // Closes the longer cycle: Patrol's trueState is Chase, which is still being read when Patrol
    // is reached from it. Patrol gives no actions, so that list may be left out.
    content->Write("ai/states/Patrol.json", R"({"type": "State", "fields": {
        "transitions": [{"decision": "ai/decisions/Look", "trueState": "ai/states/Chase",
                         "falseState": "ai/states/Patrol"}]}})");

    // Only Chase is asked for. Patrol, the action and the decision must come in through its
    // references.
    const State* chase = AssetDatabase::Load<State>("ai/states/Chase");
    ASSERT_NE(chase, nullptr);
    // The sizes are ASSERTs because element 0 is read straight afterwards.
    ASSERT_EQ(chase->actions.size(), 1u);
    // The list holds base pointers, so the cast is what shows that "type" in the file produced a
    // ChaseAction.
    EXPECT_NE(dynamic_cast<const ChaseAction*>(chase->actions[0].get()), nullptr);
    ASSERT_EQ(chase->transitions.size(), 1u);
    const Transition& t = chase->transitions[0];
    // The self-reference must give the object that Load returned, not a second copy of it.
    EXPECT_EQ(t.trueState.get(), chase);
    ASSERT_NE(t.falseState.get(), nullptr);
    // The long way round: Chase, its falseState Patrol, and Patrol's trueState, which must be the
    // first Chase again.
    EXPECT_EQ(t.falseState->transitions[0].trueState.get(), chase);
    EXPECT_EQ(t.falseState->transitions[0].decision.get(), t.decision.get());  // one shared asset
    // Casting a reference throws if the decision is of another class, and the test framework
    // reports that as a failure. The 10 comes from Look.json.
    EXPECT_EQ(dynamic_cast<const LookDecision&>(*t.decision).layerPlayer, 10);
}

}  // namespace

// The game controller, level core and controllers, level loader, hub door, player
// meters, glitch, rewards service and touch controls are known to the registry: a
// scene names each one, and each type has the fields scene files set, in the order
// the classes declare them, and the operations content calls by name.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/services/ServiceSystems.h"
#include "support/RegistrationRows.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// What the registry should hold for one type. The names are compared as text, so odd spelling and
// capitals such as "ASkContinue" or "bbtnNext" have to stay exactly as registered; correcting one
// here, or in the class alone, breaks the match and also the content that uses the name.
struct TypeRow {
    const char* type;
    // The direct base only. GestorCasa names GestorMapa, which in turn names Behaviour, so a
    // change in the middle of that chain touches one row. Some types derive from something else,
    // such as GlitchEffect from ImageEffect and MyVirtualButton from Selectable.
    const char* base;
    // Inherited fields are left out, and an empty list means the type adds none, as with
    // GestorMapa. Since the order counts, moving a field within its class means moving it here
    // too.
    std::vector<std::string> fields;      // its own, in declaration order
    // Inherited operations are not repeated: GestorCasa lists LanzaIntro and others of its own but
    // not InicioCasa, which belongs to GestorMapa. The order is that of the registration calls,
    // which need not follow the order of the methods in the class. SimpleMouse has fields but an
    // empty list here.
    std::vector<std::string> operations;  // its own, in registration order
};

// The lists are laid out in columns to save space but read across, then down: the fields of
// LoadLevelScript begin with sliderBar, loadingText, loading and cvGroup. A field or operation
// that is added, renamed, removed or moved in one of these classes needs the same change in its
// row, and a new type needs a row of its own to be covered.
std::vector<TypeRow> Rows() {
    return {
        {"GameGestor",
         "Behaviour",
         {"timeFade",
          "facil",
          "mCamCtrl",
          "Reset",
          "puedoCambiarAudio",
          "suenaGamePlay",
          "nivel",
          "myHUD",
          "myMenu",
          "CVControles",
          "CVMenu",
          "vidas",
          "mostrarCursor",
          "enCinematica",
          "cutScMapa",
          "mGesCasa",
          "AskPower",
          "icon1",
          "check1",
          "btnpower1",
          "icon2",
          "check2",
          "btnpower2",
          "havFog",
          "darkColor",
          "mBeam",
          "secuRestart",
          "porRuido",
          "myLetterBoxCanvas",
          "sigueCutScene",
          "miroDireccion",
          "tipoMuerte",
          "storePage"},
         {"CogeReferences",    "CVControlMenu",  "NoMiraNoMueve", "MuertoQuitaControl",
          "SecuenDead",        "DaControl",      "AfterInicio",   "SigueVideo",
          "MenuBotonesRemove", "prevCinematica", "IniciCutScn",   "FinCutScene",
          "prevJumpScare",     "activaSkipe",    "SaltarCinema",  "SacaTexto",
          "SacaTextoLimpio",   "LimpiaPistas",   "FastRedFlash",  "FasGreenFlash",
          "HazFade",           "QuitaFade",      "HaceRuido",     "Muerto",
          "ASkContinue",       "ContinuaVida",   "NoQuiereVideo", "SiQuiereVideo",
          "Comenzamos",        "RestarThus",     "GameOver",      "GoodEnding",
          "BadEnding",         "LanzaBadEnding", "ActGameOver",   "ToMenu",
          "PauseGame",         "ResumeGame",     "AskPowerUp",    "PowerUpClaim",
          "ActivaVntVideo",    "QuitaVideos",    "GestorLuces",   "QuitaRate",
          "Rateanos",          "ExitApp"}},
        {"MenuHUD",
         "Behaviour",
         {"botonSkip",     "botonAMenu",   "botonRate",   "btnVideo",  "pistas",    "pistasFondo",
          "FadeBackBlack", "wdContinue",   "wdGameOver",  "msgFinal",  "LoreWin",   "contador",
          "gameOverTotal", "initialized",  "closeWindow", "btnChVide", "btnChCoin", "fraseCheck",
          "loretxt",       "Titleloretxt", "goTimer",     "goMsgFin",  "goCopa",    "goGema",
          "monedas",       "aCoinda",      "wdGameOverG", "mAnim",     "howCoin",   "contTex",
          "videosVistos",  "videosOk"},
         {"ToMenu", "Damelos", "Restalos", "SiContinua", "NoContinua", "LoadMenu", "Inicializa"}},
        {"GestorMapa",
         "Behaviour",
         {},
         {"InicioCasa", "OnFinishIntro", "ComienzaCasa", "VideoVistoPAth", "GameOver", "BadEnding",
          "ReturnVideo", "ReturnNoVideo"}},
        {"GestorCasa",
         "GestorMapa",
         {"cineIntro", "goodEnding", "mBrain", "doorGoal", "jugadas", "saltavideo", "level", "nextLevel",
          "linterna", "salidas", "redDoor", "randomRedDoor", "skipBtn", "myPath", "mapViewer", "mMainMenu",
          "btnRevealPath"},
         {"AskRevealPAth", "ActivaMapPath", "CogeRef", "LanzaIntro", "ComunCine", "SustoUno", "FinishSusto",
          "NexMsg", "DameFadeOut", "LoadNivel", "BackToHub", "BackToVelmoor", "BackToPark", "FinProvisional",
          "SalidaCasa", "LanzaFinal"}},
        {"OrvCore",
         "Behaviour",
         {"eventSystemTemplate", "interactionCoreTemplate", "InGameHud", "InGameHudPc", "MenuHud",
          "MenuPausa", "ThePlayer", "TheCamCtlr", "inputManagerTemplate", "initialized", "puntoIni",
          "mGestorLevel"},
         {"GameStart", "initialize", "ColocaPlayer", "BackToVelmoor", "BackToHub", "Reload"}},
        {"LoadLevelScript",
         "Behaviour",
         {"sliderBar",      "loadingText",    "loading",      "cvGroup",        "cargaLevel", "btnNext",
          "imgChapter",     "txtChapter",     "txtHint",      "haveFlashLight", "almondMilk", "batteryPicl",
          "haveFlashempty", "haveGoodEnding", "toTheHub",     "HubOpen",        "Ads",        "PanelInfo",
          "levelToLoad",    "gameStarted",    "gameExplored", "WindowPowerup",  "nivel"},
         {"LoadMainMenu", "LoadMenu", "LoadGame", "CargaDemora", "StringDemoraLoad", "CargaActivado",
          "Fundido", "CheckBlack", "AskPowerUp", "BorraTodo", "LoadYourAsyncScene"}},
        {"GestorCutScn",
         "Behaviour",
         {"cutsceneHasPlayed", "puntoCutscene", "puntoPadres"},
         {"startMyCutscene", "CutsceneRuidoso", "CutSceneFast", "CutSceneBreve", "FlashColor"}},
        {"GestorFrases",
         "Behaviour",
         {"fraseEnd1", "fraseSumada", "category"},
         {"PreparaString", "TMLFrase", "TMLFraseBaja", "ResetFrase", "SacaFraseString", "AddSkip",
          "FinCinema"}},
        {"GestorTrigger", "Behaviour", {"activaCine", "estuvoDentro"}, {"estaDentro", "CheckSiEntro"}},
        {"GestorEffect",
         "Behaviour",
         {"luzLampara", "bntLight", "btnSanity", "lamp", "effecSanity", "mGlitchs"},
         {"QuitaLuz", "QuitaSanity"}},
        {"GestorEndScen", "GestorMapa", {}, {"LanzaIntro"}},
        {"GestorGhost",
         "Behaviour",
         {"Canvas_", "video", "facil", "imgFondo", "msgCentro", "btnMenu", "btnNext", "bbtnNext", "paso"},
         {"PasosFinal", "EndReached", "SigueNext"}},
        {"PlayerStart", "Behaviour", {"checkP0", "checkP1", "checkP2", "checkP3", "checkP4"}, {"MueveCheck"}},
        {"GestorDoorHub",
         "Behaviour",
         {"msgDoor", "msgDoorUnlock", "doorLevel", "myDoor", "meshExit", "Open", "numDoor", "manualopen"},
         {"DoorHub", "OnEnableLate"}},
        {"Salud",
         "Behaviour",
         {"imgSpeed",    "imgSanity",    "btnSpeed",    "corriendo",   "sanitiendo",  "waitTimeSpeed",
          "waitMadness", "firstMilk",    "muriendo",    "mIndPlayer",  "mCtrlPlayer", "vidas",
          "btnMilk",     "qtMilk",       "milQty",      "esperaStats", "mindGlich",   "canRun",
          "canCrazy",    "disableCrazy", "calledInvoke"},
         {"ActivaMadness", "EmpiezaMadness", "SacoFrase", "RellenaMadness", "SecureRellena", "PickMilk",
          "SoloMilk", "Correr", "SanityCrazy", "DisableCrazy", "EnableCrazy", "CustomDead", "FinMadness",
          "MueroRestart", "updateInfo"}},
        {"GlitchEffect",
         "ImageEffect",
         {"displacementMap", "Shader", "intensity", "flipIntensity", "colorIntensity", "flicker", "_glitchup",
          "_glitchdown", "_flickerTime", "_glitchupTime", "_glitchdownTime", "_material"},
         {"ResetEffect"}},
        {"InstanceADS",
         "Behaviour",
         {"tipoVideo", "testGame"},
         {"PideVideoRew", "PideVideoInter", "DevuelvePremios"}},
        {"TouchActions",
         "Behaviour",
         {"btnTirar",  "btnActiva", "btnUnDock", "btnCrouch",   "btnRevealPath", "btnMenu",  "zonaJoystick",
          "dragZona",  "minimap",   "Contador",  "txtContador", "btnPatito",     "throwBtn", "flashBtn",
          "flashBack", "speedBtn",  "sanityBtn", "bntSanity",   "bntLights",     "mapBtn",   "btnMilk",
          "btnBatery", "btnCard",   "milkQt",    "baterQt"},
         {"Sentados", "DoOpenMenu", "DoOpenNotas", "Levantate", "DoGetAction", "ActivaVideos",
          "DejarObjeto"}},
        {"MyVirtualButton", "Selectable", {"OnPressEvent", "OnReleaseEvent"}, {}},
        {"MyTouchControls",
         "Behaviour",
         {"debugText", "horizontal", "vertical"},
         {"leftArrowDown", "leftArrowUp", "rightArrowDown", "rightArrowUp", "upArrowDown", "upArrowUp",
          "downArrowDown", "downArrowUp"}},
        {"SimpleMouse",
         "Behaviour",
         {"mouseAbsolute", "smoothMouse", "clampInDegrees", "lockCursor", "sensitivity", "smoothing",
          "targetDirection", "targetCharacterDirection", "characterBody"},
         {}},
    };
}

// The services are installed in the constructor, so they are in place before the test body loads a
// scene. That order matters because the scene holds an InstanceADS component among the others, and
// its first frame relies on them.
class RegistrationTest : public velmoor_test::EngineTest {
protected:
    // The rewards service starts the ads SDK on its first frame.
    RegistrationTest() { InstallServiceSystems(*engine); }
};

// Checks the registration from two sides. Loading a scene that names the types shows that each can
// be made from its name in a file, and the comparison with the rows shows that its fields and
// operations are the expected ones. Either could hold while the other fails, for example when a
// type is known but one of its fields was left out.
TEST_F(RegistrationTest, ASceneNamesEachClassAndTheRegistryKnowsItsFieldsAndOperations) {
    // Must come before the write below, so that the generated scene goes into a temporary folder
    // and not among the real content.
    UseTempContent();
    // Built once and used for both the scene and the comparison, so the two cannot drift apart.
    const std::vector<TypeRow> rows = Rows();
    // The scene is generated from the rows rather than kept as a file, so a type added to the
    // table is also placed in the scene without further work.
    content->Write("scenes/S.json", velmoor_test::SceneOfEachType(rows));
    // An empty result means the scene loaded. This is an ASSERT because the frame and the error
    // check below would say nothing about the types if their scene had not come in; on failure the
    // returned text is printed as the reason.
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    // Loading alone would not show trouble in what components do on their first frame, such as the
    // start of the rewards service. One frame runs that work before the log is looked at.
    Frames(1);

    // Compares base, fields and operations with the rows, including the order within each list. A
    // mismatch here with a scene that loaded well usually means that a class and its row were not
    // changed together.
    velmoor_test::ExpectRegisteredAsRows(rows);
    // Covers both the load and the frame after it. The components stand in a bare scene without
    // the partners they have in a real level, and they must cope with that without logging an
    // error; warnings are not counted, since only the error level is read.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace

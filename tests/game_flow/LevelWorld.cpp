/*
 * Builds a small playable level for the game-flow tests and loads it from scene files as the
 * engine would. The constructor copies the game's content into a temporary folder, so templates
 * can be replaced and scenes added there without touching the repository. `Load` turns a
 * LevelScene into scene text, writes it to that folder, loads it and looks up the components that
 * tests drive. A test that goes through the level loader calls `Write` alone and picks up the
 * objects itself afterwards. The probe can take the controller's place to record what was ready
 * when control reached it.
 */
#include "LevelWorld.h"

#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemRegistry.h"
#include "player/CamController.h"
#include "ui/OrvHud.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmoor_test {

using namespace platform;

namespace {

// The values in `fields` are ids of the children below: "reveal" ties `btnRevealPath` to the
// button, so an id and its use must change together.
constexpr const char* kHud = R"({"name": "InGameHud",
  "components": [{"type": "Canvas"}, {"type": "DefaultHUD"},
                 {"type": "TouchActions", "fields": {"btnRevealPath": "reveal", "sanityBtn": "sanity"}}],
  "children": [
    {"name": "RevealPath", "id": "reveal", "components": [{"type": "Button"}]},
    {"name": "Sanity", "id": "sanity", "components": [{"type": "Image"}]}]})";

// The skip button starts inactive. The fade panel is referred to by one id twice: by MenuHUD and
// by the panel's own UIEffects.
constexpr const char* kOverlay = R"({"name": "MenuHud",
  "components": [{"type": "MenuHUD", "fields": {"botonSkip": "skip", "FadeBackBlack": "fade"}}],
  "children": [
    {"name": "Skip", "id": "skip", "active": false, "components": [{"type": "Button"}]},
    {"name": "Fade", "id": "fade",
     "components": [{"type": "Image"}, {"type": "CanvasGroup"}, {"type": "UIEffects", "fields": {"mFade": "fade"}}]}]})";

// The text ends in a comma, so another object has to follow it in the list. `Exit(1)` gives an
// inactive "Exit1" with the id "exit1" and the children "Frame" and "Target1", in that order.
std::string Exit(int i) {
    const std::string n = std::to_string(i);
    return R"({"name": "Exit)" + n + R"(", "id": "exit)" + n + R"(", "active": false,
      "children": [{"name": "Frame"}, {"name": "Target)" +
           n + R"("}]},)";
}

// The strings go in unescaped, so a name containing a quote would break the JSON.
// `levelController` is used as an object id and has to match one in the scene. The intro calls the
// level core when it ends; the good ending plays the same timeline without such a call.
std::string SceneText(const LevelScene& scene) {
    std::string exits;
    for (int i = 0; i < 3; ++i) exits += Exit(i);
    // The doors are in the scene either way; without `exits` the level core is given an empty
    // list.
    const std::string salidas = scene.exits ? R"(["exit0", "exit1", "exit2"])" : "[]";
    return R"({"name": ")" + scene.name + R"(", "objects": [
  {"name": "SoundManager", "components": [{"type": "SoundManager"}]},
  {"name": "Game", "components": [{"type": "GameGestor"}]},
  {"name": "Director", "components": [{"type": "GestorIA"}]},
  {"name": "Spawner", "id": "spawner", "components": [{"type": "CollectableSpawner"}]},
  {"name": "Probe", "id": "probe", "components": [{"type": "LevelProbe"}]},
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
  {"name": "Start", "id": "start", "position": [0, 0.95, 0],
   "components": [{"type": "PlayerStart", "fields": {"checkP0": "check0", "checkP1": "check1", "checkP2": "check2"}}]},
  {"name": "Check0", "id": "check0", "position": [1, 0.95, 1], "rotation": [0, 90, 0]},
  {"name": "Check1", "id": "check1", "position": [5, 0.95, -3], "rotation": [0, 180, 0]},
  {"name": "Check2", "id": "check2", "position": [-6, 0.95, 4], "rotation": [0, -90, 0]},
  )" + exits +
           R"(
  {"name": "RedDoor0", "id": "red0", "active": false},
  {"name": "RedDoor1", "id": "red1", "active": false},
  {"name": "Flashlight", "id": "linterna"},
  {"name": "MapViewer", "id": "map", "active": false},
  {"name": "MainMenu", "id": "menu", "components": [{"type": "Canvas"}]},
  {"name": "SceneSkip", "id": "skip", "active": false, "components": [{"type": "Button"}]},
  {"name": "IntroStart", "id": "introStart", "position": [2, 3, -8], "rotation": [20, 0, 0]},
  {"name": "IntroEnd", "id": "introEnd", "position": [2, 3, 8], "rotation": [20, 0, 0]},
  {"name": "Intro", "id": "intro", "components": [{"type": "PlayableDirector", "fields": {
     "playableAsset": "timelines/Intro",
     "bindings": [{"name": "IntroStart", "target": "introStart"}, {"name": "IntroEnd", "target": "introEnd"}],
     "endReached": [{"target": "levelCore", "call": "OnFinishIntro"}]}}]},
  {"name": "GoodEnding", "id": "goodEnding", "components": [{"type": "PlayableDirector", "fields": {
     "playableAsset": "timelines/Intro",
     "bindings": [{"name": "IntroStart", "target": "introStart"}, {"name": "IntroEnd", "target": "introEnd"}]}}]},
  {"template": "LevelCore", "id": "levelCore", "overrides": {"": {"components": {
     "OrvCore": {"puntoIni": "start",
                 "mGestorLevel": ")" +
           scene.levelController + R"("},
     "GestorCasa": {"cineIntro": "intro", "goodEnding": "goodEnding", "nextLevel": "NivelFun",
                    "linterna": "linterna", "salidas": )" +
           salidas + R"(, "redDoor": ["red0", "red1"],
                    "randomRedDoor": )" +
           (scene.randomRedDoor ? "true" : "false") +
           R"(, "myPath": "spawner", "mapViewer": "map", "skipBtn": "skip",
                    "mMainMenu": "menu"}}}}}]})";
}

}  // namespace

void LevelProbe::InicioCasa() {
    ++openings;
    // Keeps the latest opening's objects, while `openings` goes on counting over repeated calls.
    rootsAtOpening.clear();
    for (const auto& g : SceneManager::GetActiveScene()->objects())
        if (!g->transform()->parent()) rootsAtOpening.push_back(g->name());
    // Each singleton is tested for null first, so one that is not there yet is noted as not ready
    // instead of crashing the test.
    const orvane::CamController* cam = orvane::CamController::Instance();
    cameraReady = cam && cam->player;
    const orvane::OrvHud* hud = orvane::OrvHud::Instance();
    hudReady = hud && hud->initialized;
    const orvane::InteractionManagerScript* manager = orvane::InteractionManagerScript::Instance();
    managerReady = manager && manager->initialized;
}

// Registers the type, so the scene's "Probe" object can ask for it by name. No fields are listed,
// as the scene sets none.
VELMOOR_COMPONENT(LevelProbe, GestorMapa) {}

LevelWorld::LevelWorld(bool smallHudAndOverlay) {
    // Read before `UseTempContent`, since the copy below needs the repository's folder as its
    // source.
    const std::string repository = Content::Root();
    Runner::LoadProject();  // the layer names
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);  // with the game's sound groups
    // Needs the audio system, so it comes after `InstallAll`; `Plays` counts from this recording.
    record = Audio::Current()->recording();
    UseTempContent();
    // The game's content as it is (the level core, what it makes and the pictures
    // those use), with the small HUD and overlay in place of the game's.
    std::filesystem::copy(repository, content->str(), std::filesystem::copy_options::recursive);
    // Has to follow the copy: `recursive` alone does not overwrite, so the copy would fail on
    // templates already written.
    if (smallHudAndOverlay) {
        content->Write("templates/InGameHud.json", kHud);
        content->Write("templates/MenuHud.json", kOverlay);
    }
    // Made before any level, because `Load` sets its level number ahead of the scene.
    loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
}

LevelWorld::~LevelWorld() = default;

void LevelWorld::Write(const LevelScene& scene) {
    content->Write("scenes/" + scene.name + ".json", SceneText(scene));
}

void LevelWorld::Load(const LevelScene& scene) {
    Write(scene);
    // A name that is not in `kLevels` leaves the loader's number as it was.
    for (const LoadLevelScript::Level& level : LoadLevelScript::kLevels)
        if (level.scene == scene.name) loader->nivel = level.nivel;
    // An empty string means success. A failed ASSERT leaves this method but not the calling test,
    // and the pointers below then keep their former values.
    ASSERT_EQ(SceneManager::LoadSceneNow(scene.name), "");
    casa = Object("LevelCore")->GetComponent<GestorCasa>();
    director = Object("Director")->GetComponent<GestorIA>();
    spawner = Object("Spawner")->GetComponent<CollectableSpawner>();
}

// Gives the first match in the scene's list, inactive objects included, as `ActiveExits` needs. A
// missing name fails the test without stopping it and gives null.
GameObject* LevelWorld::Object(const char* name) const {
    GameObject* object = nullptr;
    for (const auto& g : SceneManager::GetActiveScene()->objects())
        if (g->name() == name && !object) object = g.get();
    EXPECT_NE(object, nullptr) << "no " << name << " in the level";
    return object;
}

// Counts over the whole recording, so sounds played before the level came in are included.
int LevelWorld::Plays(const char* group) const {
    return record->Count(AudioEvent::Kind::Play, group);
}

// Reads each door's own flag. The names are those that `Exit` gives, so this fits scenes written
// by `SceneText`.
int LevelWorld::ActiveExits() const {
    int active = 0;
    for (const char* name : {"Exit0", "Exit1", "Exit2"}) active += Object(name)->activeSelf() ? 1 : 0;
    return active;
}

}  // namespace velmoor_test

/*
 * Sets up a small playable level in its constructor, and gives tests a way to advance it by
 * seconds and to read its state from the log, the overlay and the interaction manager. The order
 * of the constructor counts: the systems come before the objects, and the menu and the rig before
 * the game controller takes its references.
 */
#include "support/ScareWorld.h"

#include "audio_fx/SoundManager.h"
#include "game_flow/GameGestor.h"
#include "game_flow/MenuHUD.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/app/Runner.h"
#include "platform/audio/Audio.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SystemRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIEffects.h"

#include <cmath>
#include <vector>

using namespace platform;

namespace velmoor_test {

ScareWorld::ScareWorld() {
    Runner::LoadProject();  // the layer names
    RunOptions headless;
    headless.headless = true;
    SystemRegistry::InstallAll(*engine, headless);
    record = Audio::Current()->recording();

    // The level core's order: the touch HUD and the overlay before the interaction core.
    TemplateRef{"InGameHud"}.Instantiate();
    TemplateRef{"MenuHud"}.Instantiate();
    menu = MenuHUD::Instance();
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at 0, the rig's default feet height.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    PlayerRig::Options options;
    options.interaction = true;
    rig = std::make_unique<PlayerRig>(options);
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    game = GameObject::Create("GameController")->AddComponent<GameGestor>();
    game->CogeReferences();
    Frames(2, kFrame);
    // In play, as a level's start leaves it: controls given, the black overlay gone.
    game->AfterInicio();
    menu->FadeBackBlack->DoFadeOut();
    Run(orvane::UIEffects::kFadeOutTime + 0.1);
    // Drops what the setup itself played, so a test finds only its own sounds.
    record->Clear();
}

void ScareWorld::Run(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s is 32 frames, 0.1 s is 6.4 and so 6, and 0.005 s is
    // none.
    Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
}

int ScareWorld::LineIndex(const std::string& line) const {
    const std::vector<std::string> lines = log.Messages();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

float ScareWorld::OverlayAlpha() const {
    return menu->FadeBackBlack->canvasGroup->alpha;
}

bool ScareWorld::Suspended() const {
    return rig->manager->currentInteractionState == orvane::eInteractionState::SUSPENDED;
}

std::string ScareWorld::HintShown() const {
    // The text component can still hold a line while its background is off, so the background
    // decides.
    return menu->pistasFondo->gameObject()->activeSelf() ? menu->pistas->text : std::string();
}

}  // namespace velmoor_test

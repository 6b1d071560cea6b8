// The HUD's control hint as its template makes it, on the levels' HUD canvas: any
// text a hint may be given (every text of either language's table) shows whole,
// wrapped to the hint's width, on a large and a small screen.
#include "platform/core/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestSupport.h"
#include "ui/UIHint.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace platform;

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class HudHintTest : public velmoor_test::EngineTest {
protected:
    HudHintTest() {
        engine->AddSystem(std::make_unique<UiSystem>());
        GameObject* hud = GameObject::Create("HUD");
        hud->AddComponent<Canvas>();
        auto* scaler = hud->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = Vec2(1280, 720);
        scaler->matchWidthOrHeight = 0.5f;
        hint = SceneFile::InstantiateTemplate("HudHint", hud->transform(), nullptr, nullptr)
                   ->GetComponent<orvane::UIHint>();
    }
    orvane::UIHint* hint = nullptr;
};

TEST_F(HudHintTest, EveryTextOfEitherLanguageShowsWholeOnALargeAndASmallScreen) {
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->hintText.get(), nullptr);
    const Text& shown = *hint->hintText;
    for (const char* language : {"en", "es"}) {
        const Json table =
            JsonReader::ReadFile(Content::Path(std::string("localization/") + language + ".json"));
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            Screen::Set(w, h);
            Frames(1);  // the canvas fits the screen
            for (const auto& [term, value] : table.at("terms").items()) {
                SCOPED_TRACE(testing::Message() << language << " at " << w << "x" << h << ": " << term);
                const std::string text = value.get<std::string>();
                hint->setHint(text);
                std::string laidOut;
                for (const std::string& line : shown.lines()) laidOut += line + " ";
                EXPECT_EQ(Words(laidOut), Words(text));
            }
        }
    }
}

}  // namespace

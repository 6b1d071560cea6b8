// A label that shows a localization term, translated whenever it is switched on.
#include "platform/core/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/ui/Localize.h"
#include "platform/ui/Text.h"
#include "support/TestSupport.h"

using namespace platform;

namespace {

// Gives each test two small language files with one shared term, and starts it in English.
class LocalizeTest : public velmoor_test::EngineTest {
protected:
    LocalizeTest() {
        UseTempContent();
        // Written before the Reload below, which has to find both files in place.
        content->Write("localization/en.json",
                       R"({"language": "English", "code": "en", "terms": {"btnSkip": "Skip"}})");
        content->Write("localization/es.json",
                       R"({"language": "Spanish", "code": "es", "terms": {"btnSkip": "Saltar"}})");
        Localization::Reload();
        Localization::SetLanguage("en");
    }
    ~LocalizeTest() override { Localization::Reload(); }

    // A label with its term, woken as a scene load would.
    GameObject* Label(const std::string& term, bool withText = true) {
        GameObject* go = GameObject::Create("Label");
        // Components are added while the object is inactive, so Localize does not wake before its
        // term and its Text are set; switching the object on then triggers the translation.
        go->SetActive(false);
        if (withText) go->AddComponent<Text>()->text = "as written";
        go->AddComponent<Localize>()->term = term;
        go->SetActive(true);
        return go;
    }
};

TEST_F(LocalizeTest, ShowsTheTermInTheCurrentLanguageEachTimeItIsSwitchedOn) {
    GameObject* label = Label("btnSkip");
    Text* text = label->GetComponent<Text>();
    EXPECT_EQ(text->text, "Skip");
    Localization::SetLanguage("es");
    EXPECT_EQ(text->text, "Skip") << "a label showing keeps its text until asked";
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(text->text, "Saltar");
    // A term found in no language file is shown as it stands, replacing the "as written" text.
    EXPECT_EQ(Label("untranslated")->GetComponent<Text>()->text, "untranslated");
}

TEST_F(LocalizeTest, ALabelWithoutATextIsReported) {
    // Switching on a label with no Text must log a warning naming the object and the term.
    Label("btnSkip", false);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "Localize:: 'Label' has no Text to show the term 'btnSkip' in; add one to the object."));
}

}  // namespace

// Term to text in the current language: lookups, the fallback to the term itself,
// choosing and remembering the language, bad tables, and the game's own tables.
#include "platform/core/Content.h"
#include "platform/core/JsonReader.h"
#include "platform/services/Localization.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <set>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Loads small language tables from a temporary content folder and checks the text that
// Localization returns for a term. A test changes a table, the saved choice or the environment and
// then calls Reload, which makes the service choose its tables and language again. The last test
// leaves the fixture aside and compares the game's real tables.
class LocalizationTest : public velmoor_test::EngineTest {
protected:
    LocalizationTest() {
        // Has to come first, because the tables below are written into the folder it sets up.
        UseTempContent();
        content->Write(
            "localization/en.json",
            R"({"language": "English", "code": "en", "terms": {"nolaunch": "No room to throw", "Open": "Open"}})");
        content->Write(
            "localization/es.json",
            R"({"language": "Spanish", "code": "es", "terms": {"nolaunch": "No hay sitio para lanzar", "Open": "Abrir"}})");
        Localization::Reload();
        // Fixes the starting language whatever the machine's own is. It also saves the choice in
        // the preferences, which matters to any test about the system language.
        Localization::SetLanguage("en");
    }
    // The service is reached through static calls, so without this reload the temporary tables
    // could still be loaded when the next test starts.
    ~LocalizationTest() override { Localization::Reload(); }
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageAndFallsBackToTheTerm) {
    EXPECT_EQ(Localization::Translate("nolaunch"), "No room to throw");
    // "Zero" is in neither table, so the term comes back unchanged and HasTranslation is what
    // tells this apart from a real translation.
    EXPECT_EQ(Localization::Translate("Zero"), "Zero");
    EXPECT_EQ(Localization::Translate(""), "");
    EXPECT_FALSE(Localization::HasTranslation("Zero"));
    // A language can be chosen by its name or by its code, and "EN" below shows that the case of
    // the letters does not matter.
    ASSERT_TRUE(Localization::SetLanguage("Spanish"));
    EXPECT_EQ(Localization::Translate("Open"), "Abrir");
    EXPECT_EQ(Localization::CurrentLanguageCode(), "es");
    ASSERT_TRUE(Localization::SetLanguage("EN"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_THAT(Localization::Languages(), ElementsAre("English", "Spanish"));
}

TEST_F(LocalizationTest, AnUnknownLanguageIsReportedAndChangesNothing) {
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Localization:: no table for the language 'Klingon' (known: English, Spanish); "
                             "the language stays English."));
}

TEST_F(LocalizationTest, TheChosenLanguageIsRememberedAcrossRuns) {
    Localization::SetLanguage("es");
    EXPECT_EQ(PlayerPrefs::GetString(Localization::kLanguageKey), "es");
    // Stands for the next run: the language has to come from the saved key, since nothing sets it
    // again.
    Localization::Reload();
    EXPECT_EQ(Localization::Translate("Open"), "Abrir");
}

TEST_F(LocalizationTest, WithoutAChoiceTheSystemLanguageIsUsedWhenThereIsATable) {
    // The constructor saved "en" as a choice, and a saved choice would win over the system
    // language.
    PlayerPrefs::DeleteKey(Localization::kLanguageKey);
    const char* saved = std::getenv("LANG");
    // Copied because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    const std::string savedLang = saved ? saved : "";
    // LC_ALL and LC_MESSAGES take precedence over LANG, so either of them would hide the value set
    // below.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "es_ES.UTF-8", 1);
    Localization::Reload();
    EXPECT_EQ(Localization::CurrentLanguageCode(), "es");
    // There is no French table here, so the choice falls back to English.
    setenv("LANG", "fr_FR.UTF-8", 1);
    Localization::Reload();
    EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
    if (saved)
        setenv("LANG", savedLang.c_str(), 1);
    else
        unsetenv("LANG");
}

TEST_F(LocalizationTest, ABadTableIsLeftOutAndABadTermShowsAsItself) {
    // This table has no code, but it can still be chosen by name. Its number in place of a text
    // costs only that term; "Close" still works.
    content->Write("localization/de.json", R"({"language": "German", "terms": {"Open": 3, "Close": "Zu"}})");
    content->Write("localization/fr.json", "{ not json");
    Localization::Reload();
    EXPECT_THAT(Localization::Languages(), ElementsAre("German", "English", "Spanish"));
    ASSERT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(Localization::Translate("Close"), "Zu");
    EXPECT_EQ(Localization::Translate("Open"), "Open");
    // The position 1:4 is the "o" of "not": after "{ " the "n" could begin null, and the fourth
    // character rules that out. A broken file costs the whole language, a bad term only itself.
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        ElementsAre("Localization:: " + content->str() +
                        "/localization/de.json: term 'Open': expected a string, got an integer 3; the "
                        "term is shown as itself.",
                    "Localization:: " + content->str() +
                        "/localization/fr.json:1:4: not valid JSON: syntax error while parsing object "
                        "key - invalid literal; last read: '{ no'; expected string literal; this "
                        "language is left out."));
}

TEST_F(LocalizationTest, WithNoTablesEveryTermShowsAsItself) {
    // Reload must cope with a missing folder, not just an empty one.
    std::filesystem::remove_all(content->path() / "localization");
    Localization::Reload();
    EXPECT_EQ(Localization::Translate("nolaunch"), "nolaunch");
    EXPECT_FALSE(Localization::SetLanguage("es"));
    EXPECT_THAT(log.Messages(LogLevel::Warning)[0], HasSubstr("no language tables under"));
}

// The game's tables: both languages hold the same terms, and none is left empty.
TEST(LocalizationTables, EnglishAndSpanishHoldTheSameTerms) {
    // Collects the terms of one table. A missing "terms" object or a text that is not a string
    // throws here, which fails the test.
    auto terms = [](const std::string& code) {
        const Json doc =
            JsonReader::ReadFile(std::string(VELMOOR_SOURCE_DIR) + "/content/localization/" + code + ".json");
        std::set<std::string> out;
        for (const auto& [term, text] : doc.at("terms").items()) {
            EXPECT_FALSE(text.get<std::string>().empty()) << code << ": " << term;
            out.insert(term);
        }
        return out;
    };
    const auto en = terms("en"), es = terms("es");
    // Sets are compared, so the order in the files does not matter, and a term missing from either
    // side fails.
    EXPECT_EQ(en, es);
    // Looking in the English set is enough, because the comparison above already ties the Spanish
    // one to it.
    for (const char* quoted : {"nolaunch", "boolHide", "Put back", "Zero", "New Inventory Item",
                               "Item Description Here", "Open", "Close", "BadEntity", "txloading", "msgCode"})
        EXPECT_TRUE(en.count(quoted)) << quoted;
}

}  // namespace

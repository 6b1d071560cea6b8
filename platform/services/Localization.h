#pragma once
// Player-facing text: a term ("nolaunch", "Put back") becomes its text in the current
// language. Each language is one table, content/localization/<code>.json:
//   { "language": "English", "code": "en", "terms": { "nolaunch": "No room to throw", ... } }
// A term the table lacks (or any term when no table can be read) comes back as
// itself, so an untranslated label still shows something readable.
//
// The chosen language is remembered in the preference store; before any choice the
// system's language is used when there is a table for it, else English.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Localization {
public:
    // The text of `term` in the current language, or `term` itself.
    static std::string Translate(std::string_view term);
    // Whether the current table has the term.
    static bool HasTranslation(std::string_view term);

    // By the language's name as the tables give it ("Spanish") or by its code
    // ("es"). An unknown language is logged and changes nothing (false).
    static bool SetLanguage(std::string_view language);
    // Name and code of the current language ("English", "en").
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // Names of every language that has a table, in code order.
    static std::vector<std::string> Languages();

    // Forgets the loaded tables and the chosen language, so the next call reads the
    // content folder and the preference store again (tests, --content changes).
    static void Reload();

    // Preference key of the chosen language's code.
    static constexpr std::string_view kLanguageKey = "Language";
};

}  // namespace platform

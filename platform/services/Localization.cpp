/*
 * Looks up terms in per-language tables read from JSON files and remembers which language is
 * chosen. Every public call but Reload goes through Loaded, which reads the tables on first use or
 * when the content root has changed, then picks a current language. All of it lives in one shared
 * state object, replaced as a whole on a reload. Lookups return copies of strings, so results
 * outlive the tables.
 */
#include "platform/services/Localization.h"

#include "platform/core/Content.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/services/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace platform {

namespace {

struct Table {
    std::string name;
    std::string code;
    std::unordered_map<std::string, std::string> terms;
};

struct LocalizationState {
    bool loaded = false;
    std::string root;                     // content folder the tables were read from
    std::map<std::string, Table> tables;  // by code
    // Points into tables above. Map nodes stay in place as others are added, so it holds until the
    // whole state is replaced.
    const Table* current = nullptr;
};

LocalizationState& State() {
    static LocalizationState s;
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The parameter is unsigned because tolower is undefined for negative values, which bytes of
    // UTF-8 text can be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Reads one table; a bad file is reported and left out, a bad term is reported and
// shown as itself.
void ReadTable(const std::filesystem::path& file, std::map<std::string, Table>& out) {
    try {
        const Json doc = JsonReader::ReadFile(file.string());
        const JsonReader root(doc, DataPlace(file.string()));
        for (const DataError& e : root.UnknownKeys({"language", "code", "terms"}))
            LogDataError("Localization", e, "it is ignored");
        Table t;
        // Without a code the file's name serves: "es.json" gives "es". The name falls back to the
        // code in turn.
        t.code = root.String("code", file.stem().string());
        if (t.code.empty()) root["code"].Expected("a language code such as \"en\"");
        t.name = root.String("language", t.code);
        for (const auto& [term, text] : root["terms"].Entries("term")) {
            // Caught for each term, so one bad text does not cost the language its other terms.
            try {
                t.terms.emplace(term, text.AsString());
            } catch (const DataError& e) {
                LogDataError("Localization", e, "the term is shown as itself");
            }
        }
        if (out.count(t.code)) return;  // the content folder's table wins over a generated one
        out.emplace(t.code, std::move(t));
    } catch (const DataError& e) {
        LogDataError("Localization", e, "this language is left out");
    }
}

// The system's language code ("es" from "es_ES.UTF-8"), or "".
std::string SystemLanguageCode() {
    // The order is the usual POSIX precedence. A value of just "C" is too short to be a code, so
    // the next variable is tried.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        const std::string code = Lower(std::string_view(v).substr(0, 2));
        if (code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0]))) return code;
    }
    return "";
}

// Takes either a code or a display name, ignoring ASCII case. The result points into s.tables and
// is null when nothing matches.
const Table* FindLanguage(const LocalizationState& s, std::string_view language) {
    const std::string key = Lower(language);
    for (const auto& [code, table] : s.tables)
        if (Lower(code) == key || Lower(table.name) == key) return &table;
    return nullptr;
}

LocalizationState& Loaded() {
    LocalizationState& s = State();
    const std::string root = Content::Root();
    if (s.loaded && s.root == root) return s;
    s = LocalizationState{};
    // Set even if no table turns up, so the warning below comes once per load and not with every
    // lookup.
    s.loaded = true;
    s.root = root;
    // The order matters: ReadTable keeps the first table of a code, so the content folder must be
    // read first.
    for (const std::string& dir : {root + "/localization", Content::GeneratedRoot() + "/localization"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified; sorting makes the outcome repeatable when two files
        // claim the same code.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) ReadTable(f, s.tables);
    }
    if (s.tables.empty()) {
        Debug::LogWarning("Localization:: no language tables under " + root +
                          "/localization; texts are shown as their terms.");
        return s;
    }
    const std::string chosen = PlayerPrefs::GetString(Localization::kLanguageKey);
    // Stops at the first wish that has a table: with "fr" saved but no such table and a Spanish
    // system, "es" is used.
    for (const std::string& wanted : {chosen, SystemLanguageCode(), std::string("en")})
        if (!wanted.empty() && (s.current = FindLanguage(s, wanted))) break;
    // Without even English, the table with the lowest code is taken, so current is null only when
    // there are no tables.
    if (!s.current) s.current = &s.tables.begin()->second;
    return s;
}

}  // namespace

std::string Localization::Translate(std::string_view term) {
    const LocalizationState& s = Loaded();
    if (s.current) {
        auto it = s.current->terms.find(std::string(term));
        if (it != s.current->terms.end()) return it->second;
    }
    return std::string(term);
}

bool Localization::HasTranslation(std::string_view term) {
    const LocalizationState& s = Loaded();
    return s.current && s.current->terms.count(std::string(term)) > 0;
}

bool Localization::SetLanguage(std::string_view language) {
    LocalizationState& s = Loaded();
    const Table* t = FindLanguage(s, language);
    // An unknown language changes neither the current table nor the saved preference.
    if (!t) {
        std::string known;
        for (const auto& [code, table] : s.tables) known += (known.empty() ? "" : ", ") + table.name;
        Debug::LogWarning("Localization:: no table for the language '" + std::string(language) +
                          "' (known: " + (known.empty() ? "none" : known) + "); the language stays " +
                          (s.current ? s.current->name : "unset") + ".");
        return false;
    }
    s.current = t;
    // Saved by the table's own code whichever form the caller gave; Loaded tries this preference
    // before the system's language.
    PlayerPrefs::SetString(kLanguageKey, t->code);
    return true;
}

std::string Localization::CurrentLanguage() {
    const LocalizationState& s = Loaded();
    return s.current ? s.current->name : "";
}

std::string Localization::CurrentLanguageCode() {
    const LocalizationState& s = Loaded();
    return s.current ? s.current->code : "";
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> out;
    // Ordered by code, as the map is, not by the names returned.
    for (const auto& [code, table] : Loaded().tables) out.push_back(table.name);
    return out;
}

void Localization::Reload() {
    // Only forgets the state; the next call that needs the tables reads them and chooses the
    // language afresh.
    State() = LocalizationState{};
}

}  // namespace platform

/*
 * Turns the text of a level file into a LevelPlan and stops at the first mistake with a DataError
 * that names its place. LevelPlan::Read loads the bytes and Parse hands them to LevelFileReader,
 * which cuts them into lines, splits a line into tokens and picks a handler by the first word. The
 * handlers write straight into the plan, and a storey line also takes the lines below it as its
 * rows. The reader keeps the current line number, from which the spots in the plan and in messages
 * are made. A last pass fills in what storeys left to the level, once the whole text has been
 * seen.
 */
#include "platform/level/LevelPlan.h"

#include "platform/core/Content.h"
#include "platform/core/Reflection.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace platform {

namespace {

// One word of a line: a plain word, or key=value; either part may be "quoted".
struct Token {
    // A plain word is held here as well, so handlers read positional words from `key`, not from
    // `value`.
    std::string key;
    std::string value;
    // Tells "name=" (true, with an empty value) from the plain word "name" (false).
    bool hasValue = false;
    int column = 0;
    // Set only when there is a '=', so it stays 0 for a plain word.
    int valueColumn = 0;
};

// An empty line counts as blank too. Since a blank line ends a storey's plan, a row of nothing but
// void in the middle of a plan has to be written with at least one '.'.
bool Blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string Joined(std::initializer_list<const char*> words) {
    std::string out;
    for (const char* w : words) {
        if (!out.empty()) out += ", ";
        out += w;
    }
    return out;
}

}  // namespace

// Reads a level file line by line into a plan.
class LevelFileReader {
public:
    explicit LevelFileReader(LevelPlan& plan) : plan_(plan) {}

    // The lines are views into `text`, which must stay alive until this returns; rows are copied
    // into the plan. All lines are cut first because a storey has to look ahead to the lines that
    // follow it.
    void Read(std::string_view text) {
        std::vector<std::string_view> lines;
        // With `<=`, text that ends in a newline gives one more, empty line, and empty text gives
        // a single one. Both are skipped as blank, so an empty file reads as a plan with the
        // default settings.
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(start, end - start);
            // Windows line endings would otherwise leave a '\r' at the end of rows and values, and
            // a blank line holding just that '\r' would not end a plan.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.push_back(line);
            start = end + 1;
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            line_ = static_cast<int>(i) + 1;
            const std::string_view line = lines[i];
            const size_t first = line.find_first_not_of(" \t");
            // '#' starts a comment only as the first character of a line; further along it is
            // ordinary text, so it can serve as a plan character. Past this check the line has a
            // visible character, so there is at least one token and tokens[0] exists.
            if (first == std::string_view::npos || line[first] == '#') continue;
            const std::vector<Token> tokens = Tokens(line);
            const std::string& keyword = tokens[0].key;
            if (tokens[0].hasValue) Fail(tokens[0], "a line starts with a keyword, not '" + keyword + "='");
            if (keyword == "storey") {
                ReadStorey(tokens);
                // The plan: the lines right after, up to a blank line.
                LevelStorey& storey = plan_.storeys.back();
                storey.firstLine = line_ + 1;
                while (i + 1 < lines.size() && !Blank(lines[i + 1])) storey.rows.emplace_back(lines[++i]);
                if (storey.rows.empty())
                    plan_.Fail(storey.spot, "storey '" + storey.name +
                                                "' has no plan: its rows go on the lines right after it");
            } else if (const auto it = Keywords().find(keyword); it != Keywords().end()) {
                (this->*(it->second))(tokens);
            } else {
                Fail(tokens[0],
                     "unknown keyword '" + keyword +
                         "' (a line starts with cell, origin, height, slab, ceilings, tiling, wall, "
                         "floor, door, window, light, mark, storey or place)");
            }
        }
        // Must come after the last line, because a height or origin setting may stand below the
        // storeys that use it.
        Finish();
    }

private:
    using Handler = void (LevelFileReader::*)(const std::vector<Token>&);
    // A new keyword needs a handler here and a mention in the message for unknown keywords. Storey
    // is left out because it reads more than its own line, which a handler cannot do.
    static const std::map<std::string, Handler, std::less<>>& Keywords() {
        static const std::map<std::string, Handler, std::less<>> keywords = {
            {"cell", &LevelFileReader::ReadCell},         {"origin", &LevelFileReader::ReadOrigin},
            {"height", &LevelFileReader::ReadHeight},     {"slab", &LevelFileReader::ReadSlab},
            {"ceilings", &LevelFileReader::ReadCeilings}, {"tiling", &LevelFileReader::ReadTiling},
            {"wall", &LevelFileReader::ReadWall},         {"floor", &LevelFileReader::ReadFloor},
            {"door", &LevelFileReader::ReadDoor},         {"window", &LevelFileReader::ReadWindow},
            {"light", &LevelFileReader::ReadLight},       {"mark", &LevelFileReader::ReadMark},
            {"place", &LevelFileReader::ReadPlace}};
        return keywords;
    }

    [[noreturn]] void Fail(const Token& t, const std::string& message) const {
        plan_.Fail({line_, t.column}, message);
    }
    [[noreturn]] void FailValue(const Token& t, const std::string& message) const {
        plan_.Fail({line_, t.valueColumn}, message);
    }
    LevelSpot At(const Token& t) const { return {line_, t.column}; }
    LevelSpot ValueAt(const Token& t) const { return {line_, t.valueColumn}; }

    // Splits at spaces and tabs outside quotes. Quotes are dropped and their content joins the
    // part being read, so name="Big hall" gives the key `name` and the value `Big hall`.
    std::vector<Token> Tokens(std::string_view line) const {
        std::vector<Token> tokens;
        size_t i = 0;
        while (i < line.size()) {
            if (line[i] == ' ' || line[i] == '\t') {
                ++i;
                continue;
            }
            Token t;
            t.column = static_cast<int>(i) + 1;
            // Points at the half being filled: the key first, then the value once a '=' has been
            // met. It points into `t`, so `t` may be moved away only after the word is finished.
            std::string* part = &t.key;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                // Quoted text is copied without looking at it, so a quoted "=" is a plain word and
                // can be a plan character, while a bare = would split the word.
                if (line[i] == '"') {
                    const size_t close = line.find('"', i + 1);
                    if (close == std::string_view::npos)
                        plan_.Fail({line_, static_cast<int>(i) + 1}, "the quote opened here is not closed");
                    part->append(line.substr(i + 1, close - i - 1));
                    i = close + 1;
                } else if (line[i] == '=' && !t.hasValue) {
                    // Only the first '=' splits; a later one belongs to the value, so a=b=c has
                    // the value b=c.
                    t.hasValue = true;
                    // `i` counts from 0 and the value begins one character after the '=', hence 2:
                    // with the '=' at index 15, the value starts at column 17.
                    t.valueColumn = static_cast<int>(i) + 2;
                    part = &t.value;
                    ++i;
                } else {
                    part->push_back(line[i++]);
                }
            }
            tokens.push_back(std::move(t));
        }
        return tokens;
    }

    // Takes the column apart from the token because a number may be a plain word, a whole value or
    // one item of a list.
    float Number(const std::string& text, int column, const char* what) const {
        float v = 0.0f;
        const char* end = text.data() + text.size();
        // from_chars ignores the locale, so the decimal point is '.' on every machine. It stops
        // quietly at the first character it cannot use, so `stop` must be at the end or "2m" would
        // pass as 2. It also accepts "inf" and "nan", which the isfinite test turns away.
        const auto [stop, ec] = std::from_chars(text.data(), end, v);
        if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(v))
            plan_.Fail({line_, column}, std::string("expected ") + what + ", got '" + text + "'");
        return v;
    }
    // A value of numbers separated by commas: "1,0.8,0.55".
    std::vector<float> Numbers(const Token& t, size_t least, size_t most, const char* what) const {
        std::vector<float> out;
        size_t start = 0;
        // Follows the item being read, so that a bad number is reported at its own place. For
        // "1,0.8,0.55" starting at column 13 the items are at columns 13, 15 and 19.
        int column = t.valueColumn;
        while (true) {
            const size_t comma = t.value.find(',', start);
            const std::string part =
                t.value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            out.push_back(Number(part, column, what));
            if (comma == std::string::npos) break;
            column += static_cast<int>(comma - start) + 1;
            start = comma + 1;
        }
        // Counted only after every item has been parsed, so a malformed number is reported before
        // a wrong count. An empty item, as in "1,,2", already failed in Number.
        if (out.size() < least || out.size() > most)
            FailValue(t, std::string("expected ") + what + ", got '" + t.value + "'");
        return out;
    }
    float Value(const Token& t, const char* what) const { return Number(t.value, t.valueColumn, what); }
    float Positive(const Token& t, const char* what) const {
        const float v = Value(t, what);
        if (v <= 0.0f) FailValue(t, std::string("expected ") + what + ", got '" + t.value + "'");
        return v;
    }
    float NotNegative(const Token& t, const char* what) const {
        const float v = Value(t, what);
        if (v < 0.0f) FailValue(t, std::string("expected ") + what + ", got '" + t.value + "'");
        return v;
    }
    // Refusing an empty value here lets the rest of the reader take an empty LevelName to mean
    // that the setting was not given.
    LevelName Name(const Token& t) const {
        if (t.value.empty()) FailValue(t, "expected a name after '" + t.key + "='");
        return {t.value, ValueAt(t)};
    }
    // '.' and ' ' are refused because they mean empty space in a plan and NewSymbol never lets
    // them into the legend.
    char Symbol(const Token& t) const {
        if (t.value.size() != 1 || t.value[0] == '.' || t.value[0] == ' ')
            FailValue(t, "expected one character of the legend, got '" + t.value + "'");
        return t.value[0];
    }
    // One number turns about the vertical axis: 90 becomes (0, 90, 0). Two numbers pass the range
    // given to Numbers but match neither form, so they are refused separately.
    Vec3 Rotation(const Token& t) const {
        const std::vector<float> v = Numbers(t, 1, 3, "a turn in degrees, or x,y,z Euler degrees");
        if (v.size() == 2)
            FailValue(t, "expected a turn in degrees, or x,y,z Euler degrees, got '" + t.value + "'");
        return v.size() == 1 ? Vec3(0.0f, v[0], 0.0f) : Vec3(v[0], v[1], v[2]);
    }

    // The line's words after the keyword: plain words to `words`, key=value through `attribute`.
    void Each(const std::vector<Token>& tokens, size_t from, std::initializer_list<const char*> keys,
              const std::function<void(const Token&)>& attribute,
              const std::function<void(const Token&)>& word = nullptr) const {
        // Settings may come in any order, and when one is repeated the handlers keep the later
        // value. `from` skips the words already read by position: 2 after a keyword and its plan
        // character, 1 after the keyword alone.
        for (size_t i = from; i < tokens.size(); ++i) {
            const Token& t = tokens[i];
            if (!t.hasValue) {
                if (!word)
                    Fail(t, "unexpected '" + t.key + "' (" + tokens[0].key + " takes " + Joined(keys) + ")");
                word(t);
                continue;
            }
            // `keys` and the tests in the caller's `attribute` must be kept in step: a key listed
            // but not tested would be accepted and then ignored without a message.
            if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return t.key == k; }) ==
                keys.end())
                Fail(t, tokens[0].key + " has no setting '" + t.key + "' (it takes " + Joined(keys) + ")");
            attribute(t);
        }
    }
    // Positional words of a settings line.
    const Token& Word(const std::vector<Token>& tokens, size_t index, const char* what) const {
        if (index >= tokens.size())
            plan_.Fail({line_, EndColumn(tokens)},
                       std::string("expected ") + what + " after '" + tokens[0].key + "'");
        const Token& t = tokens[index];
        if (t.hasValue) Fail(t, std::string("expected ") + what + ", got '" + t.key + "=" + t.value + "'");
        return t;
    }
    // The column just past the last token, where a missing word would have stood: for "cell" alone
    // at the start of a line it is 5.
    static int EndColumn(const std::vector<Token>& tokens) {
        const Token& last = tokens.back();
        return last.hasValue ? last.valueColumn + static_cast<int>(last.value.size())
                             : last.column + static_cast<int>(last.key.size());
    }
    // `count` includes the keyword, so a line with one argument passes 2.
    void NoMore(const std::vector<Token>& tokens, size_t count) const {
        if (tokens.size() > count)
            Fail(tokens[count], "unexpected '" + tokens[count].key + "' at the end of the line");
    }
    float WordNumber(const std::vector<Token>& tokens, size_t index, const char* what, bool positive) const {
        const Token& t = Word(tokens, index, what);
        const float v = Number(t.key, t.column, what);
        if (positive && v <= 0.0f) Fail(t, std::string("expected ") + what + ", got '" + t.key + "'");
        return v;
    }

    void ReadCell(const std::vector<Token>& t) {
        plan_.cell = WordNumber(t, 1, "the size of a cell in metres, more than 0", true);
        NoMore(t, 2);
    }
    void ReadOrigin(const std::vector<Token>& t) {
        // The braces make the x be read before the z, so when both are wrong it is the x that gets
        // reported.
        plan_.origin = {WordNumber(t, 1, "the x of the plans' north-west corner", false),
                        WordNumber(t, 2, "the z of the plans' north-west corner", false)};
        NoMore(t, 3);
    }
    void ReadHeight(const std::vector<Token>& t) {
        plan_.height = WordNumber(t, 1, "a storey height in metres, more than 0", true);
        NoMore(t, 2);
    }
    void ReadSlab(const std::vector<Token>& t) {
        plan_.slab = WordNumber(t, 1, "a slab thickness in metres, more than 0", true);
        NoMore(t, 2);
    }
    void ReadCeilings(const std::vector<Token>& t) {
        const Token& w = Word(t, 1, "the ceilings' material");
        plan_.ceilings = {w.key, At(w)};
        NoMore(t, 2);
    }
    void ReadTiling(const std::vector<Token>& t) {
        const Token& material = Word(t, 1, "a material name");
        const float across =
            WordNumber(t, 2, "the metres one repeat of the picture covers, more than 0", true);
        // With a single number the repeat is square: "tiling brick 2" stores (2, 2) and "tiling
        // brick 2 3" stores (2, 3). A second line for the same material replaces the first.
        const float up = t.size() > 3
                             ? WordNumber(t, 3, "the metres one repeat covers upwards, more than 0", true)
                             : across;
        NoMore(t, 4);
        plan_.tiling[material.key] = {across, up};
    }

    // The legend line's character, checked free.
    LevelSymbol& NewSymbol(const std::vector<Token>& t, LevelSymbol::Kind kind) {
        // The size is in bytes, so a character that UTF-8 writes in several bytes is refused. That
        // matches the plans, where one byte of a row is one cell.
        const Token& s = Word(t, 1, "the plan character it describes");
        if (s.key.size() != 1) Fail(s, "expected one plan character, got '" + s.key + "'");
        const char c = s.key[0];
        if (c == '.' || c == ' ') Fail(s, "'.' and ' ' are always empty space; choose another character");
        if (const LevelSymbol* old = plan_.Find(c))
            Fail(s, std::string("'") + c + "' is in the legend already (line " +
                        std::to_string(old->spot.line) + ")");
        LevelSymbol symbol;
        symbol.kind = kind;
        symbol.symbol = c;
        symbol.spot = At(s);
        plan_.symbols.push_back(symbol);
        // Taken after the push, so the size is the entry's place plus one: the first symbol gets
        // 1, leaving 0 to mean "not in the legend". The cast keeps bytes above 127 from becoming
        // negative indexes.
        plan_.index_[static_cast<unsigned char>(c)] = static_cast<int>(plan_.symbols.size());
        // The reference lasts until another symbol is added, since the vector may then move its
        // entries. Handlers use it only while reading their own line.
        return plan_.symbols.back();
    }
    // Call it after NewSymbol, which has made sure that t[1] exists.
    void Require(const std::vector<Token>& t, const LevelName& name, const char* key) const {
        if (name.empty()) plan_.Fail(At(t[1]), t[0].key + " '" + t[1].key + "' needs " + key + "=...");
    }

    void ReadWall(const std::vector<Token>& t) {
        LevelSymbol& s = NewSymbol(t, LevelSymbol::Kind::Wall);
        Each(t, 2, {"material"}, [&](const Token& a) { s.material = Name(a); });
        Require(t, s.material, "material");
    }
    void ReadFloor(const std::vector<Token>& t) {
        LevelSymbol& s = NewSymbol(t, LevelSymbol::Kind::Floor);
        Each(t, 2, {"material", "tag", "ceiling", "ceilingMaterial", "walls", "name"}, [&](const Token& a) {
            if (a.key == "material") s.material = Name(a);
            if (a.key == "tag") s.tag = a.value;
            if (a.key == "ceiling") {
                if (a.value == "none")
                    s.openAbove = true;
                else
                    s.ceiling = Positive(a, "a ceiling height in metres, more than 0, or none");
            }
            if (a.key == "ceilingMaterial") s.ceilingMaterial = Name(a);
            if (a.key == "walls") s.wallFaces = Name(a);
            if (a.key == "name") s.name = a.value;
        });
        Require(t, s.material, "material");
    }
    void ReadDoor(const std::vector<Token>& t) {
        LevelSymbol& s = NewSymbol(t, LevelSymbol::Kind::Door);
        // The doorway height when the line gives none; openBottom keeps its 0, so the opening
        // starts at the floor.
        s.openTop = 2.1f;
        Each(t, 2, {"height", "material", "floor"}, [&](const Token& a) {
            if (a.key == "height") s.openTop = Positive(a, "a doorway height in metres, more than 0");
            if (a.key == "material") s.material = Name(a);
            if (a.key == "floor") ReadFloorOf(s, a);
        });
    }
    void ReadWindow(const std::vector<Token>& t) {
        LevelSymbol& s = NewSymbol(t, LevelSymbol::Kind::Window);
        s.openBottom = 0.9f;
        s.openTop = 2.1f;
        // Remembers which token gave the sill, so the message below can point at it. It points
        // into `t`, which outlives the call to Each.
        const Token* sill = nullptr;
        Each(t, 2, {"sill", "top", "material"}, [&](const Token& a) {
            if (a.key == "sill") {
                s.openBottom = NotNegative(a, "a sill height in metres, 0 or more");
                sill = &a;
            }
            if (a.key == "top") s.openTop = Positive(a, "the height of the window's top in metres");
            if (a.key == "material") s.material = Name(a);
        });
        // Checked after all settings, as sill and top may come in either order and either may be a
        // default. "top=0.8" alone fails against the default sill of 0.9 and is reported at the
        // plan character; "sill=2.5" alone fails against the default top of 2.1 and is reported at
        // the sill.
        if (s.openBottom >= s.openTop)
            plan_.Fail(sill ? ValueAt(*sill) : At(t[1]), "the sill (" + LevelPlan::Metres(s.openBottom) +
                                                             ") must be below the top of the window (" +
                                                             LevelPlan::Metres(s.openTop) + ")");
    }
    void ReadLight(const std::vector<Token>& t) {
        LevelSymbol& s = NewSymbol(t, LevelSymbol::Kind::Light);
        Each(
            t, 2, {"color", "intensity", "range", "angle", "drop", "fixture", "size", "name", "id", "floor"},
            [&](const Token& a) {
                if (a.key == "color") {
                    const std::vector<float> c = Numbers(a, 3, 3, "a colour r,g,b of numbers 0 to 1");
                    s.color = Color(c[0], c[1], c[2]);
                }
                if (a.key == "intensity") s.intensity = NotNegative(a, "an intensity, 0 or more");
                if (a.key == "range") s.range = Positive(a, "a range in metres, more than 0");
                if (a.key == "angle") s.angle = Positive(a, "a spot angle in degrees, more than 0");
                if (a.key == "drop") s.drop = NotNegative(a, "metres below the ceiling, 0 or more");
                if (a.key == "fixture") s.fixture = Name(a);
                if (a.key == "size") s.fixtureSize = Positive(a, "the fixture's size in metres, more than 0");
                if (a.key == "name") s.name = a.value;
                if (a.key == "id") s.id = a.value;
                if (a.key == "floor") ReadFloorOf(s, a);
            },
            [&](const Token& w) {
                if (w.key == "point")
                    s.lightType = LightType::Point;
                else if (w.key == "spot")
                    s.lightType = LightType::Spot;
                else if (w.key == "hum")
                    s.hums = true;
                else if (w.key == "off")
                    s.off = true;
                else
                    Fail(w, "unexpected '" + w.key + "' (a light is point or spot, and may hum or be off)");
            });
    }
    void ReadMark(const std::vector<Token>& t) {
        LevelSymbol& s = NewSymbol(t, LevelSymbol::Kind::Mark);
        Each(t, 2, {"template", "name", "id", "rotation", "y", "floor"}, [&](const Token& a) {
            if (a.key == "template") s.templateName = Name(a);
            if (a.key == "name") s.name = a.value;
            if (a.key == "id") s.id = a.value;
            if (a.key == "rotation") s.rotation = Rotation(a);
            // Any finite number will do here, so a mark can also be sunk below the floor with a
            // negative y.
            if (a.key == "y") s.lift = Value(a, "metres above the floor");
            if (a.key == "floor") ReadFloorOf(s, a);
        });
        // A mark without a template becomes an empty object, which has nothing but its name to be
        // known by.
        if (s.templateName.empty() && s.name.empty())
            plan_.Fail(At(t[1]),
                       "mark '" + t[1].key + "' needs template=... or, for an empty object, name=...");
    }
    // Keeps the character without looking it up, so the floor's legend line may come later in the
    // file. The spot is kept for reporting the character after reading, when the token is gone.
    void ReadFloorOf(LevelSymbol& s, const Token& a) const {
        s.floor = Symbol(a);
        s.floorSpot = ValueAt(a);
    }

    void ReadStorey(const std::vector<Token>& t) {
        const Token& n = Word(t, 1, "the storey's name");
        for (const LevelStorey& other : plan_.storeys)
            if (other.name == n.key)
                Fail(n, "there is a storey '" + n.key + "' already (line " + std::to_string(other.spot.line) +
                            ")");
        LevelStorey storey;
        storey.name = n.key;
        storey.spot = At(n);
        // A flag is needed because every origin, (0, 0) included, is a valid choice. The height
        // needs none: Positive refuses 0, so a height still at 0 means it was not given.
        bool ownOrigin = false;
        Each(t, 2, {"elevation", "height", "origin"}, [&](const Token& a) {
            if (a.key == "elevation") storey.elevation = Value(a, "the storey's floor height in metres");
            if (a.key == "height") storey.height = Positive(a, "a storey height in metres, more than 0");
            if (a.key == "origin") {
                const std::vector<float> o = Numbers(a, 2, 2, "x,z of the plan's north-west corner");
                storey.origin = {o[0], o[1]};
                ownOrigin = true;
            }
        });
        // Both lists grow together, as Finish matches them by index. Read then takes the storey
        // just added from the back of the list to give it its rows.
        plan_.storeys.push_back(std::move(storey));
        ownOrigin_.push_back(ownOrigin);
    }

    void ReadPlace(const std::vector<Token>& t) {
        LevelPlacement p;
        p.spot = At(t[0]);
        // The position starts at (0, 0, 0), which a file may also ask for, so only this flag shows
        // that at= was given.
        bool placed = false;
        Each(
            t, 1, {"at", "rotation", "name", "id"},
            [&](const Token& a) {
                if (a.key == "at") {
                    const std::vector<float> v = Numbers(a, 3, 3, "a position x,y,z in metres");
                    p.position = {v[0], v[1], v[2]};
                    placed = true;
                }
                if (a.key == "rotation") p.rotation = Rotation(a);
                if (a.key == "name") p.name = a.value;
                if (a.key == "id") p.id = a.value;
            },
            [&](const Token& w) {
                if (!p.templateName.empty()) Fail(w, "unexpected '" + w.key + "': place names one template");
                p.templateName = {w.key, At(w)};
            });
        if (!placed) plan_.Fail(p.spot, "place needs at=x,y,z");
        if (p.templateName.empty() && p.name.empty())
            plan_.Fail(p.spot, "place needs a template or, for an empty object, name=...");
        plan_.placements.push_back(std::move(p));
    }

    // Storeys take the level's height and origin unless they gave their own.
    void Finish() {
        // With a level height of 3, a storey without a height gets 3 and one with height=4 keeps
        // 4.
        for (size_t i = 0; i < plan_.storeys.size(); ++i) {
            LevelStorey& s = plan_.storeys[i];
            if (s.height <= 0.0f) s.height = plan_.height;
            if (!ownOrigin_[i]) s.origin = plan_.origin;
        }
    }

    LevelPlan& plan_;
    int line_ = 0;
    std::vector<bool> ownOrigin_;  // by storey: it gave its own origin
};

// The longest row decides, since rows may differ in length: rows of 4 and 7 characters give 7, and
// no rows give 0.
int LevelStorey::width() const {
    size_t w = 0;
    for (const std::string& row : rows) w = std::max(w, row.size());
    return static_cast<int>(w);
}

std::string LevelPlan::Path(std::string_view name) {
    return Content::Path("levels/" + std::string(name) + ".level");
}

LevelPlan LevelPlan::Parse(std::string_view text, const std::string& file) {
    LevelPlan plan;
    // Set before reading starts, because Fail puts the file name at the front of its messages.
    // Here `file` is only a label; nothing is opened.
    plan.file = file;
    LevelFileReader(plan).Read(text);
    return plan;
}

LevelPlan LevelPlan::Read(const std::string& file) {
    // Binary mode hands over the bytes unchanged on every platform; the reader deals with '\r'
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file + ": the level file cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file);
}

std::string LevelPlan::Metres(float metres) {
    std::ostringstream out;
    // A stream drops trailing zeros, so 3 prints as "3 m", where std::to_string would give
    // "3.000000 m".
    out << metres << " m";
    return out.str();
}

// Gives messages such as "hall.level:12:5: ...". It never returns, which is why callers carry on
// after it without handling the failed case.
void LevelPlan::Fail(LevelSpot at, const std::string& message) const {
    throw DataError(file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + message);
}

// The pointer goes into `symbols`, so it is good only while the plan lives and no symbol is added.
const LevelSymbol* LevelPlan::Find(char symbol) const {
    const int i = index_[static_cast<unsigned char>(symbol)];
    return i == 0 ? nullptr : &symbols[static_cast<size_t>(i - 1)];
}

}  // namespace platform

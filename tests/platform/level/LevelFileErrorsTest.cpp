// Bad level files and level entries: each is refused with the file, line and column
// and what is wrong, and the scene loaded before stays as it was, with nothing of
// the bad level in it.
#include "LevelFixture.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::HasSubstr;

namespace {

// Runs one test for each row of a table of bad input. A test loads a small good scene, then hands
// the row's level text and level entry to the fixture's Load, which writes them out and tries to
// load a second scene from them. The returned error must contain the row's message, the first
// scene's object must still be found, and objects the level would have made must not. Rows with
// the default entry have their fault in the level text, rows with an entry of their own fail on
// that entry, and the test tells the two apart by comparing the entry's text.
struct BadLevel {
    // RowName turns this into the test's name, and gtest refuses two equal names in a suite, so
    // keep the wording of each row distinct.
    const char* what;
    const char* level;
    // For a fault in the level text this begins with line and column, both counted from 1: in
    // "cell big" the word 'big' starts at the sixth character, hence 1:6.
    const char* message;  // after "levels/L.level:"; the whole message for entry rows
    // Leave this out for a fault in the level text. The test compares the exact characters, so the
    // same entry spelled with other spacing would count as an entry row and lose the file prefix
    // from its check.
    const char* entry = R"({"level": "L"})";
};

// A legend that the rows below build on.
#define LEGEND "ceilings Paint\nwall # material=Paint\nfloor a material=Paint\n"

const BadLevel kBadLevels[] = {
    {"an unknown keyword", "cell 1\ncel 2\n", "2:1: unknown keyword 'cel'"},
    {"a word for a number", "cell big\n",
     "1:6: expected the size of a cell in metres, more than 0, got 'big'"},
    {"a cell of no size", "cell 0\n", "1:6: expected the size of a cell in metres, more than 0, got '0'"},
    {"an origin short of its z", "origin 1\n",
     "1:9: expected the z of the plans' north-west corner after 'origin'"},
    {"a quote left open", "place Chair at=0,0,0 name=\"Big chair\n",
     "1:27: the quote opened here is not closed"},
    {"a setting its kind lacks", "floor a material=Paint colour=red\n",
     "1:24: floor has no setting 'colour' (it takes material, tag, ceiling, ceilingMaterial, walls, name)"},
    {"a floor without material", "floor a tag=Madera\n", "1:7: floor 'a' needs material=..."},
    {"a character given twice", "wall # material=Paint\nfloor # material=Paint\n",
     "2:7: '#' is in the legend already (line 1)"},
    {"a dot in the legend", "wall . material=Paint\n", "1:6: '.' and ' ' are always empty space"},
    {"a colour of two numbers", "light L color=1,0.5\n",
     "1:15: expected a colour r,g,b of numbers 0 to 1, got '1,0.5'"},
    {"a bad number in a list", "light L color=1,x,0\n",
     "1:17: expected a colour r,g,b of numbers 0 to 1, got 'x'"},
    {"an unknown light word", "light L point glow\n", "1:15: unexpected 'glow' (a light is point or spot"},
    {"a sill above the window's top", "window W sill=2 top=1\n",
     "1:15: the sill (2 m) must be below the top of the window (1 m)"},
    {"a turn of two numbers", "mark c name=X rotation=0,90\n", "1:24: expected a turn in degrees, or x,y,z"},
    {"a mark that places nothing", "mark c y=1\n",
     "1:6: mark 'c' needs template=... or, for an empty object"},
    {"a place without a position", "place Chair rotation=90\n", "1:1: place needs at=x,y,z"},
    {"a storey without a plan", "storey Ground\n\n#\n", "1:8: storey 'Ground' has no plan"},
    {"two storeys of one name", LEGEND "storey G\na\n\nstorey G elevation=3\na\n",
     "7:8: there is a storey 'G' already (line 4)"},
    {"a character not in the legend", LEGEND "storey G\n#a#\n#x#\n", "6:2: 'x' is not in the legend"},
    {"a tab in a plan", LEGEND "storey G\n#\t#\n", "5:2: a tab in a plan"},
    {"a door with no floor beside it", LEGEND "door D\nstorey G\n#D#\n",
     "6:2: no floor beside this door tells what it stands on: give its legend line (line 4) floor=..."},
    {"a door with no wall beside it", LEGEND "door D\nstorey G\naDa\n",
     "6:2: no wall beside this door to take its material from"},
    {"a floor that is not a floor", LEGEND "mark m name=Spot floor=#\nstorey G\nm\n",
     "4:24: floor=# is not a floor of the legend"},
    {"a ceiling above the storey", LEGEND "floor b material=Paint ceiling=5\nstorey G height=3\nb\n",
     "4:7: the ceiling of floor 'b' (5 m) is above the top of storey 'G' (3 m)"},
    {"a ceiling of no material", "floor a material=Paint\nstorey G\na\n",
     "1:7: floor 'a' has a ceiling but no material for it"},
    {"a material the content lacks", LEGEND "floor b material=Wod\nstorey G\nb\n",
     "4:18: no material named 'Wod'"},
    {"a template the content lacks", LEGEND "mark c template=Tabel\nstorey G\nac\n",
     "4:17: no template named 'Tabel'"},
    {"a placed template the content lacks", LEGEND "place Tabel at=0,0,0\n",
     "4:7: no template named 'Tabel'"},
    {"a material outside the content folder", LEGEND "floor b material=../../Wod\nstorey G\nb\n",
     "4:18: '../../Wod' is not the name of a material in the content folder"},
    {"a template outside the content folder", LEGEND "place /etc/passwd at=0,0,0\n",
     "4:7: '/etc/passwd' is not the name of a template in the content folder"},
    {"an id given twice", "place Chair at=0,0,0 id=x\nplace Chair at=1,0,0 id=x\n",
     "2:1: the id 'x' is used twice (first at line 1, column 1)"},
    {"a mark with an id on two cells", LEGEND "mark c template=Chair id=c\nstorey G\nacc\n",
     "6:3: the id 'c' is used twice (first at line 6, column 2)"},
    {"a level file that is not there", "", "field 'level': no level named 'Nowhere'",
     R"({"level": "Nowhere"})"},
    {"a level outside the content folder", "",
     "field 'level': '../scenes/Before' is not the name of a level in the content folder",
     R"({"level": "../scenes/Before"})"},
    {"an unknown key in the entry", "", "unknown key 'levle' in a level entry",
     R"({"level": "L", "levle": 1})"},
    {"an override of an id the level lacks", "place Chair at=0,0,0 id=chair\n",
     "field 'overrides': level 'L' has no object with the id 'chiar'",
     R"({"level": "L", "overrides": {"chiar": {"name": "X"}}})"},
    {"an override of the template", "place Chair at=0,0,0 id=chair\n",
     "an override may change anything but \"template\" and \"id\"",
     R"({"level": "L", "overrides": {"chair": {"template": "Table"}}})"},
};

// LevelTest already brings in gtest's Test class, so only the parameter interface is added;
// TestWithParam would bring in Test a second time. gtest builds a new fixture for each row.
class LevelFileErrors : public velmoor_test::LevelTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(LevelFileErrors, AreRefusedWithTheirPlaceAndLeaveTheSceneAsItWas) {
    const BadLevel& row = GetParam();
    content->Write("scenes/Before.json", R"({"objects": [{"name": "Sentinel"}]})");
    // Without this scene in place the Sentinel check below would prove nothing, so the test stops
    // here if it fails to load.
    ASSERT_EQ(SceneManager::LoadSceneNow("Before"), "");
    const std::string error = Load(row.level, row.entry);
    const bool inTheFile = std::string(row.entry) == R"({"level": "L"})";
    // The prefix is joined straight onto the line and column, so a right message at the wrong
    // place fails. Being a substring match, it lets a row stop before the end of the message, as
    // the 'glow' row does.
    EXPECT_THAT(error, HasSubstr(inTheFile ? "levels/L.level:" + std::string(row.message) : row.message));
    EXPECT_TRUE(GameObject::Find("Sentinel"));
    // A level that got part of the way would leave some of these behind: its root object, named
    // after the level, the walls and floors made from a plan, or the placed chair template.
    for (const char* made : {"L", "Walls", "Floor", "Chair"}) EXPECT_FALSE(GameObject::Find(made)) << made;
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelFileErrors, ::testing::ValuesIn(kBadLevels),
                         [](const auto& row) { return velmoor_test::RowName(row.param.what); });

}  // namespace

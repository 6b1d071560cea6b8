// The map in the first level, played headless: the player's walk clears the fog, the
// map key opens and closes the map screen once per press, and closing it saves.
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using ::testing::HasSubstr;

namespace {

class MapInLevelTest : public ::testing::Test {
protected:
    velmoor_test::TempDir dir;
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }

    // The level played for `frames` with `input`; the whole log.
    std::string Play(const std::string& input, int frames) {
        dir.Write("input.txt", input);
        const auto run = velmoor_test::RunProgram(
            VELMOOR_EXE, "--headless --scene Nivel1 --frames " + std::to_string(frames) + " --input " +
                             Path("input.txt") + " --log " + Path("run.log") + " --home " + Path("home"));
        EXPECT_EQ(run.code, 0) << run.output;
        std::ifstream log(Path("run.log"));
        std::stringstream text;
        text << log.rdbuf();
        return text.str();
    }
    static int Count(const std::string& text, const std::string& line) {
        int n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }
};

TEST_F(MapInLevelTest, TheWalkClearsFogAndClosingTheMapSavesIt) {
    const std::string log = Play(
        "frame 10 axis Vertical 1\n"
        "frame 400 axis Vertical 0\n"
        "frame 420 key M tap\n"   // open
        "frame 480 key M tap\n",  // close: saved
        540);
    EXPECT_EQ(Count(log, "Ojo esto"), 2) << "one toggle per press";
    EXPECT_EQ(Count(log, "Boton presion"), 1);
    EXPECT_THAT(log, ::testing::Not(HasSubstr("There is no MapReveal or MapIcon set to player")));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("There are no MapLevelSettings")));
    const std::string save = Path("home") + "/data/player.map";
    ASSERT_TRUE(std::filesystem::exists(save));
    const auto dump = velmoor_test::RunProgram(VELMOOR_EXE, "map-dump " + save);
    ASSERT_EQ(dump.code, 0) << dump.output;
    EXPECT_THAT(dump.output, HasSubstr("\"Nivel1\": {\"fog_reveal\": ["));
    EXPECT_GE(Count(dump.output, "\"radius\": 6"), 3) << "points along the walk:\n" << dump.output;
}

}  // namespace

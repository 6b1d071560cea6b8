// The map screen as a player opens it over a partly explored square: the player's
// own spot and the two reveal points of the MapScreen scene come through the fog,
// everywhere else the fog colour covers the map picture. The screen opens centred on
// the player at half zoom, which puts each spot at a known place on the screen.
#include "platform/render/Texture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

float Luma(const Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Mean brightness of the 9 x 9 pixels around a point (origin top-left).
float MeanLuma(const Texture& shot, int cx, int cy) {
    float sum = 0;
    for (int y = cy - 4; y <= cy + 4; ++y)
        for (int x = cx - 4; x <= cx + 4; ++x) sum += Luma(shot.GetPixel(x, y));
    return sum / 81.0f;
}

TEST(MapScreenPicture, RevealedSpotsShowTheMapAndTheRestStaysFogged) {
    velmoor_test::TempDir dir;
    const std::string shotFile = dir.str() + "/map.png", logFile = dir.str() + "/run.log";
    const std::string inputFile = dir.str() + "/open.input";
    std::ofstream(inputFile) << "frame 60 key M tap\n";  // after the first reveal steps
    const velmoor_test::ProgramRun run = velmoor_test::RunProgram(
        VELMOOR_EXE, "--scene MapScreen --frames 120 --frame-time 0.0166667 --width " +
                         std::to_string(kWidth) + " --height " + std::to_string(kHeight) + " --input " +
                         inputFile + " --screenshot " + shotFile + " --log " + logFile + " --home " +
                         dir.str());
    ASSERT_EQ(run.code, 0) << run.output;
    std::stringstream log;
    log << std::ifstream(logFile).rdbuf();
    ASSERT_THAT(log.str(), ::testing::HasSubstr("activa cancel")) << "the map screen opened";
    EXPECT_THAT(log.str(), ::testing::Not(::testing::HasSubstr("[error]")));

    std::ifstream in(shotFile, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture shot;
    ASSERT_TRUE(shot.LoadImage(bytes.data(), bytes.size()));
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);

    // Laid out on 1280 x 720 and shown at half that: the view's centre is at (320, 182)
    // and one metre of the 60 m square is 11.25 pixels; each spot clears 3 m.
    struct Spot {
        const char* what;
        int x, y;
        bool clear;
    };
    const std::vector<Spot> spots{
        {"the player, at the centre", 320, 182, true},
        {"the reveal point 8 m east", 410, 182, true},
        {"the reveal point 7 m south", 320, 261, true},
        {"8 m west", 230, 182, false},
        {"7 m north", 320, 103, false},
        {"between the player and the east point", 365, 182, false},
        {"the view's far corner", 70, 70, false},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        const float luma = MeanLuma(shot, s.x, s.y);
        if (s.clear)
            EXPECT_GT(luma, 0.3f) << "the map picture shows through";
        else
            EXPECT_LT(luma, 0.03f) << "the fog colour (black) covers it";
    }
}

}  // namespace

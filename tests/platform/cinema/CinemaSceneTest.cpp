// The cutscene sample scene as the program draws it in a window (Xvfb): two seconds
// into its timeline the camera has moved down the corridor, the guide path's arrows
// lie on the floor ahead, the throw preview's arc hangs in the air, and the splash
// video shows its title in the corner.
#include "platform/core/DurableFile.h"
#include "platform/render/Texture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Pixels of a rectangle (origin top-left) that pass `test`.
template <class F>
int Count(const Texture& shot, int x0, int y0, int x1, int y1, F test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(shot.GetPixel(x, y)) ? 1 : 0;
    return n;
}

TEST(CinemaScene, TwoSecondsInTheCameraHasMovedAndTheLinesAndTheSplashShow) {
    velmoor_test::TempDir dir;
    const std::string file = dir.str() + "/cinema.png";
    const velmoor_test::ProgramRun r = velmoor_test::RunProgram(
        VELMOOR_EXE, "--scene Cinema --frames 120 --frame-time 0.0166667 --width " + std::to_string(kWidth) +
                         " --height " + std::to_string(kHeight) + " --screenshot " + file + " --home " +
                         dir.str());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("[error]")));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    Texture shot;
    ASSERT_TRUE(shot.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));

    // The guide path: warm gold arrows on the dark red carpet in the lower middle.
    const int gold = Count(shot, kWidth / 3, kHeight * 2 / 3, kWidth * 2 / 3, kHeight,
                           [](Color c) { return c.r > 0.7f && c.g > 0.5f && c.b < 0.45f; });
    EXPECT_GT(gold, 300);
    // The throw preview: the only blue-white thing in a yellow and red corridor.
    const int arc =
        Count(shot, 0, 0, kWidth, kHeight, [](Color c) { return c.b > 0.6f && c.b > c.r + 0.1f; });
    EXPECT_GT(arc, 40);
    // The splash (the top-right quarter of the screen at half size): light glyphs on black.
    const int x0 = kWidth - 8 - 224, y0 = 8, x1 = kWidth - 8, y1 = 8 + 126;
    const int glyphs = Count(shot, x0, y0, x1, y1, [](Color c) { return c.r > 0.4f && c.g > 0.4f; });
    const int dark = Count(shot, x0, y0, x1, y1, [](Color c) { return c.r < 0.05f && c.g < 0.05f; });
    EXPECT_GT(glyphs, 60);
    EXPECT_GT(dark, 224 * 126 * 3 / 4) << "the video's dark background";
}

}  // namespace

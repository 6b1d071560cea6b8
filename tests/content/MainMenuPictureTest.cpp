// What a player sees on starting the game: the program's own start path (the splash
// of the start-up scene, then the main area) in a window, photographed once the
// main menu is up: the title and the new-game button over the dim start room. And
// the same menu in the language the player chose on an earlier run.
#include "platform/render/Texture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace platform;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

float Luma(const Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

struct Region {
    int x0, x1, y0, y1;  // pixels, origin top-left, ends excluded
};

float Brightest(const Texture& shot, Region r) {
    float b = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) b = std::max(b, Luma(shot.GetPixel(x, y)));
    return b;
}

Color Mean(const Texture& shot, Region r) {
    Color sum(0, 0, 0, 0);
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Color c = shot.GetPixel(x, y);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
        }
    const float n = static_cast<float>((r.x1 - r.x0) * (r.y1 - r.y0));
    return Color(sum.r / n, sum.g / n, sum.b / n, 1);
}

// A run of the program in a window with its data under `dir`, photographed at its
// last frame into `shot`; its log is `dir`/run.log.
velmoor_test::ProgramRun Photograph(const velmoor_test::TempDir& dir, const std::string& args,
                                    Texture& shot) {
    const std::string shotFile = dir.str() + "/shot.png";
    const velmoor_test::ProgramRun run =
        velmoor_test::RunProgram(VELMOOR_EXE, args + " --screenshot " + shotFile + " --log " + dir.str() +
                                                  "/run.log --home " + dir.str());
    std::ifstream in(shotFile, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(shot.LoadImage(bytes.data(), bytes.size())) << run.output;
    return run;
}

TEST(MainMenuPicture, TheStartPathEndsOnTheMainMenuOverTheStartRoom) {
    velmoor_test::TempDir dir;
    Texture shot;
    // The splash takes 192 frames; the main area's background load a few dozen more.
    const velmoor_test::ProgramRun run =
        Photograph(dir,
                   "--frames 600 --frame-time 0.0166667 --width " + std::to_string(kWidth) + " --height " +
                       std::to_string(kHeight),
                   shot);
    ASSERT_EQ(run.code, 0) << run.output;
    std::stringstream log;
    log << std::ifstream(dir.str() + "/run.log").rdbuf();
    ASSERT_THAT(log.str(), ::testing::HasSubstr("SceneManager:: loaded 'Nivel0'"));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("no camera")));
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);

    // The menu is laid out on 1280 x 720, a quarter of it here.
    EXPECT_GT(Brightest(shot, {24, 160, 32, 50}), 0.7f) << "the title's letters";
    const Color button = Mean(shot, {26, 36, 130, 142});  // left of its label
    EXPECT_GT(button.r, 0.3f) << "the new-game button";
    EXPECT_GT(button.r - button.g, 0.2f) << "its red";
    // The room behind: lit walls and dark corners, not one flat colour.
    const Region room{170, 310, 20, 120};
    float darkest = 1, brightest = 0;
    for (int y = room.y0; y < room.y1; y += 4)
        for (int x = room.x0; x < room.x1; x += 4) {
            const float l = Luma(shot.GetPixel(x, y));
            darkest = std::min(darkest, l);
            brightest = std::max(brightest, l);
        }
    EXPECT_GT(brightest, 0.1f);
    EXPECT_GT(brightest - darkest, 0.06f);
}

// The columns of the screenshot where the new-game label has lit pixels, inside the
// button's red: how wide its text is drawn.
int LabelWidth(const Texture& shot, Region button) {
    int left = button.x1, right = button.x0 - 1;
    for (int y = button.y0; y < button.y1; ++y)
        for (int x = button.x0; x < button.x1; ++x)
            if (Luma(shot.GetPixel(x, y)) > 0.6f) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

TEST(MainMenuPicture, TheMainMenuComesUpInTheLanguageStoredOnAnEarlierRun) {
    // 640 x 360, half the menu's layout: the new-game button, inside its frame.
    constexpr Region kNewGame{51, 196, 258, 288};
    int widths[2] = {0, 0};
    const char* codes[2] = {"en", "es"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(codes[i]);
        velmoor_test::TempDir dir;
        dir.Write("config/prefs.json", std::string(R"({"format": "velmoor-prefs", "version": 1, "keys": {)") +
                                           R"("Language": {"type": "string", "value": ")" + codes[i] +
                                           R"("}}})");
        Texture shot;
        const velmoor_test::ProgramRun run = Photograph(
            dir, "--scene Nivel0 --frames 30 --frame-time 0.0166667 --width 640 --height 360", shot);
        ASSERT_EQ(run.code, 0) << run.output;
        ASSERT_EQ(shot.width(), 640);
        EXPECT_GT(Mean(shot, {56, 64, 262, 268}).r, 0.3f) << "the red button";
        widths[i] = LabelWidth(shot, kNewGame);
    }
    // "NEW GAME" and "NUEVA PARTIDA" in the same letters: the Spanish label is drawn
    // far wider, within the button.
    EXPECT_GT(widths[0], 60);
    EXPECT_GT(widths[1], widths[0] + 25);
    EXPECT_LT(widths[1], kNewGame.x1 - kNewGame.x0);
}

}  // namespace

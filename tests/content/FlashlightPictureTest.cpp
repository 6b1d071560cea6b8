// The player's flashlight as the game draws it, in a window (Xvfb, Mesa's software
// renderer): the shipped lamp (its fields read from the player's camera template)
// on the shipped wallpaper, in small scenes of a content folder that is the game's
// own plus these scenes. A wall at arm's length is bright but keeps its pattern;
// a post in the beam throws its shadow onto the wall behind.
#include "platform/core/JsonReader.h"
#include "platform/render/Texture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr float kFieldOfView = 80.0f;  // wide, so the low-held beam stays on screen up close

float Luma(const Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The pixel (origin top-left) where the eye, at the origin looking along +z, sees `p`.
std::pair<int, int> PixelOf(float x, float y, float z) {
    const float t = std::tan(kFieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float aspect = static_cast<float>(kWidth) / kHeight;
    return {static_cast<int>(kWidth * 0.5f * (1.0f + x / z / (t * aspect))),
            static_cast<int>(kHeight * 0.5f * (1.0f - y / z / t))};
}

std::vector<float> LumasAround(const Texture& shot, std::pair<int, int> at, int half) {
    std::vector<float> lumas;
    for (int y = at.second - half; y <= at.second + half; ++y)
        for (int x = at.first - half; x <= at.first + half; ++x) lumas.push_back(Luma(shot.GetPixel(x, y)));
    std::sort(lumas.begin(), lumas.end());
    return lumas;
}

float Mean(const std::vector<float>& v) {
    float sum = 0;
    for (float x : v) sum += x;
    return sum / static_cast<float>(v.size());
}

std::string Box(const std::string& name, const std::string& position, const std::string& scale) {
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(, "scale": )" + scale +
           R"(, "components": [{"type": "MeshFilter", "fields": {"mesh": "mesh/Box"}},
               {"type": "MeshRenderer", "fields": {"materials": ["materials/Wallpaper"]}}]})";
}

// A content folder of the game's own content and a scene "Lamp" of `objects`: the
// eye at the origin with the shipped flashlight where the player holds it.
class FlashlightPicture : public ::testing::Test {
protected:
    void WriteScene(const std::string& objects) {
        const fs::path source = fs::path(VELMOOR_SOURCE_DIR) / "content";
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.path().filename() != "scenes")
                fs::create_symlink(entry.path(), dir.path() / "content" / entry.path().filename());
        const Json camera = JsonReader::ReadFile((source / "templates/PlayerCamera.json").string());
        Json lamp;
        for (const Json& child : camera.at("children"))
            if (child.at("name") == "Flashlight") lamp = child;
        lamp["active"] = true;
        dir.Write("content/scenes/Lamp.json",
                  R"({"name": "Lamp", "settings": {"render": {"ambient": [0.04, 0.04, 0.05]}}, "objects": [
            {"name": "Eye", "components": [{"type": "Camera", "fields": {"fieldOfView": )" +
                      std::to_string(kFieldOfView) + R"(, "nearClipPlane": 0.05,
             "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0, 1]}}], "children": [)" +
                      lamp.dump() + "]}, " + objects + "]}");
    }

    void Photograph(Texture& shot) {
        const std::string file = dir.str() + "/shot.png";
        const velmoor_test::ProgramRun run = velmoor_test::RunProgram(
            VELMOOR_EXE,
            "--content " + dir.str() + "/content --scene Lamp --frames 3 --frame-time 0.0166667 --width " +
                std::to_string(kWidth) + " --height " + std::to_string(kHeight) + " --screenshot " + file +
                " --log " + dir.str() + "/run.log --home " + dir.str());
        EXPECT_EQ(run.code, 0) << run.output;
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        EXPECT_TRUE(shot.LoadImage(bytes.data(), bytes.size())) << run.output;
    }

    velmoor_test::TempDir dir;
};

// How much brighter the lightest fifth of a square is than its darkest fifth.
float Contrast(const std::vector<float>& sorted) {
    const auto fifth = static_cast<long>(sorted.size() / 5);
    return Mean({sorted.end() - fifth, sorted.end()}) / Mean({sorted.begin(), sorted.begin() + fifth});
}

// 30 cm in front of the lamp (which the hand holds 10 cm ahead of the eye) the wall
// is bright and nothing burns out to white; its pattern shows nearly as plainly as on
// the same wall 1 m from the lamp, where the light sits in the middle of the curve.
TEST_F(FlashlightPicture, AWallAtArmsLengthIsBrightButKeepsItsPattern) {
    fs::create_directories(dir.path() / "content");
    float contrast[2] = {0, 0};
    const float distances[2] = {0.4f, 1.1f};
    for (int i = 0; i < 2; ++i) {
        const float z = distances[i];
        SCOPED_TRACE(testing::Message() << "wall " << z - 0.1f << " m from the lamp");
        fs::remove_all(dir.path() / "content");
        fs::create_directories(dir.path() / "content");
        WriteScene(Box("Wall", "[0, 0, " + std::to_string(z + 0.01f) + "]", "[2, 2, 0.02]"));
        Texture shot;
        Photograph(shot);
        ASSERT_EQ(shot.width(), kWidth);
        const std::vector<float> lit = LumasAround(shot, PixelOf(0.15f, -0.2f, z), 12);
        EXPECT_GT(Mean(lit), 0.35f) << "the beam's middle is bright";
        float brightest = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color c = shot.GetPixel(x, y);
                brightest = std::max({brightest, c.r, c.g, c.b});
            }
        EXPECT_LT(brightest, 250.0f / 255.0f) << "nothing burns out to white";
        contrast[i] = Contrast(lit);
    }
    EXPECT_GT(contrast[0] - 1.0f, 0.7f * (contrast[1] - 1.0f))
        << "the pattern up close: " << contrast[0] << ", across the room: " << contrast[1];
}

TEST_F(FlashlightPicture, APostInTheBeamShadowsTheWallBehindIt) {
    fs::create_directories(dir.path() / "content");
    WriteScene(Box("Wall", "[0, 0, 4.05]", "[8, 8, 0.1]") + ", " +
               Box("Post", "[0, 0, 1.2]", "[0.2, 0.2, 0.2]"));
    Texture shot;
    Photograph(shot);
    ASSERT_EQ(shot.width(), kWidth);
    // The lamp is held low and to the right, so the post's shadow falls up and to
    // the left of it; the same spot mirrored to the right is lit.
    const float shadow = Mean(LumasAround(shot, PixelOf(-0.5f, 0.55f, 4.0f), 3));
    const float lit = Mean(LumasAround(shot, PixelOf(0.8f, 0.55f, 4.0f), 3));
    EXPECT_GT(lit, 0.12f);
    EXPECT_LT(shadow, lit * 0.5f) << shadow << " in the shadow, " << lit << " beside it";
}

}  // namespace

// The map screen's pictures: the fog texture with its holes, and the map texture
// with the picture, the icons under the fog, the fog and the icons above it, as the
// recording back end saw them drawn.
#include "map/MapTestWorld.h"
#include "platform/ui/RawImage.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class MapRenderTest : public map_test::MapWorldTest {
protected:
    // Where `drawn` was first drawn into `target` (all -1 when it was not).
    Vec4 RectOf(Texture* target, Texture* drawn) const {
        for (const auto& call : backend->drawTextures)
            if (call.target == target && call.texture == drawn) return call.rect;
        return Vec4(-1.0f);
    }
};

TEST_F(MapRenderTest, TextureSizesFollowThePictureAspect) {
    const struct {
        int size;
        float aspect;
        Vec2i expected;
    } cases[] = {
        {1024, 2.0f, {1024, 512}},  {1024, 0.5f, {512, 1024}}, {1024, 1.0f, {1024, 1024}},
        {4096, 1.5f, {4096, 2731}}, {5, 2.0f, {5, 2}},  // 2.5 rounds to the even 2
        {5, 0.5f, {2, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FogRenderer::SizeForAspect(c.size, c.aspect), c.expected) << c.size << " at " << c.aspect;

    BuildLevel();  // a 200 x 100 picture
    MapRenderer* renderer = Renderers();
    Frames(1);
    EXPECT_EQ(renderer->GetTextureSize(), Vec2i(4096, 2048));
    ASSERT_TRUE(renderer->GetTexture());
    EXPECT_EQ(renderer->GetTexture()->width(), 4096);
    renderer->InitAndRender();
    EXPECT_EQ(fog->GetTextureSize(), Vec2i(1024, 512));
}

TEST_F(MapRenderTest, WithFogOffTheMapIsDrawnWithoutTheFogLayer) {
    settings.fog = false;
    BuildLevel();
    Icon("player", MapIconType::Player, Vec3(0.0f));
    MapRenderer* renderer = Renderers();
    Frames(1);
    backend->Reset();
    renderer->InitAndRender();
    EXPECT_TRUE(renderer->IsRendered());
    EXPECT_FALSE(fog->IsRendered());
    EXPECT_THAT(DrawnInto(renderer->GetTexture()), ElementsAre(picture, sprites[0]->texture.get()));
    EXPECT_TRUE(DrawnInto(fog->GetTexture()).empty());
}

TEST_F(MapRenderTest, PlayerAndImportantIconsAreDrawnAboveTheFog) {
    BuildLevel();
    Icon("player", MapIconType::Player, Vec3(0.0f), 50);
    Icon("exit", MapIconType::Important, Vec3(30.0f, 0.0f, 0.0f), 10);
    Icon("crate", MapIconType::Default, Vec3(-30.0f, 0.0f, 0.0f), 5);
    Icon("bed", MapIconType::Default, Vec3(-30.0f, 0.0f, 20.0f), 1);
    MapRenderer* renderer = Renderers();
    Frames(40);  // one reveal step: a hole around the player
    backend->Reset();
    renderer->InitAndRender();
    Texture* player = sprites[0]->texture.get();
    Texture* exit = sprites[1]->texture.get();
    Texture* crate = sprites[2]->texture.get();
    Texture* bed = sprites[3]->texture.get();
    EXPECT_THAT(DrawnInto(renderer->GetTexture()),
                ElementsAre(picture, bed, crate, fog->GetTexture(), exit, player));
    // The fog: one soft hole per revealed point, through the built-in hole shader.
    EXPECT_EQ(DrawnInto(fog->GetTexture()).size(), RevealedPoints());
    EXPECT_TRUE(backend->drawTextures.front().properties.Has("_Color"));
}

TEST_F(MapRenderTest, TheFogHoleAndTheIconsSitWhereTheirMapPositionsSay) {
    settings.fog_reveal_radius = 10.0f;
    BuildLevel();
    Icon("player", MapIconType::Player, Vec3(25.0f, 0.0f, 25.0f));                      // map (0.5, 0.5)
    MapIcon* scaled = Icon("key", MapIconType::Important, Vec3(-25.0f, 0.0f, -25.0f));  // map (-0.5, -0.5)
    scaled->autoscale = true;
    scaled->scale = 1.5f;
    MapRenderer* renderer = Renderers();
    Frames(40);
    backend->Reset();
    renderer->InitAndRender();
    // A 4096 x 2048 map: the player icon, 32 pixels, centred at (3072, 512).
    EXPECT_EQ(RectOf(renderer->GetTexture(), sprites[0]->texture.get()), Vec4(3056, 496, 32, 32));
    // Unzoomed, an autoscaled icon is twice its size: 32 x 1.5 x 2 = 96, centred at (1024, 1536).
    EXPECT_EQ(RectOf(renderer->GetTexture(), sprites[1]->texture.get()), Vec4(976, 1488, 96, 96));
    // The 1024 x 512 fog: the hole around the player's fog point (75, 75) has a half
    // height of 10 / 100 of the map's depth: 102.4 pixels across both ways (the map is
    // twice as wide as deep), centred at (768, 128).
    Vec4 player_hole(0.0f);
    for (const auto& call : backend->drawTextures)
        if (call.target == fog->GetTexture()) player_hole = call.rect;
    EXPECT_NEAR(player_hole.x + player_hole.z * 0.5f, 768.0f, 0.01f);
    EXPECT_NEAR(player_hole.y + player_hole.w * 0.5f, 128.0f, 0.01f);
    EXPECT_NEAR(player_hole.z, 102.4f, 0.01f);
    EXPECT_NEAR(player_hole.w, 102.4f, 0.01f);
}

// In multi-resolution the texture holds twice the map's extent around the view centre
// (unzoomed, without a viewer: the map in its middle half), shown by a child image.
TEST_F(MapRenderTest, MultiResolutionDrawsThroughAChildImage) {
    BuildLevel();
    Icon("player", MapIconType::Player, Vec3(25.0f, 0.0f, 25.0f));
    MapRenderer* renderer = Renderers(true);
    GameObject* object = renderer->gameObject();
    Frames(40);
    backend->Reset();
    renderer->InitAndRender();
    const Transform* child = object->transform()->Find("MapRenderMulti");
    ASSERT_TRUE(child);
    const auto* child_image = child->gameObject()->GetComponent<RawImage>();
    EXPECT_TRUE(child_image->enabled());
    EXPECT_EQ(child_image->texture.get(), renderer->GetTexture());
    EXPECT_FALSE(object->GetComponent<RawImage>()->enabled());
    EXPECT_EQ(child->localScale(), Vec3(2.0f));
    Texture* map = renderer->GetTexture();
    EXPECT_EQ(RectOf(map, picture), Vec4(1024, 512, 2048, 1024));
    EXPECT_EQ(RectOf(map, fog->GetTexture()), Vec4(0, 0, 4096, 2048));
    // The player at map (0.5, 0.5): a 16-pixel icon, half the base size.
    EXPECT_EQ(RectOf(map, sprites[0]->texture.get()), Vec4(2560 - 8, 768 - 8, 16, 16));
}

TEST_F(MapRenderTest, TheMapRedrawsFiveTimesASecondWhileShown) {
    settings.fog = false;
    BuildLevel();
    MapRenderer* renderer = Renderers();
    Frames(1);
    renderer->InitAndRender();
    backend->Reset();
    Frames(60);
    const std::vector<Texture*> drawn = DrawnInto(renderer->GetTexture());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), picture), 5);
}

}  // namespace

// Map icons on their own: made and removed by id, their heading on a turned map, the
// cached position of static objects, and the text the viewer shows for them.
#include "map/MapTestWorld.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

// Makes map icons in a built level, through the manager or the fixture's helper, and checks their
// registration, heading, map position and text. BuildLevel has to come first in each test, because
// the icons are placed against that level's zone. Several checks depend on a frame having run: a
// deleted icon is gone, and a static one has fixed its position, only after it.
class MapIconTest : public map_test::MapWorldTest {};

TEST_F(MapIconTest, IconsAreMadeUnderTheirIdAndRemovedByIt) {
    BuildLevel();
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(Vec3(5.0f, 0.0f, 5.0f));
    MapIcon* at_pos =
        manager->AddIcon("well", Sprite("well"), Vec3(10.0f, 0.0f, -10.0f), MapIconType::Important);
    MapIcon* on_crate = manager->AddIcon("crate", Sprite("crate"), crate->transform(), MapIconType::Player);
    EXPECT_EQ(at_pos->gameObject()->name(), "MapIcon-well");
    EXPECT_EQ(at_pos->GetWorldPos(), Vec3(10.0f, 0.0f, -10.0f));
    // An icon given a transform becomes its child, which is how it follows the crate's position.
    EXPECT_EQ(on_crate->transform()->parent(), crate->transform());
    EXPECT_EQ(on_crate->GetWorldPos(), Vec3(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(MapIcon::GetPlayer(), on_crate) << "a player icon made by code is the player's";
    EXPECT_EQ(MapIcon::Get("well"), at_pos);
    EXPECT_EQ(MapIcon::GetAll().size(), 2u);
    manager->DeleteIcon("well");
    Frames(1);
    EXPECT_EQ(MapIcon::Get("well"), nullptr);
    EXPECT_EQ(MapIcon::GetAll().size(), 1u);
}

TEST_F(MapIconTest, HeadingsAreTakenAgainstTheMapsOwnTurn) {
    BuildLevel();
    MapLevelSettings::Get()->zone->transform()->SetEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
    MapIcon* icon = Icon("player", MapIconType::Player, Vec3(0.0f));
    // The map itself is turned by 30 degrees, so a world heading of 120 reads as 90 on it.
    icon->transform()->SetEulerAngles(Vec3(0.0f, 120.0f, 0.0f));
    EXPECT_NEAR(icon->GetRotation(), 90.0f, 1e-3f);
}

TEST_F(MapIconTest, StaticObjectsKeepThePositionTakenOnTheirFirstFrame) {
    BuildLevel();
    MapIcon* moving = Icon("cart", MapIconType::Default, Vec3(25.0f, 0.0f, 0.0f));
    MapIcon* fixed = Icon("bed", MapIconType::Default, Vec3(25.0f, 0.0f, 0.0f));
    // Set before the first frame, in which a static icon takes its position.
    fixed->gameObject()->SetStatic(true);
    Frames(1);
    // Both move from x 25 to -25, or 0.5 to -0.5 on the map; the static one answers with the old
    // value until RefreshAll.
    for (MapIcon* icon : {moving, fixed}) icon->transform()->SetPosition(Vec3(-25.0f, 0.0f, 0.0f));
    EXPECT_EQ(moving->GetMapPos(), Vec2(-0.5f, 0.0f));
    EXPECT_EQ(fixed->GetMapPos(), Vec2(0.5f, 0.0f));
    MapIcon::RefreshAll();
    EXPECT_EQ(fixed->GetMapPos(), Vec2(-0.5f, 0.0f));
}

TEST_F(MapIconTest, TheTitleAndDescriptionAreJoinedOnlyWhenBothAreThere) {
    BuildLevel();
    MapIcon* icon = Icon("well", MapIconType::Default, Vec3(0.0f));
    // A description of two spaces counts as blank: the colon is left out, but the spaces are still
    // appended.
    const struct {
        const char *title, *desc, *shown;
        bool has;
    } cases[] = {{"Well", "Deep and dark", "Well: Deep and dark", true},
                 {"Well", "", "Well", true},
                 {"", "Deep", "Deep", true},
                 {"Well", "  ", "Well  ", true},
                 {"", "", "", false}};
    for (const auto& c : cases) {
        icon->title = c.title;
        icon->desc = c.desc;
        EXPECT_EQ(icon->GetTitleDesc(), c.shown) << '"' << c.title << "\" \"" << c.desc << '"';
        EXPECT_EQ(icon->HasDescription(), c.has);
    }
    icon->gameObject()->SetActive(false);
    EXPECT_FALSE(icon->IsIconVisible());
}

}  // namespace

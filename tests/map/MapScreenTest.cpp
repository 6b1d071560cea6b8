// The map manager and the map screen: the HUD button and the map key toggle it once
// per press, its opening and closing reach onOpenMap and onCloseMap, and the save and
// delete operations work on the current record.
#include "map/MapControls.h"
#include "map/MapTestWorld.h"
#include "map/MapUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnScreenKeyboard.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace platform;

namespace {

class MapScreenTest : public map_test::MapWorldTest {
protected:
    // The screen (shown and hidden at once) and the HUD's map button, then the level.
    void BuildScreen(bool with_controls) {
        GameObject* screen_object = Inactive("MapScreen");
        screen = screen_object->AddComponent<MapUI>();
        screen->display_speed = 0.0f;
        if (with_controls) GameObject::Create("Controls")->AddComponent<MapControls>();
        button = GameObject::Create("MapButton")->AddComponent<Button>();
        screen_object->SetActive(true);
        BuildLevel();
        manager->btnMap = button;
        manager->onOpenMap.AddListener([this] { ++opened; });
        manager->onCloseMap.AddListener([this] { ++closed; });
        Frames(1);
    }
    void Press(KeyCode key) {
        engine->input().SetKey(key, true);
        Frames(1);
        engine->input().SetKey(key, false);
        Frames(3);
    }

    MapUI* screen = nullptr;
    Button* button = nullptr;
    int opened = 0, closed = 0;
};

TEST_F(MapScreenTest, TheHudButtonTogglesTheMapScreen) {
    BuildScreen(false);
    button->onClick.Invoke();
    EXPECT_TRUE(screen->IsVisible());
    button->onClick.Invoke();
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(MapScreenTest, EachPressOfTheMapKeyTogglesOnce) {
    for (const bool with_controls : {false, true}) {
        SCOPED_TRACE(with_controls ? "with map controls" : "without map controls");
        log.Clear();
        BuildScreen(with_controls);
        Press(KeyCode::M);
        EXPECT_TRUE(screen->IsVisible());
        Press(KeyCode::M);
        EXPECT_FALSE(screen->IsVisible());
        EXPECT_EQ(log.Count("Ojo esto"), with_controls ? 2 : 0);
        for (GameObject* object : {screen->gameObject(), manager->gameObject(), button->gameObject()})
            Destroy(object);
        if (MapControls* controls = MapControls::Get()) Destroy(controls->gameObject());
        Frames(1);
    }
}

// An "m" typed into a code on the on-screen keyboard is a letter, not the map key.
TEST_F(MapScreenTest, TheMapKeyDoesNotOpenTheMapWhileACodeIsTyped) {
    BuildScreen(true);
    OnScreenKeyboard::Open("");
    Press(KeyCode::M);
    EXPECT_FALSE(screen->IsVisible());
    OnScreenKeyboard::Get().Cancel();
    Frames(1);
    Press(KeyCode::M);
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(MapScreenTest, SavingWritesTheCurrentRecordAndDeletingStartsAFreshOne) {
    BuildScreen(false);
    manager->RevealAt(Vec3(0.0f), 10.0f);
    manager->SavePorSi();
    EXPECT_TRUE(log.Contains("Boton presion"));
    const std::string file = home.str() + "/data/player.map";
    EXPECT_TRUE(std::filesystem::exists(file));
    manager->DeleteData();
    EXPECT_TRUE(log.Contains("Delete jodido"));
    EXPECT_FALSE(std::filesystem::exists(file));
    Frames(1);
    EXPECT_EQ(RevealedPoints(), 0u) << "the fresh record has no fog cleared";
}

TEST_F(MapScreenTest, OpenAndCloseShowAndHideTheScreen) {
    BuildScreen(false);
    manager->OpenMap();
    EXPECT_TRUE(screen->IsVisible());
    manager->OpenMap();
    manager->CloseMap();
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
}

}  // namespace

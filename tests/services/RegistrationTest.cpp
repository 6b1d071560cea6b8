// The guide path, its marker, the hint page, its rows, the coin, the daily reward
// and its date client, the return notification, the rating, the community, the
// extra options page, the bindings page and the cursor capture are known to the
// registry: a scene names each component, with the fields scene files set, in
// declaration order, and the operations content calls by name; the hint record is
// an asset type with its fields.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "support/RegistrationRows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using velmoor_test::FieldNames;
using velmoor_test::SceneOfEachType;
using velmoor_test::TypeRow;

namespace {

class ServicesRegistrationTest : public velmoor_test::EngineTest {};

TEST_F(ServicesRegistrationTest, ASceneNamesEachClassAndTheRegistryKnowsItsFieldsAndOperations) {
    const std::vector<TypeRow> rows{
        {"CollectableSpawner",
         {"Destino", "Player", "Path", "PathHeightOffset", "SpawnHeightOffset", "ActiveInstance",
          "myDestiny"},
         {"SpawnNewObject", "DrawPath"}},
        {"Collectable", {"Spawner"}, {}},
        {"itemMenu", {"item", "desciTem", "descRadar", "miIcon"}, {"MuestraCosas"}},
        {"GestorItem",
         {"listado", "tratoQuest"},
         {"Limpiando", "Desbloquea", "PonPista", "DevuelveTexto", "SetNoDisponible", "PonRadar",
          "QuitaMenu"}},
        {"MoveMoneda", {"from", "to", "tra"}, {"Next", "RestPose"}},
        {"TimeManager", {"_url", "flymode"}, {}},
        {"RewardColeccion",
         {"btnReward", "timeLabel", "checks", "ticket", "hours", "minutes", "seconds", "newNotify"},
         {"SumaDia", "AddTime", "rewardClicked"}},
        {"AppNotificationManager",
         {"smallIconName", "largeIconName", "notificationScheduledText", "noticeText", "noticeSeconds"},
         {"ScheduleNotificationForUnactivity"}},
        {"RateCode", {}, {"Rateanos"}},
        {"KTGestor", {"tp_id"}, {"Welcome"}},
        {"ExtraSettings",
         {"fieldOfView", "headBob", "cameraShake", "screenDistortion", "fieldOfViewValue", "headBobValue",
          "cameraShakeValue", "screenDistortionValue", "mouseLook", "invertLook"},
         {"SetFieldOfView", "SetHeadBob", "SetCameraShake", "SetScreenDistortion", "SetMouseLook",
          "SetInvertLook"}},
        {"BindingsMenu", {"rowTemplate", "rowSpacing", "prompt"}, {"CancelRebind", "ResetToDefaults"}},
        {"CursorCapture", {}, {"SetMouseLook"}},
    };
    UseTempContent();
    content->Write("scenes/S.json", SceneOfEachType(rows));
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    Frames(1);

    velmoor_test::ExpectRegisteredAsRows(rows);

    const TypeInfo* record = TypeRegistry::Instance().Find("itemPuzzle");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(FieldNames(*record), (std::vector<std::string>{"unlocked", "unlocRadar", "itemNoDisp", "qPista",
                                                             "txtPista", "miIcon"}));
}

}  // namespace

// The ladder, the climb, the menu camera's glide and the camera shake are known to
// the registry: a scene names each one, and each type has the fields scene files
// set, in the order the classes declare them, and the operations content calls by name.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "support/RegistrationRows.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using velmoor_test::SceneOfEachType;
using velmoor_test::TypeRow;

namespace {

class RegistrationTest : public velmoor_test::EngineTest {};

TEST_F(RegistrationTest, ASceneNamesEachCameraMoveAndTheRegistryKnowsItsFieldsAndOperations) {
    const std::vector<TypeRow> rows = {
        {"ActivaEscalera", {"posIni", "posEnd", "escala", "animSalto"}, {"SubeEscala"}},
        {"AnimaSalto",
         {"mCam", "mAnim", "animando", "inPosicion", "TransformDestino", "Tiempo", "Velocidad", "numescalera",
          "elapsedTime", "waitTime"},
         {"EndAnima"}},
        {"LerpCamera", {"posMascaras", "posSettings", "posPartida", "miTrans", "tiempo"}, {"SoyLerHacia"}},
        {"CameraShake", {"originalPos", "timeAtCurrentFrame", "timeAtLastFrame", "fakeDelta"}, {}},
    };
    UseTempContent();
    content->Write("scenes/S.json", SceneOfEachType(rows));
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    Frames(1);

    velmoor_test::ExpectRegisteredAsRows(rows);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace

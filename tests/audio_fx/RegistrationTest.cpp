// The portals, the splash screen and the small effects are known to the registry:
// a scene names each one, with the fields scene files set, in declaration order,
// and the operations content calls by name.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "support/RegistrationRows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using velmoor_test::SceneOfEachType;
using velmoor_test::TypeRow;

namespace {

class AudioFxRegistrationTest : public velmoor_test::EngineTest {};

TEST_F(AudioFxRegistrationTest, ASceneNamesEachClassAndTheRegistryKnowsItsFieldsAndOperations) {
    const std::vector<TypeRow> rows{
        {"PortalTextureSetup", {"cameraA", "cameraB", "cameraMatA", "cameraMatB"}, {}},
        {"PortalCamera", {"playerCamera", "portal", "otherPortal"}, {}},
        {"PortalTeleporter", {"player", "reciever", "playerIsOverlapping"}, {}},
        {"VideoSplashScreen", {"vp", "onSplashEnded"}, {"Play", "OnEndSplash"}},
        {"DisableBeam", {"luces", "polvos"}, {"EstadoCosas"}},
        {"VisibleMesh", {"trajes", "ojos"}, {"Quitalos", "Activalos"}},
        {"Rotation",
         {"xForceDirection", "yForceDirection", "zForceDirection", "speedMultiplier", "worldPivote"},
         {}},
        {"PosicionRandom", {"llave8", "posLlave8"}, {}},
        {"Frames", {"misFPS", "updateInterval", "accum", "frames", "timeleft"}, {}},
        {"Capturas", {"frameRate"}, {}},
        {"FlashControl", {}, {"UsaLinterna"}},
    };
    UseTempContent();
    content->Write("scenes/S.json", SceneOfEachType(rows));
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");

    velmoor_test::ExpectRegisteredAsRows(rows);
}

}  // namespace

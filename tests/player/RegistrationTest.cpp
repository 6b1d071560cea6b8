// The ladder, the climb, the menu camera's glide and the camera shake are known to
// the registry: a scene names each one, and each type has the fields scene files
// set, in the order the classes declare them, and the operations content calls by name.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct TypeRow {
    const char* type;
    std::vector<std::string> fields;      // its own, in declaration order
    std::vector<std::string> operations;  // its own, in registration order
};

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
    Json objects = Json::array();
    for (const TypeRow& row : rows)
        objects.push_back({{"name", row.type}, {"components", Json::array({{{"type", row.type}}})}});
    content->Write("scenes/S.json", Json{{"name", "S"}, {"objects", objects}}.dump());
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    Frames(1);

    for (const TypeRow& row : rows) {
        SCOPED_TRACE(row.type);
        const GameObject* object = GameObject::Find(row.type);
        ASSERT_NE(object, nullptr);
        const Component* component = object->GetComponent(row.type);
        ASSERT_NE(component, nullptr);
        const TypeInfo* type = component->type();
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->base(), nullptr);
        EXPECT_EQ(type->base()->name, "Behaviour");
        std::vector<std::string> fields, operations;
        for (const FieldInfo& f : type->fields) fields.push_back(f.name);
        for (const OperationInfo& o : type->operations) operations.push_back(o.name);
        EXPECT_EQ(fields, row.fields);
        EXPECT_EQ(operations, row.operations);
    }
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace

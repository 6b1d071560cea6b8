// The guide path, its marker, the hint page, its rows and the coin are known to the
// registry: a scene names each component, with the fields scene files set, in
// declaration order, and the operations content calls by name; the hint record is
// an asset type with its fields.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct TypeRow {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> operations;
};

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo& f : type.fields) names.push_back(f.name);
    return names;
}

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
        EXPECT_EQ(type->name, row.type);
        ASSERT_NE(type->base(), nullptr);
        EXPECT_EQ(type->base()->name, "Behaviour");
        std::vector<std::string> operations;
        for (const OperationInfo& o : type->operations) operations.push_back(o.name);
        EXPECT_EQ(FieldNames(*type), row.fields);
        EXPECT_EQ(operations, row.operations);
    }

    const TypeInfo* record = TypeRegistry::Instance().Find("itemPuzzle");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(FieldNames(*record), (std::vector<std::string>{"unlocked", "unlocRadar", "itemNoDisp", "qPista",
                                                             "txtPista", "miIcon"}));
}

}  // namespace

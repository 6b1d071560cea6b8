// The tile board and its tiles are known to the registry: a scene names each one,
// with the fields scene files set, in declaration order, and the operations content
// calls by name.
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

class PuzzleRegistrationTest : public velmoor_test::EngineTest {};

TEST_F(PuzzleRegistrationTest, ASceneNamesEachClassAndTheRegistryKnowsItsFieldsAndOperations) {
    const std::vector<TypeRow> rows{
        {"Puzzle",
         {"doorFinal", "blocksPerLine", "shuffleLength", "defaultMoveDuration", "shuffleMoveDuration",
          "state", "matFond", "matFichas", "mblocks", "blocks", "emptyBlock", "blockIsMoving",
          "shuffleMovesRemaining", "prevShuffleOffset", "facil"},
         {"Mezclandolo", "PlayerMoveBlockInput", "OnBlockFinishedMoving"}},
        {"Block", {"coord", "startingCoord", "miPuzz"}, {"DaleClick"}},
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
        std::vector<std::string> fields, operations;
        for (const FieldInfo& f : type->fields) fields.push_back(f.name);
        for (const OperationInfo& o : type->operations) operations.push_back(o.name);
        EXPECT_EQ(fields, row.fields);
        EXPECT_EQ(operations, row.operations);
    }
}

}  // namespace

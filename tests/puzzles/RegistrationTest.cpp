// The tile board and its tiles are known to the registry: a scene names each one,
// with the fields scene files set, in declaration order, and the operations content
// calls by name.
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
    content->Write("scenes/S.json", SceneOfEachType(rows));
    ASSERT_EQ(SceneManager::LoadSceneNow("S"), "");
    Frames(1);

    velmoor_test::ExpectRegisteredAsRows(rows);
}

}  // namespace

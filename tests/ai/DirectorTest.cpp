// The enemy director: which entity each level gets, re-arming on a continue, and
// taking the entity away.
#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "game_flow/LoadLevelScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;

namespace {

// Checks which entity ActivaEstados spawns for a given level number and random draw, and what
// later calls do to it. The fixture writes three small entity templates into temporary content and
// builds a level loader and a director with a two-point route; a test then sets nivel, seeds the
// random generator and calls ActivaEstados. Results are read back from the director's clone and
// controller fields and from the captured log. The order matters: level and seed have to be set
// before the call, since the level and the draw decide what is spawned.
class DirectorTest : public velmoor_test::EngineTest {
protected:
    DirectorTest() {
        UseTempContent();
        for (const char* kind : {"Faceling", "Smiler", "PartyGoer"})
            content->Write(
                std::string("templates/") + kind + ".json",
                std::string(R"({"name": ")") + kind +
                    R"(", "components": [{"type": "NavMeshAgent"}, {"type": "StateController"}]})");
        loader = GameObject::Create("Loader")->AddComponent<LoadLevelScript>();
        director = GameObject::Create("Director")->AddComponent<GestorIA>();
        director->transform()->SetPosition({3, 0, 4});
        // Drops are on for the whole fixture; the test of a level without drops has to switch this
        // off itself.
        director->DropEntity = true;
        for (int i = 0; i < 2; ++i)
            director->wayPointList.push_back(GameObject::Create("Route")->transform());
    }
    // A seed whose first draw of 0..9 is (or is not) the main area's 6.
    static uint32_t SeedDrawing6(bool six) {
        // Tries seeds from 1 upwards; the loop has no bound and ends only by returning. About one
        // seed in ten draws the 6, so either request is met after a few tries.
        for (uint32_t seed = 1;; ++seed) {
            Random::InitState(seed);
            if ((Random::Range(0, 10) == 6) == six) {
                // Testing the seed used up its first draw, so the generator is seeded again: the
                // next Range(0, 10) then repeats the value just checked. Without this the director
                // would get the second draw.
                Random::InitState(seed);
                return seed;
            }
        }
    }
    // An empty reference gives "", the same value the table uses for no entity, so one comparison
    // covers both cases.
    static std::string NameOf(const Ref<GameObject>& o) { return o ? o->name() : ""; }

    LoadLevelScript* loader = nullptr;
    GestorIA* director = nullptr;
};

struct SpawnRow {
    const char* name;
    int nivel;
    bool drawsSix;
    const char* first;   // "" for none
    const char* second;  // ""
    const char* said;    // the director's line naming what it spawned ("" for none)
};

class SpawnTable : public DirectorTest, public ::testing::WithParamInterface<SpawnRow> {};

TEST_P(SpawnTable, EachLevelGetsItsEntity) {
    const SpawnRow& row = GetParam();
    loader->nivel = row.nivel;
    SeedDrawing6(row.drawsSix);
    director->ActivaEstados();

    EXPECT_TRUE(log.Contains("Nivel" + std::to_string(row.nivel)));
    EXPECT_EQ(NameOf(director->clone), row.first);
    EXPECT_EQ(NameOf(director->clone2), row.second);
    // A non-empty first name means something was spawned, so dropped is expected true for all rows
    // but FirstLevel.
    EXPECT_EQ(director->dropped, *row.first != '\0');
    if (*row.said) {
        EXPECT_TRUE(log.Contains(row.said));
    }
    // The Smiler's line is expected when it is the first entity or when there is a second one.
    // MainAreaOneTimeInTen names "Tenbemos faceling" in said, yet its second entity makes this
    // true as well; plain MainArea has neither and expects false.
    EXPECT_EQ(log.Contains("Tenbemos Smiler"), std::string(row.first) == "Smiler" || *row.second);
    // With nothing spawned there is no controller to look at, and the checks below would
    // dereference null.
    if (!director->clone) return;
    EXPECT_EQ(director->Controllers.get(), director->clone->GetComponent<StateController>());
    EXPECT_EQ(director->Controllers->WayPointBase, director->wayPointList);
    EXPECT_EQ(director->clone->transform()->position(), Vec3(3, 0, 4)) << "spawned where the director stands";
    if (director->clone2) {
        EXPECT_EQ(director->Controllers2->WayPointBase, director->wayPointList);
    }
}

// The two level 0 rows differ only in the forced draw: any value but 6 gives the Faceling alone, a
// 6 adds the Smiler as clone2.
INSTANTIATE_TEST_SUITE_P(
    Levels, SpawnTable,
    ::testing::Values(SpawnRow{"MainArea", 0, false, "Faceling", "", "Tenbemos faceling"},
                      SpawnRow{"MainAreaOneTimeInTen", 0, true, "Faceling", "Smiler", "Tenbemos faceling"},
                      SpawnRow{"SecondLevel", 37, false, "Smiler", "", "Tenbemos Smiler"},
                      SpawnRow{"WindowLevel", 188, false, "Faceling", "", "Tenbemos Faceling"},
                      SpawnRow{"FunLevel", 277, false, "PartyGoer", "", "Tenbemos PartyGoer"},
                      SpawnRow{"FirstLevel", 1, false, "", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DirectorTest, ALevelWithoutDropsSpawnsNothingUnlessTesting) {
    director->DropEntity = false;
    director->ActivaEstados();
    EXPECT_FALSE(director->dropped);
    EXPECT_EQ(GameObject::Find("Faceling"), nullptr);

    // Test mode spawns a copy of the object it names, whatever the level.
    GameObject* chosen = GameObject::Create("Chosen");
    // The copy is expected to carry a StateController too, because Controllers is compared with
    // the one found on it.
    chosen->AddComponent<StateController>();
    chosen->SetActive(false);
    director->testing = true;
    director->clone = chosen;
    director->ActivaEstados();
    // The clone field is both input and output here: it names the object to copy and afterwards
    // holds the copy. The local pointer keeps the original for comparison, and the copy must be
    // active although the original is not.
    ASSERT_NE(director->clone.get(), chosen);
    EXPECT_TRUE(director->clone->activeSelf());
    EXPECT_EQ(director->Controllers.get(), director->clone->GetComponent<StateController>());
    EXPECT_TRUE(director->dropped);
}

// A continue re-arms the entities already spawned; it never spawns more.
TEST_F(DirectorTest, AContinueReArmsTheSameEntities) {
    loader->nivel = 0;
    // Forces the 6 so that both clone and clone2 exist and both can be checked for being kept.
    SeedDrawing6(true);
    director->ActivaEstados();
    GameObject* faceling = director->clone.get();
    GameObject* smiler = director->clone2.get();
    // Emptied so that a route found after the next call can only have been handed out by that
    // call.
    director->Controllers->WayPointBase.clear();

    director->ActivaEstados();  // before the game counts as started: the route is given again
    EXPECT_TRUE(log.Contains("There is a dropped"));
    EXPECT_EQ(director->Controllers->WayPointBase, director->wayPointList);

    loader->gameStarted = true;
    director->ActivaEstados();
    EXPECT_TRUE(log.Contains("Ya tiene que haber droppedTrue"));
    EXPECT_EQ(director->clone.get(), faceling);
    EXPECT_EQ(director->clone2.get(), smiler);
    // Three calls to ActivaEstados have been made by now, but the spawn line must have been logged
    // by the first alone.
    EXPECT_EQ(log.Count("Tenbemos faceling"), 1);
}

TEST_F(DirectorTest, RemovingTheEntityDeactivatesItAndNothingSpawnedIsNothingToRemove) {
    director->RemoveSmiler();
    EXPECT_FALSE(director->dropped);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    loader->nivel = 37;
    director->ActivaEstados();
    // Held in a local because the object is examined after its removal: it is deactivated, not
    // destroyed.
    GameObject* smiler = director->clone.get();
    ASSERT_NE(smiler, nullptr);
    // Set by hand to the agent on the spawned body, the same component the last check expects to
    // be disabled.
    director->Controllers->agent = smiler->GetComponent<NavMeshAgent>();
    director->RemoveSmiler();
    EXPECT_FALSE(smiler->activeSelf());
    EXPECT_FALSE(smiler->GetComponent<NavMeshAgent>()->enabled());
}

TEST_F(DirectorTest, OneDirectorPerSceneAllowsHidingFromItsFirstFrame) {
    GameObject* second = GameObject::Create("SecondDirector");
    second->AddComponent<GestorIA>();
    // The duplicate is gone after one frame, and the director made first stays the instance.
    Frames(1);
    EXPECT_EQ(GameObject::Find("SecondDirector"), nullptr);
    EXPECT_EQ(GestorIA::Instance(), director);
    EXPECT_TRUE(director->mePuedoEsconde);
    Destroy(director->gameObject());
    // Destruction is given a frame to take effect before Instance() is expected to be null;
    // director must not be used after this.
    Frames(1);
    EXPECT_EQ(GestorIA::Instance(), nullptr);
}

}  // namespace

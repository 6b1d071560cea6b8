// The ways a run ends, played by the program itself from input scripts: the good
// ending by the first level's way out of Velmoor, and the bad ending of each kind of
// death in the first level, given up on the continue window (an entity, after a
// continue that plays on from the start point; madness; the store's live leak). Which text each ending card
// shows is GameGestor's own test; here the log tells that each road gets there.
#include "PlayedRun.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using velmoor_test::InOrder;

namespace {

const auto kAnyError = testing::Contains(testing::HasSubstr("[error]"));

TEST(Endings, TheWayOutOfVelmoorPlaysTheGoodEndingThenTheEndingScenesPagesAndItsCard) {
    velmoor_test::TempDir home;
    const velmoor_test::PlayedRun run = velmoor_test::Play(home, "GoodEnding.input", 140);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(InOrder(run.log, {
                                     "SceneManager:: loaded 'Nivel1'",
                                     // the way out at the back of the store
                                     "Finla bueno",
                                     "casa LoadingNivel0",
                                     // the main area opens on the good-ending cinematic
                                     "Hemoos llegado al final back",
                                     "SceneManager:: loaded 'Nivel0'",
                                     // then the ending scene, its pages one by one
                                     "Paso level 0 estamos",
                                     "SceneManager:: loaded 'NivelFinal'",
                                     "Empezamos en paso 1",
                                     "Empezamos en paso 2",
                                     "Empezamos en paso 3",
                                     "Empezamos en paso 4",
                                     "Empezamos en paso 5",
                                     // the last page's button: the ending card, then the menu
                                     "GameOver",
                                     "Cargamos menu",
                                     "SceneManager:: loaded 'Nivel0'",
                                 }));
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "fin vd, llama a  party"), 1)
        << "after the first intro, the good ending is no return to play in the main area";
    EXPECT_THAT(run.log, testing::Not(kAnyError));
}

TEST(Endings, AnEntitysKillContinuesFromTheStartPointAndGivenUpEndsInItsEnding) {
    velmoor_test::TempDir home;
    const velmoor_test::PlayedRun run = velmoor_test::Play(home, "EntityDeath.input", 102);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(InOrder(run.log, {
                                     "SceneManager:: loaded 'Nivel1'",
                                     // the Faceling's kill and the continue offer
                                     "paso 3 JC Faceling",
                                     "Ofrece revive",
                                     // "Continue": the reward is granted, play restarts
                                     "Si que continua",
                                     "Video por continuar",
                                     // from the start point, the walk to the boiler room's
                                     // other door meets the Faceling again
                                     "paso 3 JC Faceling",
                                     "Ofrece revive",
                                     // "Give up": the ending card, then its main menu
                                     "GameOver",
                                     "Cargamos menu",
                                     "SceneManager:: loaded 'Nivel0'",
                                 }));
    EXPECT_THAT(run.log, testing::Not(kAnyError));
}

TEST(Endings, MadnessKillsAPlayerWithoutMilkAndGivenUpEndsInItsEnding) {
    velmoor_test::TempDir home;
    const velmoor_test::PlayedRun run = velmoor_test::Play(home, "MadnessDeath.input", 152);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(InOrder(run.log, {
                                     "SceneManager:: loaded 'Nivel1'",
                                     "Activa madnmess",
                                     "Empieza locura madnmess",
                                     "Muriendo",
                                     "Ofrece revive",
                                     "GameOver",
                                     "Cargamos menu",
                                     "SceneManager:: loaded 'Nivel0'",
                                 }));
    EXPECT_THAT(run.log, testing::Not(testing::Contains(testing::HasSubstr(" JC")))) << "no entity took part";
    EXPECT_THAT(run.log, testing::Not(kAnyError));
}

TEST(Endings, TheLiveLeakKillsAndGivenUpEndsInTheExplorersEnding) {
    velmoor_test::TempDir home;
    const velmoor_test::PlayedRun run = velmoor_test::Play(home, "TrapDeath.input", 74);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(InOrder(run.log, {
                                     "SceneManager:: loaded 'Nivel1'",
                                     // the death trigger counts a death and offers the continue
                                     "vidas1",
                                     "Ofrece revive",
                                     "GameOver",
                                     "Cargamos menu",
                                     "SceneManager:: loaded 'Nivel0'",
                                 }));
    EXPECT_THAT(run.log, testing::Not(testing::Contains(testing::HasSubstr(" JC")))) << "no entity took part";
    EXPECT_THAT(run.log, testing::Not(kAnyError));
}

}  // namespace

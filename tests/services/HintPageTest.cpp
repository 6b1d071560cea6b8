// The hint page with three rows through the frame loop, in English: what a locked,
// unlocked and unavailable row shows, the buttons' operations and their log lines,
// and the coin that flies off a panel.
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/GestorItem.h"
#include "services/MoveMoneda.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using namespace platform;
using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

namespace {

// Valid row indices run from 0 to 2, so kRows itself is the first index past the list; the buttons
// test passes it as the request that has no row.
constexpr int kRows = 3;
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Each test gets a new page with its own rows and records, wired by hand as a scene would do it.
// The rows start inactive, so a test decides when a row is first shown and can change its record
// before or after that moment.
class HintPageTest : public velmoor_test::EngineTest {
protected:
    HintPageTest() {
        Localization::SetLanguage("en");
        GameObject* pageObject = GameObject::Create("HintPage");
        page = pageObject->AddComponent<GestorItem>();
        for (int i = 0; i < kRows; ++i) {
            const std::string n = std::to_string(i);
            // The database takes over the record and hands back a pointer to it. The downcast
            // holds because the object passed in is made as an itemPuzzle in the same statement.
            auto* record = static_cast<itemPuzzle*>(
                AssetDatabase::Add("test/hints/Hint" + n, std::make_unique<itemPuzzle>()));
            record->txtPista = "hintMadness";
            GameObject* rowObject = GameObject::Create("Row" + n, pageObject->transform());
            rowObject->SetActive(false);  // shown by the menu later
            // The component joins an object that is already inactive, so its record, texts and
            // icon are all set before Show first activates it.
            itemMenu* row = rowObject->AddComponent<itemMenu>();
            row->item = record;
            row->desciTem = GameObject::Create("Text" + n, rowObject->transform())->AddComponent<Text>();
            row->descRadar = GameObject::Create("Radar" + n, rowObject->transform())->AddComponent<Text>();
            row->miIcon = GameObject::Create("Icon" + n, rowObject->transform())->AddComponent<Image>();
            // Rows are appended in order, so index i means the same row in listado, in Row(i) and
            // in the page's operations.
            page->listado.push_back(row);
        }
        Frames(1);
    }
    itemMenu* Row(int i) const { return page->listado[i].get(); }
    itemPuzzle* Record(int i) const { return Row(i)->item.get(); }
    // Activating the row is what makes it draw its record. A row already on must be switched off
    // first, or this call brings no new showing.
    void Show(int i) {
        Row(i)->gameObject()->SetActive(true);
        Frames(1);
    }
    void ExpectRow(int i, const std::string& hint, const std::string& distance, const Color& icon) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(Row(i)->desciTem->text, hint);
        EXPECT_EQ(Row(i)->descRadar->text, distance);
        EXPECT_EQ(Row(i)->miIcon->color, icon);
    }

    GestorItem* page = nullptr;
};

TEST_F(HintPageTest, ALockedRowShowsQuestionMarksUntilItsTextIsGivenBack) {
    Show(0);
    ExpectRow(0, "???????????", "Distance unknown", kGrey);

    // No frame runs between this call and the checks, so the record and the visible row must both
    // change inside the call, unlike with Desbloquea.
    page->DevuelveTexto(0);
    EXPECT_THAT(log.Messages(LogLevel::Log), Contains("devuelve pista"));
    EXPECT_TRUE(Record(0)->unlocked);
    ExpectRow(0, "Drink milk to keep your mind clear.", "Distance: ", Color::white());
}

TEST_F(HintPageTest, AnUnlockShowsOnlyTheNextTimeTheRowIsShown) {
    Show(1);
    page->Desbloquea(1);
    EXPECT_TRUE(Record(1)->unlocked);
    EXPECT_TRUE(Record(1)->unlocRadar);
    ExpectRow(1, "???????????", "Distance unknown", kGrey);

    // The unlock reached only the record; hiding and showing the row makes it read the flags
    // again.
    Row(1)->gameObject()->SetActive(false);
    Show(1);
    ExpectRow(1, "Drink milk to keep your mind clear.", "Distance: ", Color::white());
}

TEST_F(HintPageTest, AnUnavailableRowShowsItsTextWithoutADistanceAndRefusesRequests) {
    // This first showing turns the icon grey. Without it, the grey expected at the end would not
    // tell that an unavailable row leaves the colour alone.
    Show(2);  // grey while locked
    page->SetNoDisponible(2);
    Row(2)->gameObject()->SetActive(false);
    Show(2);
    ExpectRow(2, "Drink milk to keep your mind clear.", "Distance unknown", kGrey);  // colour kept

    page->PonPista(2);
    page->PonRadar(2);
    EXPECT_EQ(page->tratoQuest, 0);
    EXPECT_THAT(log.Messages(LogLevel::Log), Not(Contains("pidiendo pista")));
    // The substring also matches "No radar datos", so neither the granted nor the refused radar
    // line may appear.
    EXPECT_THAT(log.Messages(LogLevel::Log), Not(Contains(::testing::HasSubstr("radar datos"))));
}

TEST_F(HintPageTest, TheButtonsAskForHintsAndTheRadarAndClearingResetsEveryRecord) {
    page->PonPista(1);
    EXPECT_EQ(page->tratoQuest, 1);
    EXPECT_THAT(log.Messages(LogLevel::Log), Contains("pidiendo pista"));
    page->PonRadar(1);
    page->Desbloquea(1);
    page->PonRadar(1);
    // The first PonRadar finds the radar locked and logs the "No" line, the second comes after
    // Desbloquea and logs the other. The matcher ignores order.
    EXPECT_THAT(log.Messages(LogLevel::Log), IsSupersetOf({"No radar datos", "radar datos"}));
    page->QuitaMenu();
    EXPECT_THAT(log.Messages(LogLevel::Log), Contains("actualizando datos"));

    // Row 1 is unlocked with its radar and row 0 is now unavailable, so each of the three flags is
    // set somewhere before Limpiando has to clear it.
    page->SetNoDisponible(0);
    page->Limpiando();
    for (int i = 0; i < kRows; ++i) {
        EXPECT_FALSE(Record(i)->unlocked) << i;
        EXPECT_FALSE(Record(i)->unlocRadar) << i;
        EXPECT_FALSE(Record(i)->itemNoDisp) << i;
    }

    page->PonPista(kRows);  // a button wired past the last row
    // Still 1 from PonPista(1): the rejected index is not stored.
    EXPECT_EQ(page->tratoQuest, 1);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                Contains(::testing::HasSubstr(
                    "GestorItem:: PonPista(3) on 'HintPage' has no row with a hint there")));
}

TEST_F(HintPageTest, TheCoinCoversHalfTheWayInAFifthOfASecondThenJumpsToTheEnd) {
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetLocalPosition({10, 20, 0});
    MoveMoneda* move = coin->AddComponent<MoveMoneda>();
    move->tra = coin->transform();
    // Awake is called again by hand now that tra is set and the coin stands at (10, 20, 0), the
    // pose RestPose must return to.
    move->Awake();  // it was made with the element already in place
    const Vec3 end{1210, 920, 0};
    Frames(1, 0.01);  // the frame Next is called on lasts 0.01 s too

    move->Next();
    // The first step is taken inside Next: 0.01 s moves t by 0.025, so x is 10 + 30 = 40 before
    // another frame runs.
    EXPECT_NEAR(coin->transform()->localPosition().x, 10 + 1200 * 2.5f / 100, 1e-3f);
    // Eighteen more steps of 0.025 bring t from 0.025 to 0.475, so x is 10 + 570 = 580, just short
    // of halfway.
    Frames(18, 0.01);  // t = 0.475
    EXPECT_NEAR(coin->transform()->localPosition().x, 10 + 1200 * 0.475f, 0.01f);
    EXPECT_EQ(move->to, end);
    Frames(2, 0.01);  // t passes 0.5, then the jump
    EXPECT_EQ(coin->transform()->localPosition(), end);
    EXPECT_EQ(move->RunningRoutineCount(), 0);

    move->RestPose();
    EXPECT_EQ(coin->transform()->localPosition(), Vec3(10, 20, 0));
}

}  // namespace

// The door code and the television, driven through the frame loop in a small level
// with the player, the touch HUD and the hint line: entries are typed on the
// on-screen keyboard, and channel pictures come from a local HTTPS server.
#include "game_flow/GameGestor.h"
#include "game_flow/StoredKeys.h"
#include "input/TouchActions.h"
#include "platform/anim/Animator.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/services/Localization.h"
#include "platform/services/WebService.h"
#include "platform/ui/Button.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/TextMesh.h"
#include "puzzles/CogePassword.h"
#include "puzzles/EasterEgg.h"
#include "support/HttpsTestServer.h"
#include "support/ScareWorld.h"
#include "ui/OrvHud.h"

#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace platform;
using velmoor_test::HttpsTestServer;
using velmoor_test::ScareWorld;

namespace {

// Keeps the order of registration, so the comparisons below check the order as well as the
// spelling.
std::vector<std::string> Names(const TypeInfo& type, bool fields) {
    std::vector<std::string> names;
    if (fields)
        for (const FieldInfo& f : type.fields) names.push_back(f.name);
    else
        for (const OperationInfo& o : type.operations) names.push_back(o.name);
    return names;
}

// Types are looked up by their string names and the lists are compared whole. Adding, renaming or
// reordering a registered field or operation therefore means changing this test too.
TEST(PuzzleRegistration, TheKeypadTheTelevisionAndTheChannelRecordAreKnownByTheirFieldsAndOperations) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* keypad = registry.Find("CogePassword");
    const TypeInfo* television = registry.Find("EasterEgg");
    const TypeInfo* channel = registry.Find("infoEasterEgg");
    ASSERT_NE(keypad, nullptr);
    ASSERT_NE(television, nullptr);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(
        Names(*keypad, true),
        (std::vector<std::string>{"fraseBuena", "opened", "testing", "Chivato", "Ordenador", "siPass",
                                  "noPAss", "portal", "doorRed", "btnCode", "tengocode", "easterAbiero"}));
    EXPECT_EQ(
        Names(*keypad, false),
        (std::vector<std::string>{"CogeCode", "SacaTeclado", "UseKeyboard", "OnEnterChannelName",
                                  "CompletadoPassword", "WrongPass", "IntroduceUSB", "HookCardButton"}));
    EXPECT_EQ(Names(*television, true),
              (std::vector<std::string>{"canales", "canal", "pantallas", "m_MainTexture", "easterAbiero"}));
    EXPECT_EQ(Names(*television, false),
              (std::vector<std::string>{"SacaTeclado", "UseKeyboard", "OnEnterChannelName",
                                        "CompletadoPassword", "WrongPass"}));
    EXPECT_EQ(Names(*channel, true), (std::vector<std::string>{"canal", "urlImg"}));
}

// The keypad at a computer, with a red door and a portal, 1 s into play so the
// card button is taken.
class KeypadTest : public ScareWorld {
protected:
    // The screen starts with a text and the portal starts switched off, so that blanking the one
    // and opening the other can be seen. The fields are filled in before the first frame runs.
    // Sounds from the start of play are cleared, so tests count only their own.
    KeypadTest() {
        GameObject* computer = GameObject::Create("Computer");
        chivato = GameObject::Create("Chivato")->AddComponent<TextMesh>();
        screen = GameObject::Create("Screen")->AddComponent<TextMesh>();
        screen->text = "READY";
        portal = GameObject::Create("Portal");
        portal->SetActive(false);
        door = GameObject::Create("RedDoor")->AddComponent<Animator>();
        keypad = computer->AddComponent<CogePassword>();
        keypad->Chivato = chivato;
        keypad->Ordenador = screen;
        keypad->siPass = "PassOk";
        keypad->noPAss = "PassWrong";
        keypad->portal = {portal};
        keypad->doorRed = door;
        Run(1.1);
        record->Clear();
    }

    // Types on the keyboard the computer opened, then finishes or cancels it.
    void Enter(const std::string& typed, bool cancel = false) {
        // Opening the keyboard suspends the player, and he must stay held until the entry is
        // submitted or cancelled. The short runs between the steps let the keypad notice each
        // change. By the time this returns the verdict has been given, so callers can check the
        // hint and the sounds at once.
        keypad->SacaTeclado();
        Run(0.1);
        EXPECT_TRUE(Suspended());
        OnScreenKeyboard::Get().Type(typed);
        Run(0.1);
        EXPECT_TRUE(Suspended()) << "held while the keyboard is open";
        if (cancel)
            OnScreenKeyboard::Get().Cancel();
        else
            OnScreenKeyboard::Get().Submit();
        Run(0.1);
        EXPECT_FALSE(Suspended());
    }

    // Reads the card button from the HUD, so a test can compare it with the one the keypad took
    // for itself.
    Button* CardButton() const {
        return orvane::OrvHud::Instance()->GetComponent<TouchActions>()->btnCard.get();
    }
    // Compares with the translated message, so the check does not depend on the language in use.
    bool Wrong() const { return HintShown() == Localization::Translate("msgWrong"); }

    CogePassword* keypad = nullptr;
    TextMesh* chivato = nullptr;
    TextMesh* screen = nullptr;
    GameObject* portal = nullptr;
    Animator* door = nullptr;
};

// No door has been opened yet in this world, so the text object already holds the code but is
// switched off.
TEST_F(KeypadTest, EachPlayDrawsAFourCharacterCodeFromTheGlyphsAndHidesItUntilTheDoorWasOpenedOnce) {
    EXPECT_EQ(keypad->fraseBuena.size(), 4u);
    // A result of npos means that no character of the code lies outside the glyph set.
    EXPECT_EQ(keypad->fraseBuena.find_first_not_of(CogePassword::glyphs), std::string::npos);
    EXPECT_EQ(chivato->text, keypad->fraseBuena);
    EXPECT_FALSE(chivato->gameObject()->activeSelf());
    EXPECT_EQ(screen->text, "") << "the computer's screen is kept blank";
}

TEST_F(KeypadTest, TheCodeInCapitalsOpensTheRedDoorSwitchesThePortalsOnAndIsRemembered) {
    std::string upper = keypad->fraseBuena;
    // The cast to unsigned char is needed because toupper is undefined for negative values. Typing
    // the code in capitals shows that case is ignored.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Enter(upper);
    EXPECT_EQ(HintShown(), Localization::Translate("msgOk"));
    EXPECT_TRUE(portal->activeSelf());
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "PassOk"), 1);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "Entercode"), 1);
    // This stored value outlives the keypad, and the second keypad below reads it to decide
    // whether to show its text.
    EXPECT_EQ(StoredKeys::opened.ReadInt(), 1);

    // The next play shows its own new code on the world text from the start.
    GameObject* again = GameObject::Create("Computer2");
    TextMesh* chivato2 = GameObject::Create("Chivato2")->AddComponent<TextMesh>();
    // Only the text object is assigned here; the other fields stay unset, and the start must cope
    // with that. The expected text is the new keypad's own code, not the one typed above.
    CogePassword* next = again->AddComponent<CogePassword>();
    next->Chivato = chivato2;
    Run(0.1);
    EXPECT_TRUE(chivato2->gameObject()->activeSelf());
    EXPECT_EQ(chivato2->text, next->fraseBuena);
}

TEST_F(KeypadTest, TheEasterWordIsAWrongCodeThatSetsItsFlagAndLaterEntriesHearOnlyTheirVerdict) {
    // The word has five characters and a code has four, so it can never open the door by chance.
    Enter("QUILM");
    EXPECT_TRUE(keypad->easterAbiero);
    EXPECT_TRUE(Wrong());
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "PassWrong"), 1);
    EXPECT_FALSE(log.Contains("Wrong Password")) << "the easter word is not a diagnosed miss";
    EXPECT_FALSE(portal->activeSelf());

    // With the flag set, "easterusado" is shown and at once replaced by the verdict.
    Enter(keypad->fraseBuena);
    // The hint line holds one text at a time, so what is read here is the last one shown.
    EXPECT_EQ(HintShown(), Localization::Translate("msgOk"));
    EXPECT_TRUE(portal->activeSelf());
}

// Cancelling does not skip the check: the empty entry is judged like a typed one, with the sound,
// the hint and the log line of a miss. The stored value must stay 0.
TEST_F(KeypadTest, AnEmptyCancelledEntryIsAWrongCode) {
    Enter("", /*cancel=*/true);
    EXPECT_TRUE(Wrong());
    EXPECT_TRUE(log.Contains("Wrong Password"));
    EXPECT_FALSE(keypad->easterAbiero);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "PassWrong"), 1);
    EXPECT_EQ(StoredKeys::opened.ReadInt(), 0);
}

TEST_F(KeypadTest, TheCardButtonIsHiddenUntilTheCardIsFoundThenEachPressShowsTheCode) {
    Button* card = CardButton();
    ASSERT_NE(card, nullptr);
    // The test never assigned this button, so the keypad must have taken it from the HUD during
    // the first second.
    EXPECT_EQ(keypad->btnCode.get(), card);
    // Asks for the state in the hierarchy, which also covers a button hidden through its parent.
    EXPECT_FALSE(card->gameObject()->activeInHierarchy());
    EXPECT_EQ(HintShown(), "");

    const std::string shown = Localization::Translate("msgCode") + keypad->fraseBuena;
    keypad->CogeCode();
    EXPECT_TRUE(card->gameObject()->activeInHierarchy());
    EXPECT_EQ(HintShown(), shown);

    // Replaces the hint first. Otherwise the text left by CogeCode would satisfy the last check
    // even if the press did nothing.
    game->SacaTextoLimpio("something else");
    card->onClick.Invoke();
    EXPECT_EQ(HintShown(), shown);
}

TEST_F(KeypadTest, TheUsbStickHoldsThePlayerForFiveSeconds) {
    keypad->IntroduceUSB();
    // The two readings, at 4.9 s and 5.1 s, bracket the five seconds with room for frame rounding.
    Run(4.9);
    EXPECT_TRUE(Suspended());
    Run(0.2);
    EXPECT_FALSE(Suspended());
}

// The television with two channels served by the local HTTPS server.
class TelevisionTest : public ScareWorld {
protected:
    // One server serves the whole suite and is started once. The pointer is static because gtest
    // builds a new fixture for each test; it is cleared after deletion so that it does not dangle.
    static void SetUpTestSuite() { server = new HttpsTestServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    TelevisionTest() {
        // Keeps requests to the local server from going through a proxy set in the environment.
        // This and the CA file must be set before the first download.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        WebService::SetCaFile(server->caFile());
        // The 2 by 2 size differs from the 3 by 2 picture the server sends, so the two textures
        // can be told apart by size as well as by address.
        normal = Texture::Create("TvStatic", 2, 2);
        screens = Material::Create(Shader::Find("Unlit"), "Screens");
        tv = GameObject::Create("Television");
        // An accepted word moves the television to layer 0, so starting at 8 makes both that
        // change and its absence visible.
        tv->SetLayer(8);
        television = tv->AddComponent<EasterEgg>();
        television->pantallas = screens;
        television->m_MainTexture = normal;
    }

    void SetChannels(const std::string& firstUrl) {
        // The list is set before frames run, because the level start copies the channel words from
        // it into canal.
        television->canales = {Channel("nieve", firstUrl), Channel("sonrisa", server->Url("/picture.png"))};
        Run(0.05);
    }

    infoEasterEgg* Channel(const std::string& word, const std::string& url) {
        auto channel = std::make_unique<infoEasterEgg>();
        channel->canal = word;
        channel->urlImg = url;
        // The database takes ownership of the record, so the returned pointer must not be deleted.
        // The cast is valid because the object just added is of this type.
        return static_cast<infoEasterEgg*>(AssetDatabase::Add("test/channels/" + word, std::move(channel)));
    }

    // Unlike the keypad's helper, this only submits and checks nothing on the way. The download
    // may still be running when it returns.
    void Enter(const std::string& typed) {
        television->SacaTeclado();
        Run(0.05);
        OnScreenKeyboard::Get().Type(typed);
        OnScreenKeyboard::Get().Submit();
        Run(0.05);
    }

    // Frames with a real pause between them, until `done` or 20 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        // Downloads take real time, while Run alone only advances game time. 4000 rounds with a 5
        // ms pause make at least 20 s. The condition is asked once more at the end, so success in
        // the last round still counts.
        for (int i = 0; i < 4000 && !done(); ++i) {
            Run(kFrame);
            usleep(5000);
        }
        return done();
    }

    bool FailureLogged() const {
        for (const std::string& line : log.Messages(LogLevel::Warning))
            if (line.find("WebService:: GET") == 0) return true;
        return false;
    }

    static HttpsTestServer* server;
    Texture* normal = nullptr;
    Material* screens = nullptr;
    GameObject* tv = nullptr;
    EasterEgg* television = nullptr;
};

HttpsTestServer* TelevisionTest::server = nullptr;

TEST_F(TelevisionTest, AChannelWordInCapitalsBringsItsPictureAndASecondChannelIsRefused) {
    ASSERT_EQ(server->error(), "");
    SetChannels(server->Url("/picture.png"));
    EXPECT_EQ(television->canal, (std::vector<std::string>{"nieve", "sonrisa"}));
    EXPECT_EQ(screens->shader->shaderName(), "Standard")
        << "the level start gives the screens their own look";

    // The capital letter differs from the stored word, so this also checks that case is ignored.
    Enter("Nieve");
    EXPECT_TRUE(television->easterAbiero);
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "PuzzleOk"), 1);
    EXPECT_EQ(tv->layer(), 0);
    EXPECT_FALSE(Suspended());
    // The word is accepted at once, but the picture arrives later, so the material is polled until
    // its texture changes.
    ASSERT_TRUE(RunUntil([&] { return screens->mainTexture() != normal; }));
    Texture* picture = screens->mainTexture();
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(television->m_MainTexture.get(), picture);
    EXPECT_EQ(screens->shader->shaderName(), "Unlit");

    // A valid word, but one channel has already been opened: the hint says so, and the success
    // sound stays at one play.
    Enter("sonrisa");
    EXPECT_EQ(HintShown(), Localization::Translate("easterusado"));
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "PuzzleOk"), 1);
    // Leaves time for a second picture to arrive, if one had been wrongly requested.
    Run(0.5);
    EXPECT_EQ(screens->mainTexture(), picture);
}

// A miss leaves the flag, the layer and the hint untouched; only the log line and the error sound
// tell of it.
TEST_F(TelevisionTest, AnUnknownWordIsAMissAndOpensNothing) {
    SetChannels(server->Url("/picture.png"));
    Enter("static");
    EXPECT_TRUE(log.Contains("Hemos fallado"));
    EXPECT_EQ(record->Count(AudioEvent::Kind::Play, "error"), 1);
    EXPECT_FALSE(television->easterAbiero);
    EXPECT_EQ(tv->layer(), 8);
    EXPECT_EQ(HintShown(), "");
}

TEST_F(TelevisionTest, AFailedDownloadLeavesTheScreensAsTheyWere) {
    ASSERT_EQ(server->error(), "");
    // The cases fail at different stages: no connection, a certificate that is not accepted, a
    // reply that is too large, and a reply that is not an image. All must end the same way.
    const std::vector<std::pair<const char*, std::string>> failures = {
        {"refused connection",
         "https://127.0.0.1:" + std::to_string(HttpsTestServer::ClosedPort()) + "/picture.png"},
        {"untrusted certificate", server->Url("/picture.png", "stranger")},
        {"oversize picture", server->Url("/huge.png")},
        {"not a picture", server->Url("/text")},
    };
    for (const auto& [why, url] : failures) {
        SCOPED_TRACE(why);
        // Removes the previous case's warning, which would otherwise end the wait below before
        // this download had failed.
        log.Clear();
        SetChannels(url);
        Enter("nieve");
        // The flag follows the word, not the picture, so it is set although the download fails.
        // Calling Start at the end of each round clears the way for the next entry, which would
        // otherwise be refused as a second channel.
        EXPECT_TRUE(television->easterAbiero);
        ASSERT_TRUE(RunUntil([&] { return FailureLogged(); }));
        // A few more frames after the warning, so that a late change to the screens would still be
        // caught.
        Run(0.1);
        EXPECT_EQ(screens->mainTexture(), normal);
        EXPECT_EQ(television->m_MainTexture.get(), normal);
        EXPECT_EQ(screens->shader->shaderName(), "Standard");
        // The next level start is a fresh play.
        television->Start();
    }
}

}  // namespace

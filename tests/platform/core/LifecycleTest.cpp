// The order of lifecycle calls within and across frames, recorded by probe components.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

std::vector<std::string>* journal = nullptr;
std::string nextProbeName = "p";

class Probe : public Behaviour {
public:
    std::string tagName = nextProbeName;
    void Note(const char* hook) { journal->push_back(tagName + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Counts its frames, then destroys or deactivates whatever it was told to.
class Saboteur : public Behaviour {
public:
    Ref<GameObject> victim;
    bool deactivate = false;
    void Update() override {
        if (!victim) return;
        if (deactivate)
            victim->SetActive(false);
        else
            Destroy(victim);
        victim = nullptr;
    }
};

// Adds a probe to its own object while it wakes, as managers that build their
// helpers in Awake do.
class Builder : public Behaviour {
public:
    void Awake() override;
};

// Ticks by invoke and counts frames in a routine: what must stop when it goes.
int ticks = 0;
int counted = 0;
class Ticking : public Behaviour {
public:
    void Tick() { ++ticks; }
    Routine Count() {
        for (;;) {
            ++counted;
            co_await NextFrame{};
        }
    }
};

// Notes, as it is destroyed, whether an object destroyed before it already reads none.
class Witness : public Behaviour {
public:
    Ref<GameObject> earlier;
    void OnDestroy() override { journal->push_back(earlier ? "earlier still there" : "earlier gone"); }
};

}  // namespace

VELMOOR_COMPONENT(Ticking, Behaviour) {
    type.Operation("Tick", &Ticking::Tick);
}

namespace {

class LifecycleTest : public velmoor_test::EngineTest {
protected:
    LifecycleTest() { journal = &calls; }
    ~LifecycleTest() override {
        engine.reset();  // its teardown still reports to the journal
        journal = nullptr;
        nextProbeName = "p";
    }
    Probe* AddProbe(GameObject* go, const std::string& name) {
        nextProbeName = name;
        return go->AddComponent<Probe>();
    }
    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, OneFrameRunsTheHooksInTheEngineOrder) {
    GameObject* go = GameObject::Create("A");
    AddProbe(go, "a");
    EXPECT_THAT(calls, ElementsAre("a.Awake", "a.OnEnable"));
    calls.clear();
    // 0.02 s: exactly one fixed step in the frame.
    Frames(1, 0.02);
    EXPECT_THAT(calls, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    calls.clear();
    Destroy(go);
    EXPECT_THAT(calls, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentsRunInCreationOrderAcrossObjects) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    AddProbe(second, "s1");
    AddProbe(first, "f1");
    AddProbe(second, "s2");
    calls.clear();
    Frames(1, 0.01);  // no fixed step
    EXPECT_THAT(calls, ElementsAre("s1.Start", "f1.Start", "s2.Start", "s1.Update", "f1.Update", "s2.Update",
                                   "s1.LateUpdate", "f1.LateUpdate", "s2.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndStartBeforeTheirFirstUpdate) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    AddProbe(child, "c");
    Frames(2, 0.01);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("c.Awake", "c.OnEnable"));
    calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("c.OnDisable", "c.OnEnable"));  // Awake only once
    calls.clear();
    Frames(1, 0.01);
    EXPECT_THAT(calls, ElementsAre("c.Start", "c.Update", "c.LateUpdate"));
}

TEST_F(LifecycleTest, ADisabledBehaviourWakesButIsSkippedUntilEnabled) {
    GameObject* go = GameObject::Create("A");
    Probe* p = AddProbe(go, "p");
    calls.clear();
    p->SetEnabled(false);
    EXPECT_THAT(calls, ElementsAre("p.OnDisable"));
    calls.clear();
    Frames(2, 0.01);
    EXPECT_TRUE(calls.empty());
    p->SetEnabled(true);
    Frames(1, 0.01);
    EXPECT_THAT(calls, ElementsAre("p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"));
}

void Builder::Awake() {
    nextProbeName = "built";
    gameObject()->AddComponent<Probe>();
}

// A behaviour added, or an object switched on, while its object wakes hears
// Awake and OnEnable once, not again when the waking reaches it.
TEST_F(LifecycleTest, ComponentsAndObjectsWokenByAnAwakeAreEnabledOnce) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Builder>();
    EXPECT_THAT(calls, ElementsAre("built.Awake", "built.OnEnable"));
    calls.clear();

    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject::Create("Child", parent->transform())->AddComponent<Builder>();
    parent->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("built.Awake", "built.OnEnable"));
    calls.clear();
    parent->SetActive(false);
    EXPECT_THAT(calls, ElementsAre("built.OnDisable"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsThenReadNone) {
    GameObject* victim = GameObject::Create("Victim");
    GameObject* child = GameObject::Create("Child", victim->transform());
    AddProbe(victim, "v");
    Probe* childProbe = AddProbe(child, "c");
    Ref<GameObject> victimRef = victim;
    Ref<Probe> childRef = childProbe;
    auto* saboteur = GameObject::Create("Saboteur")->AddComponent<Saboteur>();
    saboteur->victim = victim;
    Frames(1, 0.01);  // Update of the saboteur asks for the destruction
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
    // Both probes ran their whole frame before going.
    EXPECT_THAT(calls, ::testing::Contains("v.LateUpdate"));
    EXPECT_THAT(calls, ::testing::Contains("c.LateUpdate"));
    EXPECT_EQ(calls.back(), "c.OnDestroy");
}

// Unloading a scene goes tree after tree in scene order, each tree's OnDisable calls
// and then its OnDestroy calls, as destroying it would; a later tree already reads
// the earlier ones as gone, and nothing of the scene runs on afterwards.
TEST_F(LifecycleTest, UnloadingASceneDestroysTreeAfterTreeAndLeavesNothingRunning) {
    GameObject* a = GameObject::Create("A");
    AddProbe(a, "a");
    AddProbe(GameObject::Create("A1", a->transform()), "a1");
    GameObject* b = GameObject::Create("B");
    AddProbe(b, "b");
    b->AddComponent<Witness>()->earlier = a;
    auto* ticking = a->AddComponent<Ticking>();
    ticking->InvokeRepeating("Tick", 0.05f, 0.05f);
    const RoutineHandle routine = ticking->StartCoroutine(ticking->Count());
    Frames(10);
    ASSERT_GT(ticks, 0);
    calls.clear();
    const int ticksBefore = ticks, countedBefore = counted;

    engine->InstallScene(std::make_unique<Scene>("Next"), LoadSceneMode::Single);
    EXPECT_THAT(calls, ElementsAre("a.OnDisable", "a1.OnDisable", "a.OnDestroy", "a1.OnDestroy",
                                   "b.OnDisable", "b.OnDestroy", "earlier gone"));
    EXPECT_EQ(SceneManager::GetSceneByName("Untitled"), nullptr);
    EXPECT_FALSE(engine->routines().IsRunning(routine.id));
    Frames(30);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_EQ(counted, countedBefore);
}

// A stalled frame (a long load, a debugger) moves game time on by the maximum
// delta at most, and the fixed steps follow scaled time.
TEST_F(LifecycleTest, ALongFrameMovesScaledTimeByTheMaximumDeltaAtMost) {
    AddProbe(GameObject::Create("A"), "a");
    auto fixedSteps = [&] {
        const auto n = std::count(calls.begin(), calls.end(), "a.FixedUpdate");
        calls.clear();
        return n;
    };
    Frames(1, 1.0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(fixedSteps(), 16);  // 0.333 s of 0.02 s steps
    Time::SetTimeScale(0.5f);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(fixedSteps(), 3);  // 0.32 s done, the clock at 0.383 s
    EXPECT_NEAR(Time::time(), 1.0f / 3.0f + 0.05f, 1e-6f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.1f, 1e-6f);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject* go = GameObject::Create("Later");
    Ref<GameObject> ref = go;
    engine->RunFrame(0.0);  // be inside the frame loop from here on
    Destroy(go, 0.5f);
    Frames(29);  // 0.483 s
    EXPECT_TRUE(ref);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SetParentKeepsTheWorldPoseAndChildOrder) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({1, 0, 0});
    a->transform()->SetRotation(Rotation::Euler(0, 90, 0));
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({1, 0, 2});
    b->transform()->SetParent(a->transform());
    EXPECT_NEAR(b->transform()->position().z, 2.0f, 1e-5f);
    // A turned 90 degrees faces +x, so world +z is on its left.
    EXPECT_NEAR(b->transform()->localPosition().x, -2.0f, 1e-5f);
    GameObject* c = GameObject::Create("C", a->transform());
    GameObject* d = GameObject::Create("D", c->transform());
    EXPECT_EQ(a->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->Find("C/D"), d->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), c->transform());
    EXPECT_EQ(GameObject::Find("A/C/D"), d);
}

}  // namespace

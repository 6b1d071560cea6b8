// Finding components by type: by the registered type's chain of bases for
// registered types, and still right for classes the registry does not know (a
// helper derived from a registered type) and for interfaces.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <string>

using namespace platform;

namespace {

class Lantern : public Behaviour {};
class DeskLantern : public Lantern {};
class Switchable {
public:
    virtual ~Switchable() = default;
    virtual void Flip() = 0;
};
// Not registered: a helper class, as tests and tools make.
class FlickeringDeskLantern : public DeskLantern, public Switchable {
public:
    void Flip() override {}
};
class Clock : public Behaviour {};

}  // namespace

VELMOOR_COMPONENT(Lantern, Behaviour) {}
VELMOOR_COMPONENT(DeskLantern, Lantern) {}
VELMOOR_COMPONENT(Clock, Behaviour) {}

namespace {

class ComponentLookupTest : public velmoor_test::EngineTest {};

// A label per component, for the lookups' answers.
template <class T>
std::string Found(const GameObject& go) {
    const auto* c = dynamic_cast<const Component*>(go.GetComponent<T>());
    return c ? c->objectName() : "none";
}

TEST_F(ComponentLookupTest, EachLookupFindsExactlyWhatTheLanguagesCastWould) {
    GameObject* desk = GameObject::Create("Desk");
    desk->AddComponent<DeskLantern>();
    GameObject* flicker = GameObject::Create("Flicker");
    flicker->AddComponent<FlickeringDeskLantern>();
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<Clock>();

    struct Case {
        const GameObject* object;
        std::string lamp, deskLamp, flickering, switchable, clock, behaviour, transform;
    } cases[] = {
        {desk, "Desk", "Desk", "none", "none", "none", "Desk", "Desk"},
        {flicker, "Flicker", "Flicker", "Flicker", "Flicker", "none", "Flicker", "Flicker"},
        {wall, "none", "none", "none", "none", "Wall", "Wall", "Wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name());
        EXPECT_EQ(Found<Lantern>(*c.object), c.lamp);
        EXPECT_EQ(Found<DeskLantern>(*c.object), c.deskLamp);
        EXPECT_EQ(Found<FlickeringDeskLantern>(*c.object), c.flickering);
        EXPECT_EQ(Found<Switchable>(*c.object), c.switchable);
        EXPECT_EQ(Found<Clock>(*c.object), c.clock);
        EXPECT_EQ(Found<Behaviour>(*c.object), c.behaviour);
        EXPECT_EQ(Found<Transform>(*c.object), c.transform);
    }
    // The helper answers to its nearest registered type, and keeps no type of its own.
    Component* helper = flicker->GetComponent<Lantern>();
    EXPECT_EQ(helper->type(), nullptr);
    EXPECT_EQ(flicker->GetComponent("DeskLantern"), nullptr);
    EXPECT_EQ(desk->GetComponent("Lantern"), desk->GetComponent<DeskLantern>());
    EXPECT_EQ(TypeRegistry::Instance().NearestOf(*helper), TypeRegistry::Instance().Of<DeskLantern>());
}

TEST_F(ComponentLookupTest, ListsKeepTheOrderAndSkipWhatIsBeingDestroyed) {
    GameObject* go = GameObject::Create("Shelf");
    auto* first = go->AddComponent<Lantern>();
    go->AddComponent<Clock>();
    auto* second = go->AddComponent<FlickeringDeskLantern>();
    auto* third = go->AddComponent<DeskLantern>();
    EXPECT_THAT(go->GetComponents<Lantern>(), ::testing::ElementsAre(first, second, third));
    Destroy(second);
    EXPECT_THAT(go->GetComponents<Lantern>(), ::testing::ElementsAre(first, third));
    EXPECT_EQ(go->GetComponent<Switchable>(), nullptr);
}

}  // namespace

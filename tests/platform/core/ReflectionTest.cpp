// The reflection table: fields read and written by code as values (no trip through
// data), and what registration refuses: a second type under a taken name, a field or
// an operation registered twice.
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

enum class eLampMode { OFF = 0, DIM = 1, BRIGHT = 2 };

// Has a member for each kind of value a field can carry, plus offset, whose type has no value
// form. The starting values matter: the tests below expect to read them back before any write.
class Lamp : public Behaviour {
public:
    bool lit = false;
    int charges = 3;
    eLampMode mode = eLampMode::OFF;
    float range = 5.0f;
    std::string label = "lamp";
    // The two references differ on purpose: holder takes a whole object, spare takes a component
    // found on one.
    Ref<GameObject> holder;
    Ref<Lamp> spare;
    Vec3 offset{0.0f};
    void Light() { lit = true; }
};

}  // namespace

// The strings are the names that Field looks up in the tests, independent of the C++ member names.
VELMOOR_COMPONENT(Lamp, Behaviour) {
    type.Field("lit", &Lamp::lit)
        .Field("charges", &Lamp::charges)
        .Field("mode", &Lamp::mode)
        .Field("range", &Lamp::range)
        .Field("label", &Lamp::label)
        .Field("holder", &Lamp::holder)
        .Field("spare", &Lamp::spare)
        .Field("offset", &Lamp::offset)
        .Operation("Light", &Lamp::Light);
}

namespace {

class ReflectionTest : public velmoor_test::EngineTest {
protected:
    ReflectionTest() : lamp(GameObject::Create("Lamp")->AddComponent<Lamp>()) {}
    // The result tests false when no field has that name, so callers can assert on it.
    ObjectField Field(std::string_view name) const { return FindObjectField(*lamp, *lamp->type(), name); }

    Lamp* lamp;
};

// In the test of accepted values, after is what the field holds once written. In the test of
// refused values it is only the value offered, and the field must still read before.
struct ValueRow {
    const char* field;
    ArgKind kind;
    Value before;
    Value after;
};

// An enum travels as an Int: mode starts as 0 for OFF, and writing 2 makes the member BRIGHT.
TEST_F(ReflectionTest, EachKindOfFieldReadsAndWritesAsAValue) {
    GameObject* hand = GameObject::Create("Hand");
    const ValueRow rows[] = {
        {"lit", ArgKind::Bool, Value(false), Value(true)},
        {"charges", ArgKind::Int, Value(3), Value(7)},
        {"mode", ArgKind::Int, Value(0), Value(2)},
        {"range", ArgKind::Float, Value(5.0f), Value(2.5f)},
        {"label", ArgKind::String, Value(std::string("lamp")), Value(std::string("porch"))},
        {"holder", ArgKind::Object, Value(Ref<Object>()), Value(Ref<Object>(hand))},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.field);
        const ObjectField f = Field(row.field);
        // Stops here if the name is not registered, before the field is used.
        ASSERT_TRUE(f);
        EXPECT_EQ(f.kind(), row.kind);
        EXPECT_EQ(f.Get(), row.before);
        EXPECT_TRUE(f.Set(row.after));
        EXPECT_EQ(f.Get(), row.after);
    }
    // The members themselves changed, not a copy.
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->charges, 7);
    EXPECT_EQ(lamp->mode, eLampMode::BRIGHT);
    EXPECT_EQ(lamp->range, 2.5f);
    EXPECT_EQ(lamp->label, "porch");
    EXPECT_EQ(lamp->holder.get(), hand);
}

// Kinds must match exactly, with no conversion even where no information would be lost: 7.0f is
// refused for an Int and 2 for a Float. An empty Value does not clear a string either.
TEST_F(ReflectionTest, AValueOfAnotherKindIsRefusedAndTheFieldKept) {
    const ValueRow rows[] = {
        {"lit", ArgKind::Bool, Value(false), Value(1)},
        {"charges", ArgKind::Int, Value(3), Value(7.0f)},
        {"range", ArgKind::Float, Value(5.0f), Value(2)},
        {"label", ArgKind::String, Value(std::string("lamp")), Value()},
        {"holder", ArgKind::Object, Value(Ref<Object>()), Value(true)},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.field);
        const ObjectField f = Field(row.field);
        EXPECT_FALSE(f.Set(row.after));
        EXPECT_EQ(f.Get(), row.before);
    }
}

TEST_F(ReflectionTest, AReferenceFieldTakesWhatItHoldsOrAnObjectCarryingIt) {
    const ObjectField spare = Field("spare");
    GameObject* shelf = GameObject::Create("Shelf");
    Lamp* other = shelf->AddComponent<Lamp>();
    EXPECT_TRUE(spare.Set(Ref<Object>(shelf)));  // the object's lamp
    EXPECT_EQ(lamp->spare.get(), other);
    // Reads back the lamp component that was found, not the shelf that was passed in.
    EXPECT_EQ(spare.Get(), Value(Ref<Object>(other)));

    EXPECT_FALSE(spare.Set(Ref<Object>(GameObject::Create("Bare"))));  // no lamp on it
    // The refused write leaves the earlier reference in place instead of clearing it.
    EXPECT_EQ(lamp->spare.get(), other);
    EXPECT_FALSE(Field("holder").Set(Ref<Object>(other)));  // a component is not an object

    Destroy(shelf);
    Frames(1);
    EXPECT_EQ(spare.Get(), Value(Ref<Object>()));  // a destroyed target reads as none
    // Points the field at something alive first. The destroyed target already reads as none, so
    // clearing it would prove nothing.
    lamp->spare = lamp;
    EXPECT_TRUE(spare.Set(Ref<Object>()));
    EXPECT_EQ(lamp->spare.get(), nullptr);
}

// A registered field without a value form is still found, but its kind is None, it reads as an
// empty Value and refuses writes. That differs from an unregistered name such as "wick", which is
// not found at all.
TEST_F(ReflectionTest, AFieldOnlyDataReachesHasNoValue) {
    const ObjectField offset = Field("offset");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset.kind(), ArgKind::None);
    EXPECT_EQ(offset.Get(), Value());
    EXPECT_FALSE(offset.Set(Value(1.0f)));
    EXPECT_FALSE(Field("wick"));
}

TEST_F(ReflectionTest, AFieldOrOperationRegisteredTwiceKeepsTheFirst) {
    // Registers into a local TypeInfo, whose name is set by hand because the error messages quote
    // it.
    TypeInfo info;
    info.name = "Lamp";
    // The second "lit" points at an int and the second "Light" at a method that takes an argument.
    // The kinds checked below, Bool and None, therefore show which registration was kept.
    TypeBuilder<Lamp>(info)
        .Field("lit", &Lamp::lit)
        .Field("lit", &Lamp::charges)
        .Operation("Light", &Lamp::Light)
        .Operation("Light", &Lamp::SetEnabled);
    ASSERT_EQ(info.fields.size(), 1u);
    EXPECT_EQ(info.fields[0].kind, ArgKind::Bool);
    ASSERT_EQ(info.operations.size(), 1u);
    EXPECT_EQ(info.operations[0].arg, ArgKind::None);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "TypeRegistry:: Lamp registers the field 'lit' twice; the second is left out.",
                  "TypeRegistry:: Lamp registers the operation 'Light' twice; the second is left out."}));
}

// Under the name of an engine type, as a test stand-in might be.
class Impostor : public Behaviour {};

// Checks both ways into the registry: the name still leads to the first type, and the refused
// class has no entry of its own.
TEST_F(ReflectionTest, ASecondTypeUnderATakenNameIsRefusedAndTheFirstStays) {
    TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* transform = registry.Of<Transform>();
    ASSERT_NE(transform, nullptr);
    detail::RegisterType<Impostor, Behaviour>("Transform", TypeInfo::Kind::Component,
                                              [](TypeBuilder<Impostor>&) {});
    EXPECT_EQ(registry.Find("Transform"), transform);
    EXPECT_EQ(registry.Of<Impostor>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "TypeRegistry:: a second type named 'Transform' is refused; the first one "
                             "stays registered."));
    // Objects made after the refusal still get the original transform type.
    EXPECT_EQ(GameObject::Create("Plain")->transform()->type(), transform);
}

}  // namespace

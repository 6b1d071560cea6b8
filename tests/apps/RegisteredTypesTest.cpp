// Every type the program registers, the engine's and the game's, names as its base
// the nearest registered class it derives from: lookups by registered type then
// find exactly what the language's cast would.
#include "platform/core/Reflection.h"
#include "support/TestSupport.h"

#include <memory>

namespace {

using namespace platform;

class RegisteredTypesTest : public velmoor_test::EngineTest {};

TEST_F(RegisteredTypesTest, EachTypesChainOfBasesIsItsClasssOwn) {
    const std::vector<const TypeInfo*> types = TypeRegistry::Instance().All();
    int checked = 0;
    for (const TypeInfo* type : types) {
        if (!type->create || !type->isInstance) continue;  // abstract: their subclasses stand in
        const std::unique_ptr<Object> made = type->create();
        for (const TypeInfo* other : types) {
            if (!other->isInstance) continue;
            EXPECT_EQ(type->IsA(*other), other->isInstance(*made)) << type->name << " and " << other->name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 50);  // the game's types are here too
}

}  // namespace

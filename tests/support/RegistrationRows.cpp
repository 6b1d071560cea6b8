/*
 * Writes a small scene as JSON text and compares the reflection data of the components loaded from
 * it with expected rows. The two halves meet in the object's name: SceneOfEachType() names each
 * object after its type, and ExpectRegisteredAs() finds it by that name, so the scene must be
 * loaded in between.
 */
#include "support/RegistrationRows.h"

#include "platform/core/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmoor_test {

std::string SceneOfEachType(const std::vector<const char*>& types) {
    nlohmann::json objects = nlohmann::json::array();
    for (const char* type : types)
        objects.push_back({{"name", type}, {"components", nlohmann::json::array({{{"type", type}}})}});
    return nlohmann::json{{"name", "S"}, {"objects", objects}}.dump();
}

std::vector<std::string> FieldNames(const platform::TypeInfo& type) {
    std::vector<std::string> names;
    for (const platform::FieldInfo& f : type.fields) names.push_back(f.name);
    return names;
}

std::vector<std::string> OperationNames(const platform::TypeInfo& type) {
    std::vector<std::string> names;
    for (const platform::OperationInfo& o : type.operations) names.push_back(o.name);
    return names;
}

void ExpectRegisteredAs(const char* type, const std::string& base, const std::vector<std::string>& fields,
                        const std::vector<std::string>& operations) {
    SCOPED_TRACE(type);
    const platform::GameObject* object = platform::GameObject::Find(type);
    // A failed ASSERT returns from this function only, so a loop over rows goes on to the next
    // type. A type without a base is compared as an empty base name.
    ASSERT_NE(object, nullptr);
    const platform::Component* component = object->GetComponent(type);
    ASSERT_NE(component, nullptr);
    const platform::TypeInfo* info = component->type();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, type);
    EXPECT_EQ(info->base() ? info->base()->name : std::string(), base);
    EXPECT_EQ(FieldNames(*info), fields);
    EXPECT_EQ(OperationNames(*info), operations);
}

}  // namespace velmoor_test

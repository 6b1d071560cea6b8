#include "support/RegistrationRows.h"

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

}  // namespace velmoor_test

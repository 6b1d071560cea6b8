/*
 * Tests a field by reference and, when it breaks its rule, logs a warning and overwrites it with
 * the caller's fallback.
 */
#include "player/CheckedValues.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace orvane {

namespace {
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

void Replace(const platform::Component& owner, const char* type, const char* field, float& value, float safe,
             const char* rule) {
    // The text is built before value is overwritten, so it shows the rejected number.
    platform::Debug::LogWarning(std::string(type) + ":: '" + owner.objectName() + "' has " + field + " " +
                                Number(value) + ", which must be " + rule + "; using " + Number(safe) + ".");
    value = safe;
}
}  // namespace

void KeepPositive(const platform::Component& owner, const char* type, const char* field, float& value,
                  float safe) {
    // A NaN compares false with everything, so the negated test catches it; infinity passes the
    // comparison and needs isfinite.
    if (!(value > 0.0f && std::isfinite(value)))
        Replace(owner, type, field, value, safe, "a positive number");
}

void KeepFinite(const platform::Component& owner, const char* type, const char* field, float& value,
                float safe) {
    if (!std::isfinite(value)) Replace(owner, type, field, value, safe, "a finite number");
}

}  // namespace orvane

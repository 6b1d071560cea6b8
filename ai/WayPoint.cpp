/*
 * Registers the route point's pose settings as named fields for reflection.
 */
#include "ai/WayPoint.h"

#include "platform/core/Reflection.h"

VELMOOR_COMPONENT(WayPoint, platform::Behaviour) {
    type.Field("waitTime", &WayPoint::waitTime)
        .Field("custom", &WayPoint::custom)
        .Field("animaPose", &WayPoint::animaPose);
}

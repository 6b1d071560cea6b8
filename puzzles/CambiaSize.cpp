/*
 * Sets the local scale to one of two stored values, the same on all three axes; each call replaces
 * the scale instead of multiplying it, so repeating an event changes nothing more.
 */
#include "puzzles/CambiaSize.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

void CambiaSize::ReduceScale() {
    transform()->SetLocalScale(platform::Vec3(reduceScale));
}

void CambiaSize::NormalScale() {
    platform::Debug::Log("escala normal es ");
    transform()->SetLocalScale(platform::Vec3(normalScale));
}

VELMOOR_COMPONENT(CambiaSize, platform::Behaviour) {
    type.Field("normalScale", &CambiaSize::normalScale)
        .Field("reduceScale", &CambiaSize::reduceScale)
        .Operation("ReduceScale", &CambiaSize::ReduceScale)
        .Operation("NormalScale", &CambiaSize::NormalScale);
}

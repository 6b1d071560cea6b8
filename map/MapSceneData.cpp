#include "map/MapSceneData.h"

#include "platform/core/Log.h"

void MapSceneData::Reveal(const Vector2IData& pos, float radius) {
    if (!fog_reveal) fog_reveal.emplace();
    const float* stored = fog_reveal->Find(pos);
    if (!stored || radius > *stored) fog_reveal->Set(pos, radius);
}

bool MapSceneData::IsRevealed(const Vector2IData& pos) const {
    return fog_reveal && fog_reveal->Contains(pos);
}

void MapSceneData::FixData() {
    // The map's text form is what the .NET dictionary it is saved as prints: its type
    // name (nothing for a missing map).
    platform::Debug::Log(
        std::string("Corrige ") +
        (fog_reveal ? "System.Collections.Generic.Dictionary`2[Vector2IData,System.Single]" : ""));
    if (!fog_reveal) fog_reveal.emplace();
}

#pragma once
// The revealed fog of one scene: every fog-grid point the player has cleared, with
// the largest radius (world units) it was ever cleared with.

#include "map/Vector2IData.h"
#include "platform/nrbf/Dictionary.h"

#include <optional>
#include <string>

class MapSceneData {
public:
    using FogMap = platform::nrbf::Dictionary<Vector2IData, float>;

    // Absent only when a save file holds a null here; FixData puts an empty map back.
    std::optional<FogMap> fog_reveal{FogMap()};

    // Stores `radius` for `pos` unless a radius at least as large is stored: a
    // point's radius never shrinks.
    void Reveal(const Vector2IData& pos, float radius);
    bool IsRevealed(const Vector2IData& pos) const;
    // Logs "Corrige " with the map's text form and makes sure the map exists.
    void FixData();
};

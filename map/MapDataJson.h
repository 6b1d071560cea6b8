#pragma once
// A map save as JSON, for players and modders who want to look inside (map-dump) or
// write one by hand (map-write):
//   {
//     "filename": "player",
//     "version": "1.00",
//     "last_save": {"time": "2024-05-17T13:45:30.1230000", "kind": "Local"},
//     "scenes": {
//       "Nivel1": {"fog_reveal": [
//         {"x": 50, "y": 48, "radius": 10},
//         ...
//       ]},
//       ...
//     }
//   }
// Scenes and points keep the save's order. A null stands where the save holds a
// null; a radius that is not a finite number is written "NaN", "Infinity" or
// "-Infinity".

#include <memory>
#include <string>
#include <string_view>

class MapData;

class MapDataJson {
public:
    static std::string ToText(const MapData& data);
    // Missing keys take the values a new record has (`filename` the given name,
    // `last_save` now). Throws std::runtime_error naming the key that is wrong.
    static std::shared_ptr<MapData> FromText(std::string_view text, const std::string& defaultFilename);
};

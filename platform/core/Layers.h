#pragma once
// The 32 layers' names and masks. Built-in names: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names the rest in
// content/project.json.

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class LayerMask {
public:
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    static constexpr int kEverything = ~0;
};

}  // namespace platform

#pragma once
// A level file as written (content/levels/<Name>.level; the format is described in
// content/levels/README.md): the settings, the legend of plan characters, the plan
// of every storey and the templates placed by position. Reading checks the syntax
// and the numbers; LevelBuilder checks the plans against the legend and the names
// against the content. Every refusal reads "file:line:column: what is wrong".

#include "platform/math/Math.h"
#include "platform/render/Light.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A place in the level file, 1-based.
struct LevelSpot {
    int line = 0;
    int column = 0;
};

// A content name (material, template) and where the file gives it, so a name that
// is not in the content is reported where it was written.
struct LevelName {
    std::string name;
    LevelSpot spot;
    bool empty() const { return name.empty(); }
};

// What one character of the plans stands for.
struct LevelSymbol {
    enum class Kind { Wall, Floor, Door, Window, Light, Mark };
    Kind kind = Kind::Wall;
    char symbol = 0;
    LevelSpot spot;  // of its legend line

    // Walls: their material. Floors: the floor's. Doors and windows: the material
    // round the opening (empty: that of a wall beside it).
    LevelName material;
    // Doors: the opening from the floor up to `openTop`. Windows: from `openBottom`
    // (the sill) up to `openTop`. Metres above the storey's floor.
    float openBottom = 0.0f;
    float openTop = 0.0f;
    // Doors, lights and marks: the floor kind under them (0: that of a floor beside them).
    char floor = 0;
    LevelSpot floorSpot;

    // Floors.
    std::string tag;               // read by footsteps, ladders, pressure panels
    std::optional<float> ceiling;  // height above the floor; none: the storey's height
    bool openAbove = false;        // "ceiling=none": no ceiling at all
    LevelName ceilingMaterial;     // empty: the level's
    LevelName wallFaces;           // the material walls show towards this floor (empty: their own)
    // Floors: the name of the objects built for them (their floor and ceiling).
    // Lights and marks: the name of the object placed.
    std::string name;

    // Lights.
    LightType lightType = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 8.0f;
    float angle = 60.0f;  // spot cone, degrees
    float drop = 0.3f;    // below the ceiling, metres
    bool hums = false;    // hums and flickers (read by the game through LevelLight)
    bool off = false;     // starts switched off
    LevelName fixture;    // a glowing panel on the ceiling in this material (empty: none)
    float fixtureSize = 0.5f;

    // Marks (and lights): the template placed, its id in the scene and its turn.
    LevelName templateName;
    std::string id;
    Vec3 rotation{0.0f};  // Euler degrees
    float lift = 0.0f;    // above the floor, metres
};

struct LevelStorey {
    std::string name;
    LevelSpot spot;
    float elevation = 0.0f;
    float height = 0.0f;            // the level's unless the storey gives its own
    Vec2 origin{0.0f};              // world x, z of the plan's north-west corner (the level's unless given)
    std::vector<std::string> rows;  // north first; a short row ends in void
    int firstLine = 0;              // the file line of rows[0]
    int width() const;
};

// A template (or an empty object) placed by position rather than by a plan mark.
struct LevelPlacement {
    LevelName templateName;  // empty: an empty object named `name`
    std::string name;
    std::string id;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};  // Euler degrees
    LevelSpot spot;
};

struct LevelPlan {
    // content/levels/<name>.level
    static std::string Path(std::string_view name);
    // Throws DataError naming the file, line and column.
    static LevelPlan Parse(std::string_view text, const std::string& file);
    static LevelPlan Read(const std::string& file);

    // A DataError "file:line:column: message".
    [[noreturn]] void Fail(LevelSpot at, const std::string& message) const;
    // "2.5 m", for messages.
    static std::string Metres(float metres);
    // The legend entry of a plan character, or nullptr.
    const LevelSymbol* Find(char symbol) const;

    std::string file;
    float cell = 1.0f;                   // metres per plan character
    Vec2 origin{0.0f};                   // world x, z of the plans' north-west corner
    float height = 3.0f;                 // storey height unless a storey says otherwise
    float slab = 0.1f;                   // thickness of floors and ceiling slabs, metres
    LevelName ceilings;                  // the ceilings' material unless a floor says otherwise
    std::map<std::string, Vec2> tiling;  // material -> metres covered by one repeat of its picture
    std::vector<LevelSymbol> symbols;
    std::vector<LevelStorey> storeys;
    std::vector<LevelPlacement> placements;

private:
    std::array<int, 256> index_{};  // symbol -> 1 + its place in `symbols`, 0 when not in the legend
    friend class LevelFileReader;
};

}  // namespace platform

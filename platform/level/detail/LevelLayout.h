#pragma once
// Engine-internal: a level plan worked out cell by cell into the surfaces the
// builder turns into objects. Each cell of a storey is solid over some heights: a
// wall from floor to storey top, a doorway's lintel above its opening, a window's
// parts below and above it, a ceiling lower than the storey from its height up, and
// on a storey with another below it the floor slab under its walkable cells. Faces
// are drawn where a cell is solid and its neighbour is not at those heights, plus
// floors, ceilings and the tops and bottoms of the solids; neighbouring faces of the
// same surface are merged into long strips and rectangles, and so are the boxes.

#include "platform/level/LevelPlan.h"

#include <string>
#include <vector>

namespace platform::level_detail {

// A rectangle seen from its front: `corner` is its bottom-left, `right` and `up` its edges.
struct LevelQuad {
    Vec3 corner{0.0f};
    Vec3 right{0.0f};
    Vec3 up{0.0f};
    Vec3 normal{0.0f};
};

struct LevelBox {
    Vec3 centre{0.0f};
    Vec3 size{0.0f};
};

// One kind of surface on one storey, which becomes one object: walls of a material,
// a kind of floor (with its tag), a ceiling, the lamps' panels.
struct LevelSurface {
    int storey = 0;
    std::string name;
    std::string tag;
    LevelName material;  // where the file names it, for a material the content lacks
    std::vector<LevelQuad> quads;
    std::vector<LevelBox> boxes;
};

// A light or a mark of a plan, with where it goes in the world.
struct LevelMarkAt {
    const LevelSymbol* symbol = nullptr;
    Vec3 position{0.0f};
    LevelSpot spot;  // its cell in the file
};

class LevelLayout {
public:
    // Throws DataError ("file:line:column: ...") for a plan that does not fit its legend.
    explicit LevelLayout(const LevelPlan& plan);

    std::vector<LevelSurface> surfaces;
    std::vector<LevelMarkAt> marks;  // storey by storey, row by row
};

}  // namespace platform::level_detail

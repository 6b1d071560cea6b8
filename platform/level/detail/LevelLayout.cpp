/*
 * Turns a level plan, drawn as one character per cell, into quads and boxes grouped by surface,
 * plus a list of placed lights and marks. Run reads the storeys into grids, settles what the cells
 * stand on and are made of, turns that into solid height ranges, and only then emits geometry.
 * Emitting looks into the grids of other storeys, so all of them must be resolved before the first
 * face is made. The steps share one table of surfaces, which they reach by index. A plan that does
 * not fit its legend stops the work with an error at the offending spot.
 */
#include "platform/level/detail/LevelLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace platform::level_detail {

namespace {

// Heights closer than this count as equal, because sums such as elevation plus storey height
// seldom match exactly in float.
constexpr float kEps = 1e-4f;
// How far a lamp's panel hangs under its ceiling, so the two do not fight.
constexpr float kPanelGap = 0.005f;

// Heights (above the storey's floor) over which a cell is solid.
struct Solid {
    // Only Wall parts can be dressed in a neighbouring room's wallFaces and get their box from the
    // solid itself. Slab and Ceiling parts get their box, and the face towards the room, from the
    // walkable cell they belong to.
    enum class Part { Wall, Slab, Ceiling };
    float lo = 0.0f;
    float hi = 0.0f;
    // An index into LevelLayout::surfaces, as returned by Surface.
    int surface = -1;
    Part part = Part::Wall;
};

// One square of a storey, filled in stages: ReadGrid sets the symbol, ResolveFloorsAndOpenings the
// floor and material, ResolveSolids the ceiling, surfaces and solids. The pointers are borrowed
// from the plan's legend, so a cell is of no use once the plan is gone.
struct Cell {
    const LevelSymbol* symbol = nullptr;  // nullptr: empty
    const LevelSymbol* floor = nullptr;   // the floor kind of a walkable cell
    const LevelName* material = nullptr;  // of a wall, a doorway's lintel, a window's parts
    float ceiling = -1.0f;                // a walkable cell's ceiling height; below 0: none
    int floorSurface = -1;
    int ceilingSurface = -1;
    // Uncovered walks these from low to high and stops early, so ResolveSolids sorts them before
    // any face is made.
    std::array<Solid, 3> solids{};  // lowest first
    int solidCount = 0;

    bool walkable() const { return floor != nullptr; }
    // Does not check for room. ResolveSolids adds at most two solids to a cell: a slab with a
    // lintel or a low ceiling, or the two parts of a window.
    void Add(const Solid& s) { solids[static_cast<size_t>(solidCount++)] = s; }
    // The highest point of what the cell holds, above its floor; below 0 for an empty cell.
    float Reach() const {
        // The negative result tells an empty cell from an open floor, whose reach is 0.
        if (!symbol) return -1.0f;
        float top = std::max(ceiling, 0.0f);
        for (int i = 0; i < solidCount; ++i) top = std::max(top, solids[static_cast<size_t>(i)].hi);
        return top;
    }
};

// A storey's cells, row by row. Row 0 is the first line of the drawing and lies furthest north, so
// z falls as the row number grows.
struct Grid {
    const LevelStorey* storey = nullptr;
    int index = 0;
    int width = 0;
    int height = 0;
    bool grounded = true;  // no other storey below it, so its floors lie on the ground
    std::vector<Cell> cells;

    // Returns nullptr outside the grid, which lets callers ask for a neighbour of an edge cell
    // without checking first.
    Cell* At(int c, int r) {
        if (c < 0 || r < 0 || c >= width || r >= height) return nullptr;
        return &cells[static_cast<size_t>(r * width + c)];
    }
    // The cast lets both overloads share one bounds check; the result is const again for the
    // caller.
    const Cell* At(int c, int r) const { return const_cast<Grid*>(this)->At(c, r); }
};

// A vertical face on the edge of one cell, before faces along the same line are joined.
struct EdgeFace {
    int surface;
    int dir;   // 0 west, 1 east, 2 north, 3 south
    int line;  // the edge line: a column edge for west and east, a row edge for north and south
    float lo;
    float hi;
    int along;  // the row (west, east) or column (north, south) of the cell
    // Leaves out `along`, so faces with equal keys lie on one line over the same heights and can
    // join if their cells are adjacent. Heights are compared exactly here, without kEps.
    auto Key() const { return std::tie(surface, dir, line, lo, hi); }
};

// Neighbours in the order doors and marks look at them: west, east, north, south.
constexpr int kDx[4] = {-1, 1, 0, 0};
// North is row minus one because rows count southwards. The index into these two tables doubles as
// EdgeFace::dir, so their order must not change alone.
constexpr int kDy[4] = {0, 0, -1, 1};

// Calls emit(column, row, width, height) for rectangles that together cover the set
// cells of `mask`, each as wide as it goes and then as deep.
template <class Emit>
void MergeRectangles(const std::vector<char>& mask, int width, int height, Emit&& emit) {
    // Cells already handed out are remembered here, which keeps the rectangles from overlapping.
    // For rows 110 and 111 the first call is emit(0, 0, 2, 2) and the second emit(2, 1, 1, 1). The
    // mask must hold width * height entries.
    std::vector<char> used(mask.size(), 0);
    auto free = [&](int c, int r) {
        const size_t i = static_cast<size_t>(r * width + c);
        return mask[i] && !used[i];
    };
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (!free(c, r)) continue;
            int w = 1;
            while (c + w < width && free(c + w, r)) ++w;
            int h = 1;
            // The width is fixed by now; a further row is taken only if all w of its cells are
            // still free.
            for (; r + h < height; ++h) {
                bool full = true;
                for (int k = 0; k < w && full; ++k) full = free(c + k, r + h);
                if (!full) break;
            }
            for (int y = 0; y < h; ++y)
                for (int k = 0; k < w; ++k) used[static_cast<size_t>((r + y) * width + c + k)] = 1;
            emit(c, r, w, h);
        }
}

// Words for the errors raised through Spread, whose open cells are doors, windows, lights and
// marks.
const char* KindName(LevelSymbol::Kind kind) {
    switch (kind) {
        case LevelSymbol::Kind::Door:
            return "door";
        case LevelSymbol::Kind::Light:
            return "light";
        case LevelSymbol::Kind::Mark:
            return "mark";
        case LevelSymbol::Kind::Window:
            return "window";
        default:
            return "cell";
    }
}

class LayoutWorker {
public:
    LayoutWorker(const LevelPlan& plan, LevelLayout& out) : plan_(plan), out_(out) {}

    void Run() {
        // Grids are added in storey order, so a grid's position in grids_ equals its index.
        for (size_t i = 0; i < plan_.storeys.size(); ++i) ReadGrid(static_cast<int>(i));
        // Needs all the grids, since a storey is grounded only if none of the others is lower. The
        // test is for the storey as a whole, not cell by cell.
        for (Grid& g : grids_)
            for (const Grid& other : grids_)
                if (other.storey->elevation < g.storey->elevation - kEps) g.grounded = false;
        // A loop of its own, finished before any faces are made: RestsOnSomething reads the
        // ceilings and solids of other storeys through Reach.
        for (Grid& g : grids_) {
            ResolveFloorsAndOpenings(g);
            ResolveSolids(g);
        }
        for (Grid& g : grids_) {
            EdgeFaces(g);
            FlatFacesAndBoxes(g);
            Marks(g);
        }
    }

private:
    LevelSpot SpotOf(const Grid& g, int c, int r) const { return {g.storey->firstLine + r, c + 1}; }
    float Elevation(const Grid& g) const { return g.storey->elevation; }
    float CellSize() const { return plan_.cell; }
    // The west edge of column c; passing c + 1 gives its east edge.
    float X(const Grid& g, int c) const { return g.storey->origin.x + static_cast<float>(c) * CellSize(); }
    // The north edge of row r; passing r + 1 gives its south edge, which has the smaller z.
    float Z(const Grid& g, int r) const { return g.storey->origin.y - static_cast<float>(r) * CellSize(); }

    // Finds or creates the surface for this storey, name, tag and material name. Later calls with
    // the same key get the first one's index, and that surface keeps the first LevelName it was
    // given. Creating one may move the vector's contents, so hold on to the index and not to a
    // reference.
    int Surface(const Grid& g, const std::string& name, const std::string& tag, const LevelName& material) {
        const auto key = std::make_tuple(g.index, name, tag, material.name);
        if (auto it = surfaceIndex_.find(key); it != surfaceIndex_.end()) return it->second;
        LevelSurface s;
        s.storey = g.index;
        s.name = name;
        s.tag = tag;
        s.material = material;
        out_.surfaces.push_back(std::move(s));
        const int index = static_cast<int>(out_.surfaces.size()) - 1;
        surfaceIndex_.emplace(key, index);
        return index;
    }

    void ReadGrid(int index) {
        const LevelStorey& storey = plan_.storeys[static_cast<size_t>(index)];
        Grid g;
        g.storey = &storey;
        g.index = index;
        g.width = storey.width();
        g.height = static_cast<int>(storey.rows.size());
        g.cells.resize(static_cast<size_t>(g.width * g.height));
        for (int r = 0; r < g.height; ++r) {
            const std::string& row = storey.rows[static_cast<size_t>(r)];
            // A row shorter than the grid is wide leaves the rest of its cells empty.
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                const char ch = row[static_cast<size_t>(c)];
                if (ch == ' ' || ch == '.') continue;
                // Checked before the legend lookup so that a tab gets its own message.
                if (ch == '\t')
                    plan_.Fail(SpotOf(g, c, r), "a tab in a plan: write empty cells as '.' or spaces");
                const LevelSymbol* symbol = plan_.Find(ch);
                if (!symbol)
                    plan_.Fail(SpotOf(g, c, r), std::string("'") + ch +
                                                    "' is not in the legend (give it a wall, floor, door, "
                                                    "window, light or mark line)");
                g.At(c, r)->symbol = symbol;
            }
        }
        grids_.push_back(std::move(g));
    }

    // Doors, lights and marks stand on the floor their legend names, or else on that
    // of a cell beside them; doorways and windows are made of the material their
    // legend names, or else of that of a wall (or an opening) beside them.
    void ResolveFloorsAndOpenings(Grid& g) {
        // Cells still waiting for a floor and for a material. A door can be in both lists.
        std::vector<std::pair<int, int>> floorless, bare;
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c) {
                Cell& cell = *g.At(c, r);
                if (!cell.symbol) continue;
                const LevelSymbol& s = *cell.symbol;
                const bool opening = s.kind == LevelSymbol::Kind::Door || s.kind == LevelSymbol::Kind::Window;
                if (s.kind == LevelSymbol::Kind::Wall || (opening && !s.material.empty()))
                    cell.material = &s.material;
                // An opening without a material of its own waits until the whole grid has been
                // scanned, because the wall it borrows from may come later.
                if (opening && !cell.material) bare.emplace_back(c, r);
                if (s.kind == LevelSymbol::Kind::Floor) cell.floor = &s;
                // Walls and windows leave here without a floor, which is what makes them not
                // walkable.
                if (s.kind != LevelSymbol::Kind::Door && s.kind != LevelSymbol::Kind::Light &&
                    s.kind != LevelSymbol::Kind::Mark)
                    continue;
                if (s.floor == 0) {
                    floorless.emplace_back(c, r);
                    continue;
                }
                // A named floor wins over the neighbours, but it must be a symbol of the Floor
                // kind.
                cell.floor = plan_.Find(s.floor);
                if (!cell.floor || cell.floor->kind != LevelSymbol::Kind::Floor)
                    plan_.Fail(s.floorSpot,
                               std::string("floor=") + s.floor + " is not a floor of the legend");
            }
        // The member pointer selects the field to fill, so one routine serves both floors and
        // materials.
        Spread(g, std::move(floorless), &Cell::floor, [&](const LevelSymbol& s) {
            return std::string("no floor beside this ") + KindName(s.kind) +
                   " tells what it stands on: give its legend line (line " + std::to_string(s.spot.line) +
                   ") floor=...";
        });
        Spread(g, std::move(bare), &Cell::material, [&](const LevelSymbol& s) {
            return std::string("no wall beside this ") + KindName(s.kind) +
                   " to take its material from: give its legend line (line " + std::to_string(s.spot.line) +
                   ") material=...";
        });
    }

    // Gives the cells of `open` the value a neighbour has, round after round while
    // that helps; a cell no neighbour can help is refused with `why`.
    template <class T, class Why>
    void Spread(Grid& g, std::vector<std::pair<int, int>> open, const T* Cell::*value, Why&& why) const {
        // Cells filled early in a round already help later ones. Three marks to the east of a
        // floor are done in one round, since each finds its west neighbour filled; three to the
        // west of it take three rounds.
        while (!open.empty()) {
            std::vector<std::pair<int, int>> still;
            for (const auto& [c, r] : open) {
                Cell& cell = *g.At(c, r);
                // Stops at the first neighbour that has a value, so west wins over east, then
                // north, then south.
                for (int d = 0; d < 4 && !(cell.*value); ++d)
                    if (const Cell* n = g.At(c + kDx[d], r + kDy[d]); n && n->*value) cell.*value = n->*value;
                if (!(cell.*value)) still.emplace_back(c, r);
            }
            // A round that filled nothing would repeat forever, so the first cell left over is
            // reported.
            if (still.size() == open.size()) {
                const auto [c, r] = still.front();
                plan_.Fail(SpotOf(g, c, r), why(*g.At(c, r)->symbol));
            }
            open = std::move(still);
        }
    }

    void ResolveSolids(Grid& g) {
        const float top = g.storey->height;
        // On a storey above another, walls start at the underside of the slab so that no gap shows
        // between storeys at slab height.
        const float base = g.grounded ? 0.0f : -plan_.slab;
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c) {
                Cell& cell = *g.At(c, r);
                if (!cell.symbol) continue;
                const LevelSymbol& s = *cell.symbol;
                if (s.kind == LevelSymbol::Kind::Wall) {
                    cell.Add({base, top, Surface(g, "Walls", "", s.material), Solid::Part::Wall});
                } else if (s.kind == LevelSymbol::Kind::Window) {
                    // The material cannot be null here: Spread has either found one or stopped the
                    // work.
                    const int walls = Surface(g, "Walls", "", *cell.material);
                    // With a storey height of 3 on the ground, an opening from 0.9 to 2.1 leaves
                    // solids 0 to 0.9 and 2.1 to 3. On an upper storey an opening down to 0 still
                    // gets a part as thick as the slab.
                    if (s.openBottom > base + kEps) cell.Add({base, s.openBottom, walls, Solid::Part::Wall});
                    if (s.openTop < top - kEps) cell.Add({s.openTop, top, walls, Solid::Part::Wall});
                }
                if (!cell.walkable()) continue;
                const LevelSymbol& f = *cell.floor;
                cell.floorSurface = Surface(g, f.name.empty() ? "Floor" : f.name, f.tag, f.material);
                if (!g.grounded) cell.Add({-plan_.slab, 0.0f, cell.floorSurface, Solid::Part::Slab});
                if (s.kind == LevelSymbol::Kind::Door) {
                    // A doorway open up to the storey's top has no lintel. Either way it gets no
                    // ceiling, as the lintel's underside closes it.
                    if (s.openTop < top - kEps)
                        cell.Add(
                            {s.openTop, top, Surface(g, "Walls", "", *cell.material), Solid::Part::Wall});
                    continue;
                }
                // Leaves the ceiling at its negative default, which later steps read as none.
                if (f.openAbove) continue;
                const float height = f.ceiling.value_or(top);
                if (height > top + kEps)
                    plan_.Fail(f.spot, "the ceiling of floor '" + std::string(1, f.symbol) + "' (" +
                                           LevelPlan::Metres(height) + ") is above the top of storey '" +
                                           g.storey->name + "' (" + LevelPlan::Metres(top) + ")");
                // The floor's own ceiling material comes first, then the one set for the level.
                const LevelName& material = f.ceilingMaterial.empty() ? plan_.ceilings : f.ceilingMaterial;
                if (material.empty())
                    plan_.Fail(f.spot,
                               "floor '" + std::string(1, f.symbol) +
                                   "' has a ceiling but no material for it: give it ceilingMaterial=..., "
                                   "or give the level a ceilings line (or ceiling=none)");
                cell.ceiling = height;
                cell.ceilingSurface = Surface(g, f.name.empty() ? "Ceiling" : f.name, "", material);
                // A ceiling at 2.5 in a storey of 3 fills 2.5 to 3, so walls beside it show no
                // faces up there. A ceiling at the very top is only a flat face.
                if (height < top - kEps) cell.Add({height, top, cell.ceilingSurface, Solid::Part::Ceiling});
            }
        for (Cell& cell : g.cells)
            std::sort(cell.solids.begin(), cell.solids.begin() + cell.solidCount,
                      [](const Solid& a, const Solid& b) { return a.lo < b.lo; });
    }

    // The cell of another storey under the same spot as (c, r) of `g`.
    const Cell* Across(const Grid& g, int c, int r, const Grid& other) const {
        // Storeys may have different origins, so the way leads through world coordinates. The
        // cell's centre is used because a point on an edge could round into either cell. With
        // cells of 1, column 3 of an origin at 0 has its centre at 3.5, which is column 1 of an
        // origin at 2.
        const float x = X(g, c) + CellSize() * 0.5f;
        const float z = Z(g, r) - CellSize() * 0.5f;
        const int oc = static_cast<int>(std::floor((x - other.storey->origin.x) / CellSize()));
        const int orow = static_cast<int>(std::floor((other.storey->origin.y - z) / CellSize()));
        return other.At(oc, orow);
    }
    // Something of a storey below reaches up to this cell's underside, so it does not show.
    bool RestsOnSomething(const Grid& g, int c, int r) const {
        const float bottom = Elevation(g) - plan_.slab;
        for (const Grid& other : grids_) {
            // Skips this storey itself, any level with it and any above it.
            if (other.storey->elevation >= Elevation(g) - kEps) continue;
            const Cell* below = Across(g, c, r, other);
            if (!below || !below->symbol) continue;
            const float reach = other.storey->elevation + below->Reach();
            // The thing below must end within this storey's slab. For a floor at 3 and a slab of
            // 0.2 that means a reach between 2.8 and 3.
            if (reach >= bottom - kEps && reach <= Elevation(g) + kEps) return true;
        }
        return false;
    }
    // A storey above sits right on the top of this cell, so its top does not show.
    bool UnderSomething(const Grid& g, int c, int r) const {
        const float top = Elevation(g) + g.storey->height;
        for (const Grid& other : grids_) {
            if (other.storey->elevation <= Elevation(g) + kEps) continue;
            const Cell* above = Across(g, c, r, other);
            if (!above || !above->symbol) continue;
            const float bottom = other.storey->elevation - plan_.slab;
            // Accepts a storey whose floor lies at this one's top or up to one slab above it. With
            // a top of 3 and a slab of 0.2, floors at 3 and 3.2 count and one at 3.5 does not.
            if (bottom >= top - plan_.slab - kEps && bottom <= top + kEps) return true;
        }
        return false;
    }

    // Collects one face per cell, side and uncovered stretch of height, sorts them so that
    // joinable ones stand next to each other, and then turns each run into a single quad.
    void EdgeFaces(const Grid& g) {
        std::vector<EdgeFace> faces;
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c) {
                const Cell& a = *g.At(c, r);
                for (int d = 0; d < 4; ++d) {
                    const Cell* b = g.At(c + kDx[d], r + kDy[d]);
                    // The west and north edges carry the cell's own number, the east and south
                    // edges the next one.
                    const int line = d == 0 ? c : d == 1 ? c + 1 : d == 2 ? r : r + 1;
                    const int along = d < 2 ? r : c;
                    for (int i = 0; i < a.solidCount; ++i) {
                        const Solid& s = a.solids[static_cast<size_t>(i)];
                        int surface = s.surface;
                        // A room may dress the walls round it in its own material.
                        if (s.part == Solid::Part::Wall && b && b->walkable() && !b->floor->wallFaces.empty())
                            surface = Surface(g, "Walls", "", b->floor->wallFaces);
                        Uncovered(s.lo, s.hi, b, [&](float lo, float hi) {
                            faces.push_back({surface, d, line, lo, hi, along});
                        });
                    }
                }
            }
        // With `along` as the last criterion, the cells of one line come in rising order, which
        // the joining below depends on.
        std::sort(faces.begin(), faces.end(), [](const EdgeFace& x, const EdgeFace& y) {
            return std::tie(x.surface, x.dir, x.line, x.lo, x.hi, x.along) <
                   std::tie(y.surface, y.dir, y.line, y.lo, y.hi, y.along);
        });
        for (size_t i = 0; i < faces.size();) {
            size_t j = i + 1;
            // A gap ends the strip: rows 2, 3, 4 and 6 with equal keys become one quad for 2 to 4
            // and another for 6.
            while (j < faces.size() && faces[j].Key() == faces[i].Key() &&
                   faces[j].along == faces[j - 1].along + 1)
                ++j;
            AddEdgeQuad(g, faces[i], faces[i].along, faces[j - 1].along);
            i = j;
        }
    }

    // Calls emit(lo, hi) for the parts of [lo, hi] that the neighbour is not solid over.
    template <class Emit>
    static void Uncovered(float lo, float hi, const Cell* neighbour, Emit&& emit) {
        // The lowest height not yet dealt with. A wall from 0 to 3 beside solids 0 to 0.9 and 2.1
        // to 3 emits only 0.9 to 2.1. Without a neighbour, at the rim of the grid, the whole range
        // is emitted.
        float from = lo;
        if (neighbour)
            for (int i = 0; i < neighbour->solidCount; ++i) {
                const Solid& s = neighbour->solids[static_cast<size_t>(i)];
                if (s.hi <= from + kEps) continue;
                // Works only because the solids are sorted: the ones after this start higher
                // still.
                if (s.lo >= hi - kEps) break;
                if (s.lo > from + kEps) emit(from, s.lo);
                from = std::max(from, s.hi);
            }
        if (from < hi - kEps) emit(from, hi);
    }

    // Turns a run of cells, first to last inclusive, into one quad. The corner is chosen per
    // direction so that `right` runs to the right for someone facing the quad and cross(up, right)
    // points along the normal.
    void AddEdgeQuad(const Grid& g, const EdgeFace& f, int first, int last) {
        LevelQuad q;
        const float y = Elevation(g) + f.lo;
        q.up = {0.0f, f.hi - f.lo, 0.0f};
        if (f.dir < 2) {
            const float x = X(g, f.line);
            // The strip ends at the far edge of its last cell, hence last + 1. Rows 2 to 4 with
            // cells of 1 and an origin of 10 run from z 8 to z 5.
            const float zTop = Z(g, first), zBottom = Z(g, last + 1);
            const float length = zTop - zBottom;
            if (f.dir == 1) {
                q.corner = {x, y, zBottom};
                q.right = {0.0f, 0.0f, length};
                q.normal = Vectors::right;
            } else {
                q.corner = {x, y, zTop};
                q.right = {0.0f, 0.0f, -length};
                q.normal = Vectors::left;
            }
        } else {
            const float z = Z(g, f.line);
            const float xWest = X(g, first), xEast = X(g, last + 1);
            const float length = xEast - xWest;
            if (f.dir == 2) {
                q.corner = {xEast, y, z};
                q.right = {-length, 0.0f, 0.0f};
                q.normal = Vectors::forward;
            } else {
                q.corner = {xWest, y, z};
                q.right = {length, 0.0f, 0.0f};
                q.normal = Vectors::back;
            }
        }
        out_.surfaces[static_cast<size_t>(f.surface)].quads.push_back(q);
    }

    // Floors, ceilings, the tops and bottoms of solids, and every box, each kind
    // merged into rectangles of cells.
    void FlatFacesAndBoxes(const Grid& g) {
        const float top = g.storey->height;
        const float base = g.grounded ? 0.0f : -plan_.slab;
        const size_t count = g.cells.size();
        // (surface, height, facing up) -> cells with such a face; (surface, low, high) -> boxes.
        std::map<std::tuple<int, float, bool>, std::vector<char>> faces;
        // Masks are made per surface and height, so only cells that agree exactly on both can
        // merge.
        std::map<std::tuple<int, float, float>, std::vector<char>> boxes;
        auto mark = [count](auto& table, const auto& key, int cell) {
            auto& mask = table[key];
            // A mask is still empty when its key is first used, and gets its full size then.
            if (mask.empty()) mask.assign(count, 0);
            mask[static_cast<size_t>(cell)] = 1;
        };
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c) {
                const int i = r * g.width + c;
                const Cell& cell = *g.At(c, r);
                if (cell.walkable()) {
                    mark(faces, std::make_tuple(cell.floorSurface, 0.0f, true), i);
                    // The floor's box is added on grounded storeys too, although they have no slab
                    // solid.
                    mark(boxes, std::make_tuple(cell.floorSurface, -plan_.slab, 0.0f), i);
                }
                if (cell.ceiling >= 0.0f) {
                    mark(faces, std::make_tuple(cell.ceilingSurface, cell.ceiling, false), i);
                    // A lowered ceiling's box fills the space up to the storey's top; one at the
                    // top has no space left, so its box gets the slab's thickness above it.
                    const float upTo = cell.ceiling < top - kEps ? top : cell.ceiling + plan_.slab;
                    mark(boxes, std::make_tuple(cell.ceilingSurface, cell.ceiling, upTo), i);
                }
                for (int k = 0; k < cell.solidCount; ++k) {
                    const Solid& s = cell.solids[static_cast<size_t>(k)];
                    if (s.part == Solid::Part::Wall) mark(boxes, std::make_tuple(s.surface, s.lo, s.hi), i);
                    // The underside of a Ceiling part is already there as the cell's ceiling face.
                    if (s.part != Solid::Part::Ceiling) {
                        const bool resting = s.lo <= base + kEps;
                        // Undersides above the base, such as a lintel's, are drawn regardless.
                        // Those at the base are left out on the ground, and on upper storeys
                        // wherever something below reaches them.
                        if (!resting || (!g.grounded && !RestsOnSomething(g, c, r)))
                            mark(faces, std::make_tuple(s.surface, s.lo, false), i);
                    }
                    // A slab's top is the floor face already marked. A window's lower part ends
                    // below the storey's top and keeps its top face even with a storey above.
                    if (s.part != Solid::Part::Slab && (s.hi < top - kEps || !UnderSomething(g, c, r)))
                        mark(faces, std::make_tuple(s.surface, s.hi, true), i);
                }
            }
        for (const auto& [key, mask] : faces) {
            // Named one by one: a lambda cannot capture structured bindings before clang 16.
            const int surface = std::get<0>(key);
            const float height = std::get<1>(key);
            const bool up = std::get<2>(key);
            MergeRectangles(mask, g.width, g.height, [&](int c, int r, int w, int h) {
                AddFlatQuad(g, surface, Elevation(g) + height, up, c, r, w, h);
            });
        }
        for (const auto& [key, mask] : boxes) {
            const int surface = std::get<0>(key);
            const float lo = std::get<1>(key), hi = std::get<2>(key);
            MergeRectangles(mask, g.width, g.height, [&](int c, int r, int w, int h) {
                // z0 is the south edge and the smaller value, so the box's size comes out
                // positive.
                const float x0 = X(g, c), x1 = X(g, c + w), z0 = Z(g, r + h), z1 = Z(g, r);
                out_.surfaces[static_cast<size_t>(surface)].boxes.push_back(
                    {{(x0 + x1) * 0.5f, Elevation(g) + (lo + hi) * 0.5f, (z0 + z1) * 0.5f},
                     {x1 - x0, hi - lo, z1 - z0}});
            });
        }
    }

    // The corner is the south-west one for a face looking up and the north-west one for a face
    // looking down, which keeps cross(up, right) along the normal in both cases.
    void AddFlatQuad(const Grid& g, int surface, float y, bool up, int c, int r, int w, int h) {
        const float x0 = X(g, c), x1 = X(g, c + w), zSouth = Z(g, r + h), zNorth = Z(g, r);
        LevelQuad q;
        q.right = {x1 - x0, 0.0f, 0.0f};
        if (up) {
            q.corner = {x0, y, zSouth};
            q.up = {0.0f, 0.0f, zNorth - zSouth};
            q.normal = Vectors::up;
        } else {
            q.corner = {x0, y, zNorth};
            q.up = {0.0f, 0.0f, zSouth - zNorth};
            q.normal = Vectors::down;
        }
        out_.surfaces[static_cast<size_t>(surface)].quads.push_back(q);
    }

    void Marks(const Grid& g) {
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c) {
                const Cell& cell = *g.At(c, r);
                if (!cell.symbol) continue;
                const LevelSymbol& s = *cell.symbol;
                // Marks and lights stand at the centre of their cell.
                const float x = X(g, c) + CellSize() * 0.5f, z = Z(g, r) - CellSize() * 0.5f;
                if (s.kind == LevelSymbol::Kind::Mark) {
                    // Keeps a pointer to the legend's symbol, so the plan has to outlive the
                    // finished layout's marks.
                    out_.marks.push_back({&s, {x, Elevation(g) + s.lift, z}, SpotOf(g, c, r)});
                } else if (s.kind == LevelSymbol::Kind::Light) {
                    const float ceiling =
                        Elevation(g) + (cell.ceiling >= 0.0f ? cell.ceiling : g.storey->height);
                    out_.marks.push_back({&s, {x, ceiling - s.drop, z}, SpotOf(g, c, r)});
                    if (s.fixture.empty()) continue;
                    const float half = s.fixtureSize * 0.5f;
                    LevelQuad q;
                    // The panel follows the ceiling and ignores the lamp's drop. It faces down, so
                    // its up edge runs south.
                    q.corner = {x - half, ceiling - kPanelGap, z + half};
                    q.right = {s.fixtureSize, 0.0f, 0.0f};
                    q.up = {0.0f, 0.0f, -s.fixtureSize};
                    q.normal = Vectors::down;
                    out_.surfaces[static_cast<size_t>(Surface(g, "Lamps", "", s.fixture))].quads.push_back(q);
                }
            }
    }

    const LevelPlan& plan_;
    LevelLayout& out_;
    std::vector<Grid> grids_;
    // Maps storey index, name, tag and material name to a position in out_.surfaces.
    std::map<std::tuple<int, std::string, std::string, std::string>, int> surfaceIndex_;
};

}  // namespace

LevelLayout::LevelLayout(const LevelPlan& plan) {
    // The worker lives only for this call and writes straight into the new object.
    LayoutWorker(plan, *this).Run();
}

}  // namespace platform::level_detail

/*
 * Turns level triangles into a walkable Detour mesh that obstacles can carve, and writes or reads
 * it as bytes. Bake sorts triangles into square tiles, voxelises the tiles on several threads,
 * then adds the resulting layers to the tile cache on the calling thread, which builds mesh tiles
 * from them. Load restores both layers and mesh tiles without building. Obstacle requests only
 * queue up and set pendingChanges_; ApplyObstacleChanges later runs the queue. Bake, Load and
 * ApplyObstacleChanges end by rebuilding paths_ from the mesh, because FindPath answers from
 * paths_ and not from Detour's query.
 */
#include "platform/nav/detail/NavMeshData.h"

#include "platform/core/Log.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

namespace platform::nav_detail {

namespace {

// Used twice, and both uses must agree: it sizes the cache's tile pool in Bake and caps the layers
// taken from one tile. Floors stacked beyond the fourth layer are dropped.
constexpr int kMaxLayersPerTile = 4;
constexpr int kMaxBakeThreads = 8;
constexpr int kMaxObstacles = 256;
constexpr int kQueryNodes = 4096;
// In cells: how far a simplified outline may stray from the voxel edge it follows.
constexpr float kMaxSimplificationError = 1.3f;
// Keeps tile rebuilds from looping forever if Detour never reports being done.
constexpr int kMaxUpdateRounds = 1024;

int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

// The layers are stored as they are: they are small, and speed matters more.
struct PassThroughCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Tile rebuilds make many short-lived allocations; a bump allocator reset per
// tile keeps them cheap.
struct BumpAllocator : dtTileCacheAlloc {
    struct Block {
        std::unique_ptr<unsigned char[]> bytes;
        size_t size;
    };
    std::vector<Block> blocks;
    // Counts bytes in the last block only; earlier blocks are full or abandoned.
    size_t used = 0;
    static constexpr size_t kBlock = 1 << 20;

    void reset() override {
        // Keeps the first block for the next tile and drops the rest, so every pointer handed out
        // before is dead after a reset.
        if (blocks.size() > 1) blocks.erase(blocks.begin() + 1, blocks.end());
        used = 0;
    }
    void* alloc(const size_t size) override {
        // Rounds up to a multiple of 16 so that the next allocation starts aligned: 20 bytes take
        // (20 + 15) & ~15 = 32.
        const size_t aligned = (size + 15) & ~size_t(15);
        // A request that does not fit opens a new block, at least 1 MiB or as large as the request
        // itself. Blocks are never resized, so pointers into older ones stay valid until the
        // reset.
        if (blocks.empty() || used + aligned > blocks.back().size) {
            const size_t block = std::max(kBlock, aligned);
            blocks.push_back({std::make_unique<unsigned char[]>(block), block});
            used = 0;
        }
        void* p = blocks.back().bytes.get() + used;
        used += aligned;
        return p;
    }
    void free(void*) override {}
};

// Every walkable polygon becomes Detour area 0 with the walkable flag.
struct FlagPolygons : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // The area has to be read before the next line overwrites it. A polygon left with flag
            // 0 fails the include test of filter_.
            const bool walkable = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
            polyAreas[i] = 0;
            polyFlags[i] = walkable ? kWalkableFlag : 0;
        }
    }
};

struct RecastConfig {
    float cs, ch;
    int tileSize, border;
    int walkableHeight, walkableClimb, walkableRadius;
    float walkableSlope;
};

RecastConfig ConfigFor(const NavSettings& s, const AgentSettings& a) {
    RecastConfig c;
    // Turns world units into cells. Height and radius round up and the step rounds down, so
    // rounding never lets an agent through or over more than it can manage. With radius 0.5,
    // height 2, step 0.4 and no cell sizes given: cs is 0.167 and ch 0.083, which makes 24 cells
    // of height, 4 of climb and 3 of radius.
    c.cs = s.cellSize > 0.0f ? s.cellSize : std::max(a.radius / 3.0f, 0.05f);
    c.ch = s.cellHeight > 0.0f ? s.cellHeight : c.cs * 0.5f;
    c.walkableHeight = static_cast<int>(std::ceil(a.height / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(a.stepHeight / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(a.radius / c.cs));
    c.walkableSlope = a.maxSlope;
    // The border must exceed the erosion radius, so that walls just outside a tile still push back
    // the walkable area inside it. A radius of 3 cells gives a border of 6 and a tile limit of 255
    // - 12 = 243.
    c.border = c.walkableRadius + 3;
    // Layers are at most 255 cells wide, border included.
    c.tileSize = std::clamp(s.tileSize, 16, 255 - 2 * c.border);
    return c;
}

// Recast's heightfields, freed on every path out.
struct TileScratch {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcHeightfieldLayerSet* layers = nullptr;
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightfieldLayerSet(layers);
    }
};

// Voxelises one tile and returns its height layers, packed for the tile cache.
bool BuildTileLayers(rcContext& ctx, const RecastConfig& c, const NavGeometry& g,
                     const std::vector<int>& tris, const std::vector<unsigned char>& areas, int tx, int ty,
                     const float* origin, float yMin, float yMax, dtTileCacheCompressor& comp,
                     std::vector<std::vector<unsigned char>>& out) {
    // The voxelised box is the tile plus a border on all four sides: 64 cells with a border of 6
    // make a field 76 cells wide. The border is cut off again when the layers are built.
    const float tileWorld = static_cast<float>(c.tileSize) * c.cs;
    const float pad = static_cast<float>(c.border) * c.cs;
    float bmin[3] = {origin[0] + static_cast<float>(tx) * tileWorld - pad, yMin,
                     origin[2] + static_cast<float>(ty) * tileWorld - pad};
    float bmax[3] = {origin[0] + static_cast<float>(tx + 1) * tileWorld + pad, yMax,
                     origin[2] + static_cast<float>(ty + 1) * tileWorld + pad};
    const int side = c.tileSize + 2 * c.border;

    TileScratch s;
    s.solid = rcAllocHeightfield();
    if (!s.solid || !rcCreateHeightfield(&ctx, *s.solid, side, side, bmin, bmax, c.cs, c.ch)) return false;
    // Picks this tile's triangles out of the shared arrays. The vertices are passed whole, so the
    // indices need no remapping.
    if (!tris.empty()) {
        std::vector<int> local;
        std::vector<unsigned char> localAreas;
        local.reserve(tris.size() * 3);
        for (int t : tris) {
            local.insert(local.end(), {g.triangles[3 * t], g.triangles[3 * t + 1], g.triangles[3 * t + 2]});
            localAreas.push_back(areas[t]);
        }
        if (!rcRasterizeTriangles(&ctx, g.vertices.data(), static_cast<int>(g.vertices.size() / 3),
                                  local.data(), localAreas.data(), static_cast<int>(tris.size()), *s.solid,
                                  c.walkableClimb))
            return false;
    }
    // The order matters. The first filter makes low steps such as kerbs walkable and would undo
    // the ledge filter if it ran after it; the last one removes floor without enough headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *s.solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *s.solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *s.solid);
    s.compact = rcAllocCompactHeightfield();
    if (!s.compact ||
        !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *s.solid, *s.compact))
        return false;
    // Shrinks walkable ground by the agent radius, so that a path for the agent's centre keeps its
    // body off walls and edges.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *s.compact)) return false;
    s.layers = rcAllocHeightfieldLayerSet();
    if (!s.layers || !rcBuildHeightfieldLayers(&ctx, *s.compact, c.border, c.walkableHeight, *s.layers))
        return false;

    // A tile without walkable ground may yield no layers, which still counts as success.
    for (int i = 0; i < std::min(s.layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = s.layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header stores cell sizes and bounds in single bytes, which is why ConfigFor limits
        // the tile size.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // Copied into a vector so the worker's result owns plain memory; the buffer came from
        // Detour's allocator and has to go back through dtFree.
        out.emplace_back(data, data + size);
        dtFree(data);
    }
    return true;
}

// Writes the value's memory as it is, so T must be trivially copyable, and the bytes can be read
// back only by a build with the same struct layout.
template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <class T>
bool Take(const char*& p, const char* end, T& value) {
    // Compares sizes before reading; on a short buffer neither p nor value changes.
    if (end - p < static_cast<std::ptrdiff_t>(sizeof(T))) return false;
    std::memcpy(&value, p, sizeof(T));
    p += sizeof(T);
    return true;
}

}  // namespace

// The tile cache keeps raw pointers to these three, so they have to outlive it. The destructor
// body frees the cache before parts_ is destroyed.
struct NavMeshData::Parts {
    BumpAllocator alloc;
    PassThroughCompressor compressor;
    FlagPolygons process;
};

NavMeshData::NavMeshData(const AgentSettings& agent) : agent_(agent), parts_(std::make_unique<Parts>()) {
    filter_.setIncludeFlags(kWalkableFlag);
    filter_.setExcludeFlags(0);
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh and goes first. After a failed Init some of these may be
    // null, which Detour's free functions accept.
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

bool NavMeshData::Init(const dtTileCacheParams& cacheParams, const dtNavMeshParams& meshParams) {
    // Kept as members because Save writes them and Load needs the same values to set up equal
    // pools.
    cacheParams_ = cacheParams;
    meshParams_ = meshParams;
    cache_ = dtAllocTileCache();
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    return cache_ && mesh_ && query_ &&
           dtStatusSucceed(
               cache_->init(&cacheParams_, &parts_->alloc, &parts_->compressor, &parts_->process)) &&
           dtStatusSucceed(mesh_->init(&meshParams_)) && dtStatusSucceed(query_->init(mesh_, kQueryNodes));
}

std::unique_ptr<NavMeshData> NavMeshData::Bake(const NavGeometry& g, const NavSettings& settings,
                                               const AgentSettings& agent) {
    auto data = std::unique_ptr<NavMeshData>(new NavMeshData(agent));
    const RecastConfig c = ConfigFor(settings, agent);
    // Tiles start at the low corner of the geometry's bounds. The count rounds up and is at least
    // 1, so a level with no extent along an axis still gets a tile: 30 units with tiles of 10.67
    // give 3.
    const float tileWorld = static_cast<float>(c.tileSize) * c.cs;
    const float origin[3] = {g.lo.x, g.lo.y, g.lo.z};
    const int tilesX = std::max(1, static_cast<int>(std::ceil((g.hi.x - g.lo.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((g.hi.z - g.lo.z) / tileWorld)));

    dtTileCacheParams cp{};
    dtVcopy(cp.orig, origin);
    cp.cs = c.cs;
    cp.ch = c.ch;
    cp.width = c.tileSize;
    cp.height = c.tileSize;
    // The tile cache takes these three in world units, unlike the cell counts in RecastConfig.
    cp.walkableHeight = agent.height;
    cp.walkableRadius = agent.radius;
    cp.walkableClimb = agent.stepHeight;
    cp.maxSimplificationError = kMaxSimplificationError;
    cp.maxTiles = tilesX * tilesZ * kMaxLayersPerTile;
    cp.maxObstacles = kMaxObstacles;

    dtNavMeshParams mp{};
    dtVcopy(mp.orig, origin);
    // Has to equal width times cs in the cache parameters, or mesh tiles would not line up with
    // their layers.
    mp.tileWidth = tileWorld;
    mp.tileHeight = tileWorld;
    // Tile and polygon numbers share 22 bits of a 32-bit reference, since Detour refuses fewer
    // than 10 bits for its salt. 5 x 4 tiles with 4 layers need 80 slots: rounded up to 128 that
    // is 7 bits, leaving 15 bits or 32768 polygons per tile.
    const int tileBits = std::min(Log2(NextPow2(cp.maxTiles)), 14);
    mp.maxTiles = 1 << tileBits;
    mp.maxPolys = 1 << (22 - tileBits);
    if (!data->Init(cp, mp)) {
        Debug::LogError("NavMesh:: could not set up a navigation mesh of " + std::to_string(tilesX * tilesZ) +
                        " tiles; make the level smaller or the cells larger.");
        return nullptr;
    }

    // Walkable triangles, and which tiles each one touches.
    const int triCount = g.triangleCount();
    // Triangles too steep to walk on keep area 0. They are still rasterised, because they block
    // the space they fill.
    std::vector<unsigned char> areas(static_cast<size_t>(triCount), 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, c.walkableSlope, g.vertices.data(), static_cast<int>(g.vertices.size() / 3),
                            g.triangles.data(), triCount, areas.data());
    std::vector<std::vector<int>> perTile(static_cast<size_t>(tilesX * tilesZ));
    const float pad = static_cast<float>(c.border) * c.cs;
    for (int t = 0; t < triCount; ++t) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &g.vertices[3 * static_cast<size_t>(g.triangles[3 * t + k])];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // The range is widened by the border, so a triangle near an edge also goes to the
        // neighbour whose border it reaches. With tiles of 10 and a border of 1, a triangle from x
        // 9.5 to 9.8 lands in tile floor(0.85) = 0 and tile floor(1.08) = 1.
        const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - pad - origin[0]) / tileWorld)));
        const int x1 =
            std::min(tilesX - 1, static_cast<int>(std::floor((hi[0] + pad - origin[0]) / tileWorld)));
        const int z0 = std::max(0, static_cast<int>(std::floor((lo[1] - pad - origin[2]) / tileWorld)));
        const int z1 =
            std::min(tilesZ - 1, static_cast<int>(std::floor((hi[1] + pad - origin[2]) / tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) perTile[static_cast<size_t>(z * tilesX + x)].push_back(t);
    }

    // Tiles are voxelised side by side on worker threads, each with its own Recast
    // context; the tile cache takes them in order afterwards.
    const int tileCount = tilesX * tilesZ;
    std::vector<std::vector<std::vector<unsigned char>>> tileLayers(static_cast<size_t>(tileCount));
    // Chars rather than bools: vector<bool> packs bits, and threads writing neighbouring tiles
    // would then race on one byte.
    std::vector<char> tileOk(static_cast<size_t>(tileCount), 0);
    std::atomic<int> nextTile{0};
    // Threads draw tile numbers from the shared counter, so slow tiles do not hold up the others.
    // Each writes only the slots of its own tile; the geometry, areas and stateless compressor are
    // shared without locks.
    auto work = [&] {
        rcContext local(false);
        for (int i = nextTile++; i < tileCount; i = nextTile++)
            tileOk[static_cast<size_t>(i)] = BuildTileLayers(
                local, c, g, perTile[static_cast<size_t>(i)], areas, i % tilesX, i / tilesX, origin,
                g.lo.y - 1.0f, g.hi.y + 1.0f, data->parts_->compressor, tileLayers[static_cast<size_t>(i)]);
    };
    // hardware_concurrency may return 0, hence the lower bound of 1. The calling thread works too,
    // so 3 tiles on 8 cores start 2 helpers.
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxBakeThreads);
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(workers, tileCount); ++t) helpers.emplace_back(work);
    work();
    // All results must be in before the loop below reads them, and the helpers refer to locals of
    // this function.
    for (std::thread& t : helpers) t.join();

    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x) {
            const size_t i = static_cast<size_t>(z * tilesX + x);
            if (!tileOk[i]) {
                Debug::LogError("NavMesh:: baking tile (" + std::to_string(x) + ", " + std::to_string(z) +
                                ") failed; the level has no navigation mesh.");
                return nullptr;
            }
            for (auto& layer : tileLayers[i]) {
                // With the free-data flag the cache takes over the buffer and releases it through
                // Detour's allocator, so it has to come from dtAlloc. If addTile fails, ownership
                // stays here.
                auto* copy =
                    static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
                std::memcpy(copy, layer.data(), layer.size());
                if (dtStatusFailed(data->cache_->addTile(copy, static_cast<int>(layer.size()),
                                                         DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    dtFree(copy);
                    Debug::LogError("NavMesh:: too many layers in tile (" + std::to_string(x) + ", " +
                                    std::to_string(z) + "); parts of the level are left out.");
                }
            }
            // Runs once all layers of this tile are in the cache, because it builds a mesh tile
            // for each of them. Links to neighbours are made as tiles are added.
            data->cache_->buildNavMeshTilesAt(x, z, data->mesh_);
        }
    data->paths_.Rebuild(*data->mesh_);
    return data;
}

void NavMeshData::Save(std::string& out) const {
    Put(out, cacheParams_);
    Put(out, meshParams_);
    // Empty slots of the pool are skipped, so the number of used ones is written first to tell
    // Load how many records follow.
    int count = 0;
    for (int i = 0; i < cache_->getTileCount(); ++i)
        if (cache_->getTile(i)->header) ++count;
    Put(out, count);
    for (int i = 0; i < cache_->getTileCount(); ++i) {
        const dtCompressedTile* tile = cache_->getTile(i);
        if (!tile->header) continue;
        Put(out, tile->dataSize);
        out.append(reinterpret_cast<const char*>(tile->data), static_cast<size_t>(tile->dataSize));
    }
    // The mesh tiles built from them, so loading need not build them again.
    const dtNavMesh* m = mesh_;
    // Mesh tiles are written as they stand, with any holes carved by then, while the obstacles
    // themselves are not stored.
    int built = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header && t->dataSize > 0) ++built;
    Put(out, built);
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (!t || !t->header || t->dataSize <= 0) continue;
        Put(out, t->dataSize);
        out.append(reinterpret_cast<const char*>(t->data), static_cast<size_t>(t->dataSize));
    }
}

std::unique_ptr<NavMeshData> NavMeshData::Load(const char*& p, const char* end, const AgentSettings& agent) {
    auto data = std::unique_ptr<NavMeshData>(new NavMeshData(agent));
    dtTileCacheParams cp{};
    dtNavMeshParams mp{};
    int count = 0;
    // Reads in exactly the order Save writes. After a failure p may already have moved, so the
    // caller cannot go on reading from it.
    if (!Take(p, end, cp) || !Take(p, end, mp) || !Take(p, end, count) || count < 0 || count > cp.maxTiles)
        return nullptr;
    if (!data->Init(cp, mp)) return nullptr;
    for (int i = 0; i < count; ++i) {
        int size = 0;
        if (!Take(p, end, size) || size < static_cast<int>(sizeof(dtTileCacheLayerHeader)) || end - p < size)
            return nullptr;
        // Copied out before it is checked, since p need not be aligned for the header type.
        dtTileCacheLayerHeader header;
        std::memcpy(&header, p, sizeof(header));
        if (header.magic != DT_TILECACHE_MAGIC || header.version != DT_TILECACHE_VERSION) return nullptr;
        auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        std::memcpy(copy, p, static_cast<size_t>(size));
        p += size;
        // As in Bake, the cache owns the buffer only if this succeeds. The layers are restored so
        // that later obstacle changes can rebuild tiles from them.
        if (dtStatusFailed(data->cache_->addTile(copy, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(copy);
            return nullptr;
        }
    }
    int built = 0;
    if (!Take(p, end, built) || built < 0 || built > mp.maxTiles) return nullptr;
    for (int i = 0; i < built; ++i) {
        int size = 0;
        if (!Take(p, end, size) || size < static_cast<int>(sizeof(dtMeshHeader)) || end - p < size)
            return nullptr;
        dtMeshHeader header;
        std::memcpy(&header, p, sizeof(header));
        if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return nullptr;
        auto* copy = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        std::memcpy(copy, p, static_cast<size_t>(size));
        p += size;
        if (dtStatusFailed(data->mesh_->addTile(copy, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(copy);
            return nullptr;
        }
    }
    // Needed here as well: the mesh tiles were added directly, and paths_ knows nothing of them
    // until now.
    data->paths_.Rebuild(*data->mesh_);
    return data;
}

int NavMeshData::FindPath(dtPolyRef start, const float* startPos, dtPolyRef goal, const float* goalPos,
                          const dtQueryFilter& filter, dtPolyRef* path, int maxPath, bool& partial) {
    // Only the filter's include flags take part; its exclude flags and area costs have no effect
    // on the result.
    return paths_.FindPath(start, startPos, goal, goalPos, filter.getIncludeFlags(), path, maxPath, partial);
}

int NavMeshData::polygonCount() const {
    int polys = 0;
    // The const pointer is needed: Detour's non-const getTile is private.
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) polys += t->header->polyCount;
    return polys;
}

int NavMeshData::tileCount() const {
    int tiles = 0;
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) ++tiles;
    return tiles;
}

template <class Add>
dtObstacleRef NavMeshData::Request(Add add) {
    dtObstacleRef ref = 0;
    dtStatus status = add(&ref);
    // This status means the cache's request queue is full, not its obstacle pool. Applying the
    // queued changes empties it, so the request is tried once more.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        ApplyObstacleChanges();
        status = add(&ref);
    }
    if (dtStatusFailed(status)) {
        Debug::LogError("NavMeshObstacle:: the navigation mesh holds at most " +
                        std::to_string(kMaxObstacles) + " carving obstacles; this one does not carve.");
        // 0 is never a valid reference, and RemoveObstacle ignores it, so callers can hand it back
        // without a check.
        return 0;
    }
    pendingChanges_ = true;
    return ref;
}

dtObstacleRef NavMeshData::AddBox(const Vec3& centre, const Vec3& halfExtents, float yawRadians) {
    const float c[3] = {centre.x, centre.y, centre.z};
    // Only the horizontal extents grow, along the box's own axes before the turn. With radius 0.5,
    // half extents of 1 x 2 x 1 become 1.5 x 2 x 1.5.
    const float h[3] = {halfExtents.x + agent_.radius, halfExtents.y, halfExtents.z + agent_.radius};
    return Request([&](dtObstacleRef* ref) { return cache_->addBoxObstacle(c, h, yawRadians, ref); });
}

dtObstacleRef NavMeshData::AddCylinder(const Vec3& base, float radius, float height) {
    const float b[3] = {base.x, base.y, base.z};
    return Request(
        [&](dtObstacleRef* ref) { return cache_->addObstacle(b, radius + agent_.radius, height, ref); });
}

void NavMeshData::RemoveObstacle(dtObstacleRef ref) {
    if (!ref) return;
    // A full queue is emptied and the removal repeated, as in Request; otherwise the hole would
    // stay in the mesh.
    if (dtStatusDetail(cache_->removeObstacle(ref), DT_BUFFER_TOO_SMALL)) {
        ApplyObstacleChanges();
        cache_->removeObstacle(ref);
    }
    pendingChanges_ = true;
}

bool NavMeshData::ApplyObstacleChanges() {
    // Cheap to call every frame: without queued changes neither the tiles nor paths_ are touched.
    if (!pendingChanges_) return false;
    pendingChanges_ = false;
    bool upToDate = false;
    // One update call rebuilds at most one tile, so it is repeated until the cache reports that no
    // request or tile is waiting.
    for (int round = 0; round < kMaxUpdateRounds && !upToDate; ++round)
        if (dtStatusFailed(cache_->update(0.0f, mesh_, &upToDate))) break;
    paths_.Rebuild(*mesh_);
    return true;
}

}  // namespace platform::nav_detail

/*
 * Finds polygon routes over a Detour mesh by A* on flat arrays copied from it. Rebuild turns
 * polygons into nodes, edge crossings into links and the ways from one link to the next into
 * steps, then has Measure fill the table of landmark distances. FindPath maps both polygon
 * references to nodes with IndexOf, searches with Estimate as its guess of the way left, and walks
 * parent_ back to write the path. Rebuild has to run first, and again after a change to the mesh's
 * tiles or polygon flags, since searches read the copy. Searches share the stamp, cost and heap
 * arrays, so one object can run only one at a time.
 */
#include "platform/nav/detail/PathFinder.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::nav_detail {

namespace {

constexpr int kMaxLandmarks = 8;
// Distances of places a landmark cannot reach: finite, so estimates need no tests.
constexpr float kUnreached = 1e6f;

// Costs closer than this count as equal, so rounding does not decide between them.
constexpr float kCostGrain = 1.0f / 256.0f;

// Lower cost first; among equal costs, nearer the goal first.
bool Later(const auto& a, const auto& b) {
    // The standard heap functions keep the greatest element on top, so "greater" here means later:
    // the lowest key comes out first.
    return a.key > b.key || (a.key == b.key && a.h > b.h);
}
// Costs are compared in whole grains: 10.001 and 10.003 both give 2560 and tie, while 10.004 gives
// 2561. An estimate of kUnreached gives 256,000,000, well inside an int32_t.
int32_t KeyOf(float f) {
    return static_cast<int32_t>(f / kCostGrain);
}

}  // namespace

void PathFinder::Rebuild(const dtNavMesh& mesh) {
    // The pointer is kept for IndexOf, which decodes references with it, so the mesh must outlive
    // its use here.
    mesh_ = &mesh;
    const int tiles = mesh.getMaxTiles();
    // One entry more than there are tiles, so that the nodes of tile t are always tileBase_[t] up
    // to tileBase_[t + 1].
    tileBase_.assign(static_cast<size_t>(tiles) + 1, 0);
    refs_.clear();
    flags_.clear();
    for (int t = 0; t < tiles; ++t) {
        tileBase_[static_cast<size_t>(t)] = static_cast<int>(refs_.size());
        const dtMeshTile* tile = mesh.getTile(t);
        // An empty tile slot adds no nodes; its base equals the next tile's, which makes its range
        // empty.
        if (!tile || !tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            refs_.push_back(base | static_cast<dtPolyRef>(p));
            // A polygon that is not ground gets flags 0, which no includeFlags can match, so
            // FindPath never enters one.
            flags_.push_back(tile->polys[p].getType() == DT_POLYTYPE_GROUND ? tile->polys[p].flags : 0);
        }
    }
    tileBase_[static_cast<size_t>(tiles)] = static_cast<int>(refs_.size());

    const int nodes = static_cast<int>(refs_.size());
    firstLink_.assign(static_cast<size_t>(nodes) + 1, 0);
    links_.clear();
    for (int n = 0; n < nodes; ++n) {
        firstLink_[static_cast<size_t>(n)] = static_cast<int>(links_.size());
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(refs_[static_cast<size_t>(n)], &tile, &poly);
        for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            const dtLink& link = tile->links[l];
            const int to = IndexOf(link.ref);
            // Without a node for its target a link could not be followed, so it is left out of the
            // graph.
            if (to < 0) continue;
            const float* a = &tile->verts[poly->verts[link.edge] * 3];
            const float* b = &tile->verts[poly->verts[(link.edge + 1) % poly->vertCount] * 3];
            float left[3], right[3];
            dtVcopy(left, a);
            dtVcopy(right, b);
            // A link across a tile border may cover only part of the edge.
            if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
                // bmin and bmax are fractions of the edge in 255ths: 51 and 153 keep the part from
                // 0.2 to 0.6, which puts the middle at 0.4 instead of 0.5.
                dtVlerp(left, a, b, link.bmin / 255.0f);
                dtVlerp(right, a, b, link.bmax / 255.0f);
            }
            Link out{n, to, {}};
            dtVlerp(out.mid, left, right, 0.5f);
            links_.push_back(out);
        }
    }
    firstLink_[static_cast<size_t>(nodes)] = static_cast<int>(links_.size());
    // The steps on from each link; going back is the step to the link across the
    // same edge, whose middle is the same point.
    firstStep_.assign(links_.size() + 1, 0);
    steps_.clear();
    // This needs links_ and firstLink_ complete, since a link may lead to a node whose own links
    // were added after it.
    for (size_t l = 0; l < links_.size(); ++l) {
        firstStep_[l] = static_cast<int>(steps_.size());
        const Link& link = links_[l];
        for (int o = firstLink_[static_cast<size_t>(link.to)];
             o < firstLink_[static_cast<size_t>(link.to) + 1]; ++o)
            steps_.push_back({o, dtVdist(link.mid, links_[static_cast<size_t>(o)].mid)});
    }
    firstStep_[links_.size()] = static_cast<int>(steps_.size());

    // Landmarks, each as far as can be from those before it.
    const int links = static_cast<int>(links_.size());
    landmarks_ = links ? std::min(kMaxLandmarks, links) : 0;
    // Rows are kMaxLandmarks wide even when there are fewer landmarks. The spare columns stay at
    // kUnreached, here and in FindPath's landmarkToGoal, so they differ by 0 and add nothing to an
    // estimate.
    landmarkDist_.assign(static_cast<size_t>(links) * kMaxLandmarks, kUnreached);
    // For each link, the distance to the closest landmark so far; the next landmark is the link
    // where this is largest.
    std::vector<float> nearest(static_cast<size_t>(links), kUnreached), dist;
    int source = 0;
    for (int k = 0; k < landmarks_; ++k) {
        if (k == 0) {
            // The link farthest from the first one starts the spread.
            float far = -1.0f;
            for (int l = 0; l < links; ++l)
                if (const float d = dtVdistSqr(links_[static_cast<size_t>(l)].mid, links_[0].mid); d > far) {
                    far = d;
                    source = l;
                }
        }
        Measure(source, dist);
        for (int l = 0; l < links; ++l)
            landmarkDist_[static_cast<size_t>(l) * kMaxLandmarks + static_cast<size_t>(k)] =
                dist[static_cast<size_t>(l)];
        float far = -1.0f;
        int next = source;
        for (int l = 0; l < links; ++l) {
            const size_t i = static_cast<size_t>(l);
            nearest[i] = std::min(nearest[i], dist[i]);
            // Links the landmarks cannot reach lie in other islands: worth a landmark of their own.
            const float spread = nearest[i] == kUnreached ? std::numeric_limits<float>::max() : nearest[i];
            // A strict comparison keeps the first of equally far links, so the same mesh gives the
            // same landmarks. As far starts at -1, some link is always chosen.
            if (spread > far) {
                far = spread;
                next = l;
            }
        }
        source = next;
    }

    // Stamp 0 marks a node no search has touched. FindPath raises search_ before using it, so the
    // first search after this runs as 1.
    stamp_.assign(static_cast<size_t>(nodes), 0);
    cost_.assign(static_cast<size_t>(nodes), 0.0f);
    estimate_.assign(static_cast<size_t>(nodes), 0.0f);
    parent_.assign(static_cast<size_t>(nodes), -1);
    entry_.assign(static_cast<size_t>(nodes), -1);
    search_ = 0;
}

// Dijkstra's algorithm over the steps. Polygon flags play no part: a search that shuts polygons
// out can only find longer routes, so these distances still serve as lower bounds for it.
void PathFinder::Measure(int source, std::vector<float>& dist) const {
    dist.assign(links_.size(), kUnreached);
    std::vector<std::pair<float, int>> heap;
    auto later = [](const auto& a, const auto& b) { return a.first > b.first; };
    auto reach = [&](int l, float d) {
        // Only a strictly shorter way counts, which also stops the zero-length steps back across
        // an edge from going round for ever.
        if (d >= dist[static_cast<size_t>(l)]) return;
        dist[static_cast<size_t>(l)] = d;
        heap.push_back({d, l});
        std::push_heap(heap.begin(), heap.end(), later);
    };
    reach(source, 0.0f);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const auto [d, l] = heap.back();
        heap.pop_back();
        // A link is pushed again each time its distance falls, and the older entries stay in the
        // heap; they are dropped here as they surface.
        if (d > dist[static_cast<size_t>(l)]) continue;
        for (int s = firstStep_[static_cast<size_t>(l)]; s < firstStep_[static_cast<size_t>(l) + 1]; ++s)
            reach(steps_[static_cast<size_t>(s)].link, d + steps_[static_cast<size_t>(s)].length);
    }
}

int PathFinder::IndexOf(dtPolyRef ref) const {
    if (!mesh_ || !ref) return -1;
    unsigned int salt, tile, poly;
    mesh_->decodePolyId(ref, salt, tile, poly);
    // tileBase_ has one entry past the last tile, so this also guards the read of tileBase_[tile +
    // 1] below.
    if (tile + 1 >= tileBase_.size()) return -1;
    const int index = tileBase_[tile] + static_cast<int>(poly);
    // The range test keeps the index within the tile's own nodes. Comparing the whole reference
    // also refuses one whose salt differs from the copied one, as after a tile was replaced.
    return index < tileBase_[tile + 1] && refs_[static_cast<size_t>(index)] == ref ? index : -1;
}

float PathFinder::Estimate(int link, const float* landmarkToGoal, const float* pos,
                           const float* goalPos) const {
    float h = dtVdist(pos, goalPos);
    // The start point lies on no link and has no row in the table, so the straight line has to do.
    if (link < 0) return h;
    // Where a landmark reaches only one of the two points, the goal cannot be
    // reached from here at all, and a huge estimate just leaves the place for last.
    const float* row = &landmarkDist_[static_cast<size_t>(link) * kMaxLandmarks];
    float bound = 0.0f;
    // If a landmark is 30 from the goal and 12 from this link, at least 18 are left, even where
    // the straight line says 5. The best landmark wins.
    for (int k = 0; k < kMaxLandmarks; ++k) bound = std::max(bound, std::fabs(landmarkToGoal[k] - row[k]));
    return std::max(h, bound);
}

int PathFinder::FindPath(dtPolyRef start, const float* startPos, dtPolyRef goal, const float* goalPos,
                         unsigned short includeFlags, dtPolyRef* path, int maxPath, bool& partial) {
    partial = false;
    const int from = IndexOf(start), to = IndexOf(goal);
    if (from < 0 || to < 0 || maxPath <= 0) return 0;
    // Raising the number makes the marks of earlier searches out of date at once, without clearing
    // the arrays.
    if (++search_ == 0) {  // the stamps wrapped: forget them all
        std::fill(stamp_.begin(), stamp_.end(), 0);
        search_ = 1;
    }
    // Each landmark's distance to the goal: to one of the goal's edges, then straight.
    float landmarkToGoal[kMaxLandmarks];
    std::fill(landmarkToGoal, landmarkToGoal + kMaxLandmarks, kUnreached);
    // The table holds distances to links, not to points inside polygons. With edges at 20 and 26
    // from a landmark and legs of 9 and 2 to the goal, the landmark's distance is min(29, 28) =
    // 28.
    for (int l = firstLink_[static_cast<size_t>(to)]; l < firstLink_[static_cast<size_t>(to) + 1]; ++l) {
        const float* row = &landmarkDist_[static_cast<size_t>(l) * kMaxLandmarks];
        const float leg = dtVdist(links_[static_cast<size_t>(l)].mid, goalPos);
        for (int k = 0; k < landmarks_; ++k)
            if (row[k] < kUnreached) landmarkToGoal[k] = std::min(landmarkToGoal[k], row[k] + leg);
    }

    const auto earlier = [](const Open& a, const Open& b) { return Later(a, b); };
    stamp_[static_cast<size_t>(from)] = search_;
    cost_[static_cast<size_t>(from)] = 0.0f;
    parent_[static_cast<size_t>(from)] = -1;
    entry_[static_cast<size_t>(from)] = -1;
    const float h0 = Estimate(-1, landmarkToGoal, startPos, goalPos);
    estimate_[static_cast<size_t>(from)] = h0;
    open_.clear();
    // A single element is already a heap, so no push_heap is needed.
    open_.push_back({h0, h0, KeyOf(h0), from});
    // The polygon to fall back on when the goal is not reached. It starts as the start polygon, so
    // even a search that gets nowhere returns a path of one.
    int best = from;
    float bestDistance = dtVdist(startPos, goalPos);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), earlier);
        const Open top = open_.back();
        open_.pop_back();
        const size_t n = static_cast<size_t>(top.node);
        // Comparing floats exactly works because f was summed from the same two values that were
        // stored. A node reached again more cheaply leaves its old entry behind, and that one no
        // longer matches.
        if (top.f != cost_[n] + estimate_[n]) continue;  // superseded by a cheaper way in
        // The search ends when the goal is taken from the heap, not when it is first seen, as
        // another edge may still give a shorter way in.
        if (top.node == to) {
            best = to;
            break;
        }
        // Onwards from the entry link's steps; from the start point, straight to each link.
        const int entry = entry_[n];
        const int first = entry >= 0 ? firstStep_[static_cast<size_t>(entry)] : firstLink_[n];
        const int last = entry >= 0 ? firstStep_[static_cast<size_t>(entry) + 1] : firstLink_[n + 1];
        for (int i = first; i < last; ++i) {
            const int l = entry >= 0 ? steps_[static_cast<size_t>(i)].link : i;
            const Link& link = links_[static_cast<size_t>(l)];
            const size_t next = static_cast<size_t>(link.to);
            // Only polygons being entered are tested, so the start polygon's own flags do not
            // matter.
            if (!(flags_[next] & includeFlags)) continue;
            float g =
                cost_[n] + (entry >= 0 ? steps_[static_cast<size_t>(i)].length : dtVdist(startPos, link.mid));
            float h = 0.0f;
            // The last leg inside the goal polygon is part of its cost, so ways in through
            // different edges compare by full length: 10 + 4 loses to 12 + 1.
            if (link.to == to)
                g += dtVdist(link.mid, goalPos);
            else
                h = Estimate(l, landmarkToGoal, link.mid, goalPos);
            // cost_ may hold a value from an earlier search, so the stamp is tested first. Costs
            // never fall from parent to child, so with equal costs refused too, the parent chain
            // cannot close into a ring.
            if (stamp_[next] == search_ && cost_[next] <= g) continue;
            stamp_[next] = search_;
            cost_[next] = g;
            estimate_[next] = h;
            parent_[next] = top.node;
            entry_[next] = l;
            // Nearness is taken in a straight line from the point of entry, and the first of
            // equally near polygons stays.
            if (const float d = dtVdist(link.mid, goalPos); d < bestDistance) {
                bestDistance = d;
                best = link.to;
            }
            open_.push_back({g + h, h, KeyOf(g + h), link.to});
            std::push_heap(open_.begin(), open_.end(), earlier);
        }
    }
    partial = best != to;
    int count = 0;
    for (int n = best; n >= 0; n = parent_[static_cast<size_t>(n)]) ++count;
    // A path longer than the buffer keeps its start, and ends short.
    int skip = std::max(0, count - maxPath);
    if (skip > 0) partial = true;
    count -= skip;
    int i = count;
    for (int n = best; n >= 0; n = parent_[static_cast<size_t>(n)]) {
        if (skip > 0) {
            --skip;
            continue;
        }
        // Filling from the back turns the chain round, so path[0] is the start polygon.
        path[--i] = refs_[static_cast<size_t>(n)];
    }
    return count;
}

}  // namespace platform::nav_detail

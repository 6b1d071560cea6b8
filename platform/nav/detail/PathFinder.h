#pragma once
// Engine-internal: A* over a navigation mesh's polygons, on a compact copy of the
// polygon graph that is made again whenever the mesh's tiles change.
//
// As in Detour's own search, a route enters each polygon at the middle of the edge
// it crosses, and the search looks for the shortest such route. To look at few
// polygons it estimates the way left with landmarks: a handful of far-apart edge
// middles whose shortest distances to every other edge middle are worked out when
// the graph is made; by the triangle inequality |d(L, goal) - d(L, here)| never
// overestimates, and it is close in levels of rooms and doors, where the straight
// line is far too hopeful. Ties go to the polygon nearer the goal, so of many equally
// short routes one is followed through.

#include <recastnavigation/DetourNavMesh.h>

#include <cstdint>
#include <vector>

namespace platform::nav_detail {

class PathFinder {
public:
    // Copies the graph of the mesh as it is now and measures the landmarks.
    void Rebuild(const dtNavMesh& mesh);
    // Fills `path` with the polygons from `start` to `goal`, or, when the goal cannot
    // be reached, to the reachable polygon nearest it (`partial` then set). Returns
    // the polygon count, 0 when `start` or `goal` are not in the graph.
    int FindPath(dtPolyRef start, const float* startPos, dtPolyRef goal, const float* goalPos,
                 unsigned short includeFlags, dtPolyRef* path, int maxPath, bool& partial);

private:
    struct Link {
        int from, to;
        float mid[3];
    };
    // From one link's middle across the polygon it enters to a link out of it.
    struct Step {
        int link;
        float length;
    };
    struct Open {
        float f, h;
        int32_t key;  // f in steps of the cost grain
        int node;
    };
    int IndexOf(dtPolyRef ref) const;
    // Shortest distances from one link's middle to every link's middle, over
    // polygons with `includeFlags` (all of them when measuring landmarks).
    void Measure(int source, std::vector<float>& dist) const;
    float Estimate(int link, const float* landmarkToGoal, const float* pos, const float* goalPos) const;

    const dtNavMesh* mesh_ = nullptr;
    std::vector<int> tileBase_;          // first node of each tile
    std::vector<dtPolyRef> refs_;        // node -> polygon
    std::vector<unsigned short> flags_;  // node -> polygon flags
    std::vector<int> firstLink_;         // node -> its links in links_ (one past the end last)
    std::vector<Link> links_;
    std::vector<int> firstStep_;  // link -> its steps in steps_ (one past the end last)
    std::vector<Step> steps_;
    int landmarks_ = 0;
    std::vector<float> landmarkDist_;  // [link * kMaxLandmarks + landmark]
    // Per search; a node counts only when its stamp is the search's.
    std::vector<uint32_t> stamp_;
    std::vector<float> cost_, estimate_;
    // entry: the link the node was reached by, at whose middle the search stands
    // there (-1 for the start polygon, entered at the start point).
    std::vector<int> parent_, entry_;
    std::vector<Open> open_;
    uint32_t search_ = 0;
};

}  // namespace platform::nav_detail

/*
 * Moves agents across the level's navigation meshes, carves obstacles out of them and answers path
 * and position queries. Add ties a component to a slot through its slot_ pointer; Place puts the
 * agent on a mesh and SetDestination only marks its slot as pending. Update then does the work in
 * order: obstacle changes first, then for each enabled agent a plan if one is pending and a step
 * along its corridor. An agent whose slot has no mesh is placed again on later updates. The const
 * queries at the end touch no slot, so they can be asked without disturbing agents.
 */
#include "platform/nav/detail/NavWorld.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/detail/SlotVector.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>

namespace platform::nav_detail {

namespace {

// The first world built while none is registered. A second one built meanwhile does not take its
// place, and only the registered world clears the pointer when it dies.
NavWorld* current = nullptr;

// How far from a point the mesh is looked for: sideways, and up or down.
const float kSearchExtents[3] = {2.0f, 3.0f, 2.0f};
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 16;
// An agent this far from where it was put on the mesh was moved by game code.
constexpr float kMovedTolerance = 1e-3f;
constexpr float kCarveTurnDegrees = 5.0f;

// Detour passes points as three consecutive floats. The opposite direction, &v.x, relies on Vec3
// keeping x, y and z side by side.
Vec3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

// Our meshes have one area, "Walkable", bit 0 of an area mask.
dtQueryFilter FilterFor(const NavMeshData& d, int areaMask) {
    // A copy, so the mesh's own filter stays as it was. With include flags 0 no polygon passes, so
    // searches come back with ref 0: mask 6 (bits 1 and 2) finds nothing, mask -1 finds everything
    // the mesh's filter allows.
    dtQueryFilter f = d.filter();
    if (!(areaMask & 1)) f.setIncludeFlags(0);
    return f;
}

// Heading in radians about the up axis: 0 when facing +z, pi/2 when facing +x.
float YawOf(const Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z);
}

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

NavWorld::NavWorld() {
    if (!current) current = this;
}

NavWorld::~NavWorld() {
    // The components can outlive the world. With slot_ null, a later Remove or SetDestination
    // finds no slot instead of a dangling one.
    for (auto& a : agents_) a->agent->slot_ = nullptr;
    for (auto& o : obstacles_) o->obstacle->slot_ = nullptr;
    if (current == this) current = nullptr;
}

NavWorld* NavWorld::Current() {
    return current;
}

// The pointer belongs to meshes_ and is good only until the next SetMeshes. Null when no mesh was
// made for that agent type.
NavMeshData* NavWorld::MeshFor(int agentType) const {
    for (const auto& m : meshes_)
        if (m->agent().id == agentType) return m.get();
    return nullptr;
}

void NavWorld::SetMeshes(std::vector<std::unique_ptr<NavMeshData>> meshes) {
    // Cleared without Uncarve. The empty list also makes SyncObstacles carve each carving obstacle
    // into the new meshes.
    for (auto& o : obstacles_) o->carved.clear();  // their refs die with the old meshes
    meshes_ = std::move(meshes);
    for (auto& a : agents_) {
        a->data = nullptr;
        // The old route's polygons are gone, so it is dropped before Place, which would otherwise
        // ask for a new plan. A destination still pending is kept and planned once the agent
        // stands on a mesh.
        a->hasPath = false;
        Place(*a, a->agent->transform()->position() - Vec3(0.0f, a->agent->baseOffset, 0.0f));
    }
}

// Adding twice does nothing. The slot is held by unique_ptr, so the address stored in slot_ stays
// good while agents_ grows. An agent with no mesh nearby is still added and waits for one.
void NavWorld::Add(NavMeshAgent* agent) {
    if (agent->slot_) return;
    auto slot = std::make_unique<AgentSlot>();
    slot->agent = agent;
    slot->index = agents_.size();
    slot->corridor.init(kMaxPathPolys);
    agent->slot_ = slot.get();
    AgentSlot& s = *slot;
    agents_.push_back(std::move(slot));
    Place(s, agent->transform()->position() - Vec3(0.0f, agent->baseOffset, 0.0f));
    s.destination = s.position;
}

void NavWorld::Remove(NavMeshAgent* agent) {
    if (AgentSlot* s = agent->slot_) {
        agent->slot_ = nullptr;
        detail::EraseSlot(agents_, s);
    }
}

void NavWorld::Add(NavMeshObstacle* obstacle) {
    if (obstacle->slot_) return;
    auto slot = std::make_unique<ObstacleSlot>();
    slot->obstacle = obstacle;
    slot->index = obstacles_.size();
    obstacle->slot_ = slot.get();
    obstacles_.push_back(std::move(slot));
}

void NavWorld::Remove(NavMeshObstacle* obstacle) {
    if (ObstacleSlot* s = obstacle->slot_) {
        // Must come before the slot goes, since only the slot knows which obstacle refs its meshes
        // hold.
        Uncarve(*s);
        obstacle->slot_ = nullptr;
        detail::EraseSlot(obstacles_, s);
    }
}

// Snaps the agent to the nearest allowed polygon within kSearchExtents and shrinks its corridor to
// that polygon. Points given here are on the ground, so callers take baseOffset off the
// transform's height first.
bool NavWorld::Place(AgentSlot& s, const Vec3& near) {
    NavMeshData* d = MeshFor(s.agent->agentTypeID);
    // Cleared up front, so every failure below leaves the agent off the mesh, which Advance
    // recognises and tries to mend.
    s.data = nullptr;
    if (!d) return false;
    const float p[3] = {near.x, near.y, near.z};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtQueryFilter filter = FilterFor(*d, s.agent->areaMask);
    // An empty search box is a success with ref 0 in Detour, so status and ref are both tested.
    if (dtStatusFailed(d->query().findNearestPoly(p, kSearchExtents, &filter, &ref, nearest)) || !ref)
        return false;
    s.data = d;
    s.position = V(nearest);
    s.corridor.reset(ref, nearest);
    if (s.hasPath) s.pending = true;  // plan again from here
    return true;
}

// Only records the wish; Plan runs in the next Update. Of several calls before that, the last one
// counts, and an old route stays in force until then.
bool NavWorld::SetDestination(NavMeshAgent& agent, const Vec3& target) {
    AgentSlot* s = agent.slot_;
    if (!s || !s->data) {
        Debug::LogError("NavMeshAgent::SetDestination:: the agent on '" + agent.objectName() +
                        "' needs to be enabled and to stand on a navigation mesh.");
        return false;
    }
    s->destination = target;
    s->pending = true;
    return true;
}

bool NavWorld::Warp(NavMeshAgent& agent, const Vec3& position) {
    AgentSlot* s = agent.slot_;
    if (!s) return false;
    // A failed Place has already cleared the slot's mesh, so the agent is placed again from its
    // unmoved transform on its next Advance.
    if (!Place(*s, position)) {
        Debug::LogWarning("NavMeshAgent::Warp:: no navigation mesh near the target of '" +
                          agent.objectName() + "'.");
        return false;
    }
    s->velocity = Vec3(0.0f);
    // Keeps the transform equal to the slot's position plus offset; otherwise Advance would take
    // the difference for a move by game code and put the agent back.
    if (agent.updatePosition)
        agent.transform()->SetPosition(s->position + Vec3(0.0f, agent.baseOffset, 0.0f));
    return true;
}

// Forgets the route but leaves the velocity, so a moving agent slows down at its acceleration
// instead of stopping dead.
void NavWorld::ResetPath(NavMeshAgent& agent) {
    AgentSlot* s = agent.slot_;
    if (!s) return;
    s->hasPath = false;
    s->pending = false;
    s->remaining = 0.0f;
    s->steering = s->position;
    // The corridor keeps the polygon underfoot, which movePosition needs as its start even without
    // a route.
    if (s->data && s->corridor.getPathCount() > 0)
        s->corridor.reset(s->corridor.getFirstPoly(), &s->position.x);
}

// Needs s.data set, which Advance checks. Searches from the agent's position to its destination
// and loads the result into the corridor; if either end is off the mesh or no route comes back,
// the path is invalid and hasPath goes false.
void NavWorld::Plan(AgentSlot& s) {
    s.pending = false;
    NavMeshData& d = *s.data;
    const dtQueryFilter filter = FilterFor(d, s.agent->areaMask);
    const float start[3] = {s.position.x, s.position.y, s.position.z};
    const float goal[3] = {s.destination.x, s.destination.y, s.destination.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    d.query().findNearestPoly(start, kSearchExtents, &filter, &startRef, startPt);
    d.query().findNearestPoly(goal, kSearchExtents, &filter, &endRef, endPt);
    dtPolyRef path[kMaxPathPolys];
    bool partial = false;
    const int count = startRef && endRef
                          ? d.FindPath(startRef, startPt, endRef, endPt, filter, path, kMaxPathPolys, partial)
                          : 0;
    if (!count) {
        s.status = NavMeshPathStatus::PathInvalid;
        s.hasPath = false;
        s.remaining = 0.0f;
        return;
    }
    float target[3];
    dtVcopy(target, endPt);
    // A partial route ends in a polygon that does not hold the goal, so the target becomes the
    // point of that last polygon closest to the goal.
    if (partial) d.query().closestPointOnPoly(path[count - 1], goal, target, nullptr);
    // reset sets the corridor's position, setCorridor only its target and polygons, so both are
    // needed and in this order.
    s.corridor.reset(startRef, startPt);
    s.corridor.setCorridor(target, path, count);
    s.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    s.hasPath = true;
    s.remaining = Remaining(s, &s.steering);
}

// Length of the way left, measured corner to corner. From (0,0,0) with corners (3,0,0) and (3,0,4)
// it is 3 + 4 = 7, and the steering point is (3,0,0). Without corners the length is 0 and the
// agent steers at itself.
float NavWorld::Remaining(AgentSlot& s, Vec3* steering) {
    NavMeshData& d = *s.data;
    const dtQueryFilter filter = FilterFor(d, s.agent->areaMask);
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int n = s.corridor.findCorners(corners, flags, polys, kMaxCorners, &d.query(), &filter);
    float remaining = 0.0f;
    Vec3 previous = s.position;
    for (int i = 0; i < n; ++i) {
        const Vec3 c = V(&corners[3 * i]);
        remaining += Vec::Distance(previous, c);
        previous = c;
    }
    // All 16 corners are used and the last is not the path's end, so the rest is counted as a
    // straight line. That may be too short, but it corrects itself as corners are passed.
    if (n == kMaxCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END))
        remaining += Vec::Distance(previous, V(s.corridor.getTarget()));
    if (steering) *steering = n > 0 ? V(corners) : s.position;
    return remaining;
}

// One step of one agent: get on the mesh, plan, choose a speed, move along the surface, then write
// the result to the transform. baseOffset is added only at the transform; the slot's position
// stays on the mesh.
void NavWorld::Advance(AgentSlot& s, float dt) {
    NavMeshAgent& a = *s.agent;
    Transform* t = a.transform();
    const Vec3 lift(0.0f, a.baseOffset, 0.0f);
    // Moved by game code: carry on from where it was put.
    if (a.updatePosition && Vec::Distance(t->position(), s.position + lift) > kMovedTolerance)
        Place(s, t->position() - lift);
    if (!s.data) Place(s, t->position() - lift);  // a mesh may have arrived since
    if (!s.data) return;
    if (s.pending) Plan(s);

    float speed = 0.0f;
    Vec3 steer = s.position;
    if (s.hasPath) {
        s.remaining = Remaining(s, &steer);
        s.steering = steer;
        // A stopped agent keeps its route and brakes to rest; clearing isStopped lets it go on
        // without a new plan.
        if (!a.isStopped && s.remaining > a.stoppingDistance) {
            speed = a.speed;
            // The highest speed from which the agent can still stop in the distance left, v =
            // sqrt(2ad). With acceleration 8 and 1 m to go that is 4 m/s, with 0.25 m it is 2 m/s.
            if (a.autoBraking)
                speed = std::min(speed, std::sqrt(2.0f * std::max(a.acceleration, 0.0f) *
                                                  (s.remaining - a.stoppingDistance)));
        }
    }
    const Vec3 toward = Vec::Normalized(Vec3(steer.x - s.position.x, 0.0f, steer.z - s.position.z));
    const Vec3 wanted = toward * speed;
    // Velocity changes by at most acceleration times dt, for speeding up, braking and turning
    // alike: 8 m/s² over 0.02 s allows 0.16 m/s.
    const Vec3 change = Vec::ClampMagnitude(wanted - Vec3(s.velocity.x, 0.0f, s.velocity.z),
                                            std::max(a.acceleration, 0.0f) * dt);
    Vec3 velocity = Vec3(s.velocity.x, 0.0f, s.velocity.z) + change;
    Vec3 step = velocity * dt;
    // Never run past the end of the path.
    if (s.hasPath && Vec::Magnitude(step) > s.remaining) step = Vec::ClampMagnitude(step, s.remaining);

    const Vec3 before = s.position;
    if (Vec::SqrMagnitude(step) > 0.0f) {
        const dtQueryFilter filter = FilterFor(*s.data, a.areaMask);
        const Vec3 goal = s.position + step;
        // Slides the step along the mesh, stopping at its borders, and drops or adds corridor
        // polygons on the way, so the position reached may differ from the goal.
        s.corridor.movePosition(&goal.x, &s.data->query(), &filter);
        s.position = V(s.corridor.getPos());
        float h = 0.0f;
        // movePosition gives only a rough height; this takes it from the detailed surface. If that
        // fails the rough one stays.
        if (dtStatusSucceed(s.data->query().getPolyHeight(s.corridor.getFirstPoly(), &s.position.x, &h)))
            s.position.y = h;
        if (s.hasPath) s.remaining = Remaining(s, &s.steering);
    }
    // Taken from the distance really covered, so an agent held by a wall loses its speed there and
    // must build it up again. A dt of 0 gives zero instead of a division by it.
    s.velocity = dt > 0.0f ? Vec3(s.position.x - before.x, 0.0f, s.position.z - before.z) / dt : Vec3(0.0f);

    // Without the small threshold an agent at rest would turn with tiny slips, or towards a
    // direction of no length.
    if (a.updateRotation && HorizontalDistance(s.position, before) > 1e-4f)
        t->SetRotation(
            Rotation::RotateTowards(t->rotation(), Rotation::LookRotation(toward), a.angularSpeed * dt));
    if (a.updatePosition) t->SetPosition(s.position + lift);
}

// Carves obstacles that are new, moved or reshaped, takes back those that no longer carve, then
// lets the meshes apply it. Returns true when a mesh changed, which tells Update to place agents
// again.
bool NavWorld::SyncObstacles() {
    for (auto& slot : obstacles_) {
        ObstacleSlot& s = *slot;
        const NavMeshObstacle& o = *s.obstacle;
        if (!o.carving) {
            Uncarve(s);
            continue;
        }
        const Transform* t = o.transform();
        const Vec3 scale = glm::abs(t->lossyScale());
        const Vec3 centre = t->TransformPoint(o.center);
        // A box is kept as half sizes, so size (2,1,4) at scale 1 gives (1,0.5,2). The other shape
        // keeps its radius in x and its full height in y, as Carve expects.
        const Vec3 extents = o.shape == NavMeshObstacleShape::Box
                                 ? Vec::Scale(o.size, scale) * 0.5f
                                 : Vec3(o.radius * std::max(scale.x, scale.z), o.height * scale.y, 0.0f);
        const float yaw = YawOf(*t);
        // Compared with the values at the last carving, not the last update, so slow drift adds up
        // until it passes the threshold.
        const bool moved =
            Vec::Distance(centre, s.centre) > o.carvingMoveThreshold ||
            std::fabs(Mathf::DeltaAngle(yaw * Mathf::Rad2Deg, s.yaw * Mathf::Rad2Deg)) > kCarveTurnDegrees ||
            extents != s.extents || o.shape != s.shape;
        // An empty list means not carved yet, cleared by SetMeshes or turned down by the meshes;
        // such an obstacle is tried on every update.
        if (!s.carved.empty() && !moved) continue;
        Uncarve(s);
        s.centre = centre;
        s.yaw = yaw;
        s.extents = extents;
        s.shape = o.shape;
        Carve(s);
    }
    bool changed = false;
    // The call stands before the ||, or the first changed mesh would keep the others from applying
    // their changes.
    for (auto& m : meshes_) changed = m->ApplyObstacleChanges() || changed;
    return changed;
}

void NavWorld::Carve(ObstacleSlot& s) {
    for (auto& m : meshes_) {
        // The stored centre is the middle of the shape, while the cylinder is passed by its base,
        // hence half the height down.
        const dtObstacleRef ref =
            s.shape == NavMeshObstacleShape::Box
                ? m->AddBox(s.centre, s.extents, s.yaw)
                : m->AddCylinder(s.centre - Vec3(0.0f, s.extents.y * 0.5f, 0.0f), s.extents.x, s.extents.y);
        if (ref) s.carved.emplace_back(m.get(), ref);
    }
}

void NavWorld::Uncarve(ObstacleSlot& s) {
    for (auto& [mesh, ref] : s.carved) mesh->RemoveObstacle(ref);
    s.carved.clear();
}

// Obstacles go first so that agents plan and step on the rebuilt tiles. Disabled agents are placed
// again too, but do not move.
void NavWorld::Update(float dt) {
    if (SyncObstacles()) {
        // Tiles were rebuilt: paths and positions through them are stale.
        for (auto& a : agents_) Place(*a, a->position);
    }
    for (size_t i = 0; i < agents_.size(); ++i) {
        AgentSlot& s = *agents_[i];
        if (s.agent->isActiveAndEnabled()) Advance(s, dt);
    }
}

bool NavWorld::CalculatePath(const Vec3& source, const Vec3& target, int agentType, int areaMask,
                             NavMeshPath& path) const {
    // Reset before any check, so a false return leaves no corners and PathInvalid behind.
    path.corners.clear();
    path.status = NavMeshPathStatus::PathInvalid;
    NavMeshData* d = MeshFor(agentType);
    if (!d) return false;
    const dtQueryFilter filter = FilterFor(*d, areaMask);
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    d->query().findNearestPoly(&source.x, kSearchExtents, &filter, &startRef, startPt);
    d->query().findNearestPoly(&target.x, kSearchExtents, &filter, &endRef, endPt);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    bool partial = false;
    const int count = d->FindPath(startRef, startPt, endRef, endPt, filter, polys, kMaxPathPolys, partial);
    if (!count) return false;
    // The straight path below must end inside the last polygon found, so a partial route gets its
    // end moved there.
    if (partial) d->query().closestPointOnPoly(polys[count - 1], &target.x, endPt, nullptr);
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    d->query().findStraightPath(startPt, endPt, polys, count, corners, nullptr, nullptr, &cornerCount,
                                kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(V(&corners[3 * i]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Measures from the mesh point nearest the source, not from the source itself, on the mesh of
// agent type 0. Edges are looked for up to 1000 m away.
bool NavWorld::FindClosestEdge(const Vec3& source, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit();
    NavMeshData* d = MeshFor(0);
    if (!d) return false;
    const dtQueryFilter filter = FilterFor(*d, areaMask);
    dtPolyRef ref = 0;
    float nearest[3];
    d->query().findNearestPoly(&source.x, kSearchExtents, &filter, &ref, nearest);
    if (!ref) return false;
    float distance = 0.0f, position[3], normal[3];
    if (dtStatusFailed(
            d->query().findDistanceToWall(ref, nearest, 1000.0f, &filter, &distance, position, normal)))
        return false;
    hit.position = V(position);
    hit.normal = V(normal);
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavWorld::SamplePosition(const Vec3& source, float maxDistance, int areaMask, NavMeshHit& hit) const {
    hit = NavMeshHit();
    NavMeshData* d = MeshFor(0);
    // Written as a negated comparison so that NaN is turned down along with zero and negative
    // distances.
    if (!d || !(maxDistance > 0.0f)) return false;
    const dtQueryFilter filter = FilterFor(*d, areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    d->query().findNearestPoly(&source.x, extents, &filter, &ref, nearest);
    // The search covers a box, the promise is a radius. With maxDistance 1, a point off by 0.9 in
    // both x and z lies in the box but about 1.27 away, and is refused.
    if (!ref || Vec::Distance(V(nearest), source) > maxDistance) return false;
    hit.position = V(nearest);
    hit.normal = Vectors::up;
    hit.distance = Vec::Distance(hit.position, source);
    hit.hit = true;
    return true;
}

}  // namespace platform::nav_detail

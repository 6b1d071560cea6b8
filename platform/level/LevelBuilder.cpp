/*
 * Turns a level plan into scene content. Build lays the plan out as surfaces and marks, checks
 * materials, templates and ids, and only then creates objects. Geometry is made directly in the
 * scene: a root with the Level component, an object per storey in use, and under it an object per
 * surface with its mesh and colliders. Lights and placed templates are not created here but
 * returned as scene-file entries, which lets the caller change them first, as a level entry's
 * overrides do.
 */
#include "platform/level/LevelBuilder.h"

#include "platform/core/Asset.h"
#include "platform/core/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Transform.h"
#include "platform/level/Level.h"
#include "platform/level/detail/LevelLayout.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <filesystem>
#include <map>

namespace platform {

namespace {

using level_detail::LevelLayout;
using level_detail::LevelQuad;
using level_detail::LevelSurface;

// Build dereferences the result without a check, so a material that cannot be had has to end in
// plan.Fail, never in a null. The spot passed along points the message at the place in the level
// file that names it.
Material* LoadMaterial(const LevelPlan& plan, const LevelName& name) {
    const std::string path = "materials/" + name.name;
    if (!Content::IsContentPath(path + ".json"))
        plan.Fail(name.spot, "'" + name.name + "' is not the name of a material in the content folder");
    try {
        if (auto* m = AssetDatabase::Load<Material>(path)) return m;
    } catch (const DataError& e) {
        // A file that exists but does not load is reported with the loader's own reason; otherwise
        // the message about a missing file below applies.
        if (std::filesystem::exists(Content::Path(path + ".json")))
            plan.Fail(name.spot, "the material '" + name.name + "' cannot be used: " + e.what());
    }
    plan.Fail(name.spot,
              "no material named '" + name.name + "' (" + Content::Path(path + ".json") + " does not exist)");
}

void CheckTemplate(const LevelPlan& plan, const LevelName& name) {
    // A template is optional, so an empty name passes.
    if (name.empty()) return;
    if (!SceneFile::IsTemplateName(name.name))
        plan.Fail(name.spot, "'" + name.name + "' is not the name of a template in the content folder");
    if (!SceneFile::TemplateExists(name.name))
        plan.Fail(name.spot, "no template named '" + name.name + "' (" + SceneFile::TemplatePath(name.name) +
                                 " does not exist)");
}

// Texture coordinates in repeats of the material's picture, so that a wallpaper or
// a carpet shows at the size the level gives it (tiling lines) whatever the size of
// the face: metres along the face over the metres of one repeat. The material's own
// scale (_MainTex_ST) multiplies them again in the shader, so it is divided out here.
Vec2 RepeatsPerMetre(const LevelPlan& plan, const std::string& materialName, const Material& material) {
    Vec2 metres(1.0f);
    if (auto it = plan.tiling.find(materialName); it != plan.tiling.end()) metres = it->second;
    Vec2 scale(1.0f);
    if (material.HasProperty("_MainTex_ST")) {
        const Vec4 st = material.GetVector("_MainTex_ST");
        // A zero scale is left as 1 to avoid dividing by zero. With a repeat of 2 metres and a
        // material scale of 4, the result is 1 / (2 * 4) = 0.125 per metre; the shader's 4 makes
        // that 0.5, one repeat every 2 metres.
        if (st.x != 0.0f) scale.x = st.x;
        if (st.y != 0.0f) scale.y = st.y;
    }
    return Vec2(1.0f) / (metres * scale);
}

// Merges the quads into one mesh with four vertices and two triangles each. Neighbouring quads do
// not share vertices, since each brings its own normal and texture directions.
std::unique_ptr<Mesh> MakeMesh(const std::vector<LevelQuad>& quads, Vec2 repeatsPerMetre) {
    auto mesh = std::make_unique<Mesh>();
    mesh->vertices.reserve(quads.size() * 4);
    mesh->normals.reserve(quads.size() * 4);
    mesh->uv.reserve(quads.size() * 4);
    mesh->indices.reserve(quads.size() * 6);
    for (const LevelQuad& q : quads) {
        // Unit vectors make the dot products below come out in metres along the face. Both edges
        // must have some length for that.
        const Vec3 across = Vec::Normalized(q.right), up = Vec::Normalized(q.up);
        const auto base = static_cast<uint32_t>(mesh->vertices.size());
        // Goes round the quad from its corner: up, across, and back down. The indices split it
        // along the diagonal from the corner, so the second quad, with base 4, gives 4 5 6 and 4 6
        // 7.
        for (const Vec3& p : {q.corner, q.corner + q.up, q.corner + q.up + q.right, q.corner + q.right}) {
            mesh->vertices.push_back(p);
            mesh->normals.push_back(q.normal);
            // Measured from the origin of the coordinates and not from the quad's corner, so a
            // pattern runs on unbroken over adjoining quads that face the same way. At 0.5 repeats
            // per metre, a quad from 3 to 5 metres spans 1.5 to 2.5.
            mesh->uv.emplace_back(glm::dot(p, across) * repeatsPerMetre.x,
                                  glm::dot(p, up) * repeatsPerMetre.y);
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->MarkChanged();
    return mesh;
}

Json Vector(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}

// The scene-file entry of a template (or an empty object) placed by the level.
Json PlacedEntry(const LevelName& templateName, const std::string& name, const std::string& id,
                 const Vec3& position, const Vec3& rotation) {
    Json entry = Json::object();
    if (!templateName.empty()) entry["template"] = templateName.name;
    if (!name.empty()) entry["name"] = name;
    if (!id.empty()) entry["id"] = id;
    entry["position"] = Vector(position);
    if (rotation != Vec3(0.0f)) entry["rotation"] = Vector(rotation);
    return entry;
}

// A light that is off still gets its component, only disabled, so it can be switched on later.
// LevelLight is added to every light, LightFlicker just to those that hum.
Json LightEntry(const LevelSymbol& s, const Vec3& position) {
    Json fields = {{"type", s.lightType == LightType::Spot ? "Spot" : "Point"},
                   {"color", {s.color.r, s.color.g, s.color.b}},
                   {"intensity", s.intensity},
                   {"range", s.range}};
    if (s.lightType == LightType::Spot) fields["spotAngle"] = s.angle;
    Json entry = {{"name", s.name.empty() ? "Light" : s.name},
                  {"position", Vector(position)},
                  {"components",
                   {{{"type", "Light"}, {"enabled", !s.off}, {"fields", std::move(fields)}},
                    {{"type", "LevelLight"}, {"fields", {{"hums", s.hums}}}}}}};
    if (s.hums) entry["components"].push_back({{"type", "LightFlicker"}});
    if (s.lightType == LightType::Spot) entry["rotation"] = {90, 0, 0};  // shining down
    if (!s.id.empty()) entry["id"] = s.id;
    return entry;
}

// An id names one object: a mark with an id may stand on one cell only.
void CheckIds(const LevelPlan& plan, const LevelLayout& layout) {
    std::map<std::string, LevelSpot> seen;
    auto check = [&](const std::string& id, LevelSpot spot) {
        if (id.empty()) return;
        // emplace leaves an existing entry alone, so the message can name the first use as well as
        // this one.
        const auto [it, added] = seen.emplace(id, spot);
        if (!added)
            plan.Fail(spot, "the id '" + id + "' is used twice (first at line " +
                                std::to_string(it->second.line) + ", column " +
                                std::to_string(it->second.column) + "); an id names one object");
    };
    for (const auto& mark : layout.marks) check(mark.symbol->id, mark.spot);
    // Placements share one set of ids with the marks, as overrides look both up in the same list.
    for (const LevelPlacement& p : plan.placements) check(p.id, p.spot);
}

}  // namespace

LevelBuild LevelBuilder::Build(const LevelPlan& plan, const std::string& levelName, Scene& scene) {
    // Everything that can be wrong is found before the first object is made.
    const LevelLayout layout(plan);
    std::vector<Material*> materials;
    // One material per surface, in the same order, including surfaces skipped below: materials[i]
    // must stay the material of layout.surfaces[i].
    for (const LevelSurface& s : layout.surfaces) materials.push_back(LoadMaterial(plan, s.material));
    for (const LevelSymbol& s : plan.symbols) CheckTemplate(plan, s.templateName);
    for (const LevelPlacement& p : plan.placements) CheckTemplate(plan, p.templateName);
    CheckIds(plan, layout);

    LevelBuild build;
    build.root = scene.NewObject(levelName, false);
    build.root->SetStatic(true);
    auto* level = build.root->AddComponent<Level>();
    level->levelName = levelName;
    std::map<int, GameObject*> storeys;
    for (size_t i = 0; i < layout.surfaces.size(); ++i) {
        const LevelSurface& s = layout.surfaces[i];
        // A surface with nothing to draw or collide gets no object, and does not bring its storey
        // into being either.
        if (s.quads.empty() && s.boxes.empty()) continue;
        // A reference into the map, so assigning to it below stores the new object. The entry
        // starts as null, and the first surface of a storey creates the object that later ones
        // reuse.
        GameObject*& storey = storeys[s.storey];
        if (!storey) {
            storey = scene.NewObject(plan.storeys[static_cast<size_t>(s.storey)].name, false);
            storey->SetStatic(true);
            storey->transform()->SetParent(build.root->transform(), false);
        }
        GameObject* go = scene.NewObject(s.name, false);
        go->transform()->SetParent(storey->transform(), false);
        if (!s.tag.empty()) go->SetTag(s.tag);
        // Only what collides is static: the navigation mesh is baked from the
        // colliders, and a face without one (a room's wall dressing, a lamp's panel)
        // would only add to it.
        go->SetStatic(!s.boxes.empty());
        if (!s.quads.empty()) {
            // The Level component owns the mesh and the MeshFilter only points at it, so the mesh
            // has to stay in this list while it is drawn. The list may grow freely, as its
            // unique_ptrs keep each mesh at its address.
            level->meshes.push_back(MakeMesh(s.quads, RepeatsPerMetre(plan, s.material.name, *materials[i])));
            level->meshes.back()->SetName(s.name);
            go->AddComponent<MeshFilter>()->mesh = level->meshes.back().get();
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[i]);
            ++level->drawCalls;
            level->triangles += static_cast<int>(s.quads.size()) * 2;
        }
        for (const auto& box : s.boxes) {
            auto* collider = go->AddComponent<BoxCollider>();
            collider->center = box.centre;
            collider->size = box.size;
        }
        level->boxes += static_cast<int>(s.boxes.size());
    }

    // Each mark is one symbol standing on one cell, so a symbol used on three cells yields three
    // entries. Marks come before placements in the returned list.
    for (const auto& mark : layout.marks) {
        const LevelSymbol& s = *mark.symbol;
        build.objects.push_back(s.kind == LevelSymbol::Kind::Light
                                    ? LightEntry(s, mark.position)
                                    : PlacedEntry(s.templateName, s.name, s.id, mark.position, s.rotation));
    }
    for (const LevelPlacement& p : plan.placements)
        build.objects.push_back(PlacedEntry(p.templateName, p.name, p.id, p.position, p.rotation));
    return build;
}

}  // namespace platform

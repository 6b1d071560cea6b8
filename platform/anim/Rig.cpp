/*
 * Reads a rig file into a flat list of bones, each with its parent's index, and into merged
 * meshes, one per bone and material. Rig::Read hands the file to a RigReader, which goes through
 * materials, then bones with their segments and bodies, and only then builds the meshes. Segments
 * exist just while reading: they end up in the meshes, and the first of a bone may also give its
 * collider. Lists kept beside the rig's bones share their indexes, so they must grow together.
 */
#include "platform/anim/Rig.h"

#include "platform/anim/detail/ContentFile.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Shader.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <filesystem>

namespace platform {

using anim_detail::ContentFile;

namespace {

// One shape of a bone as written in the file, in the bone's space. ReadMeasures fills the measures
// its shape uses; the others keep these defaults and are not looked at.
struct Segment {
    RigShape shape = RigShape::Box;
    Vec3 size{0.1f};
    float radius = 0.05f;
    float height = 0.1f;
    Vec3 axis{0.0f, 1.0f, 0.0f};  // where a capsule, cylinder or cone runs (a cone's tip)
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};
    Vec3 scale{1.0f};
    // Index into RigReader::materials_.
    int material = 0;
};

constexpr int kShapeDetail = 16;

// The mesh is unscaled and, for the long shapes, runs along y; Placement does the scaling and
// turning.
std::unique_ptr<Mesh> ShapeMesh(const Segment& s) {
    switch (s.shape) {
        case RigShape::Box:
            return Mesh::MakeBox(s.size);
        case RigShape::Sphere:
            return Mesh::MakeSphere(s.radius, kShapeDetail);
        case RigShape::Capsule:
            return Mesh::MakeCapsule(s.height, s.radius, kShapeDetail);
        case RigShape::Cylinder:
            return Mesh::MakeCylinder(s.height, s.radius, kShapeDetail);
        case RigShape::Cone: {
            // A cylinder whose top ring meets at its centre.
            auto m = Mesh::MakeCylinder(s.height, s.radius, kShapeDetail);
            // Every vertex above the middle goes to the axis at its own height, top cap included;
            // this needs the cylinder's base at y 0 or below.
            for (Vec3& v : m->vertices)
                if (v.y > 0.0f) v = Vec3(0.0f, v.y, 0.0f);
            // The sides now slope, so the cylinder's normals no longer fit them.
            m->RecalculateNormals();
            m->MarkChanged();
            return m;
        }
    }
    return nullptr;
}

// Read from right to left: scale, turn onto the axis, the segment's own rotation, then its
// position. Scale therefore applies before the axis turn: for a capsule along x, a scale of [1, 2,
// 1] stretches its length, not its thickness.
Mat4 Placement(const Segment& s) {
    // Straight down is opposite to up, where no single turning axis is defined, so half a turn
    // about x is given outright.
    const Quat along = s.axis.y < -0.5f ? Rotation::AngleAxis(180.0f, Vectors::right)
                                        : Rotation::FromToRotation(Vectors::up, s.axis);
    return glm::translate(Mat4(1.0f), s.position) * glm::mat4_cast(Rotation::Euler(s.rotation) * along) *
           glm::scale(Mat4(1.0f), s.scale);
}

// Holds the state of one reading. It keeps references to the file and the rig, and pointers into
// the file's Json, so both must outlive it.
class RigReader {
public:
    RigReader(const ContentFile& f, Rig& rig) : f_(f), rig_(rig) {}

    void Read() {
        const Json& root = f_.root();
        f_.CheckObject(root, "a rig", {"type", "materials", "bones"});
        // Must come before the bones, whose segments look their materials up by name.
        if (const Json* m = ContentFile::Find(root, "materials")) ReadMaterials(*m);
        const Json* bones = ContentFile::Find(root, "bones");
        // Here and below, the code after Expected or Fail counts on neither of them returning: the
        // loop would otherwise follow a null pointer.
        if (!bones || !bones->is_array() || bones->empty())
            f_.Expected(bones ? *bones : root, "a list of bones [{\"name\": ..., \"segments\": [...]}]");
        // A parent of -1 marks a bone that hangs directly on the figure; there may be several.
        for (const Json& b : *bones) ReadBone(b, -1);
        // Comes last, so a mistake among the bones is reported before any mesh is added to the
        // asset database.
        BuildPieces();
    }

private:
    // A material and the name segments use for it: its key in "materials", or its content path if
    // a segment named it directly.
    struct Named {
        std::string name;
        Ref<Material> material;
    };

    void ReadMaterials(const Json& list) {
        if (!list.is_object()) f_.Expected(list, "an object of material names and materials");
        for (const auto& [name, m] : list.items()) {
            // A string is the path of an existing material; an object describes a new one.
            if (m.is_string()) {
                materials_.push_back({name, ContentMaterial(m)});
                continue;
            }
            f_.CheckObject(m, "a material", {"color", "emission", "glossiness", "unlit"});
            bool unlit = false;
            if (const Json* v = ContentFile::Find(m, "unlit")) unlit = f_.Bool(*v, "true or false");
            auto* shader =
                dynamic_cast<Shader*>(AssetDatabase::Load(unlit ? "shader/Unlit" : "shader/Standard"));
            // Named after the file without folder or extension: "skin" in Humanoid.json gives
            // "Humanoid#skin".
            Material* made =
                Material::Create(shader, std::filesystem::path(f_.file()).stem().string() + "#" + name);
            if (const Json* v = ContentFile::Find(m, "color"))
                made->SetColor(f_.Colour(*v, "a colour [r, g, b], 0 to 1"));
            if (const Json* v = ContentFile::Find(m, "emission"))
                made->SetColor("_EmissionColor", f_.Colour(*v, "a glow colour [r, g, b], 0 to 1"));
            if (const Json* v = ContentFile::Find(m, "glossiness"))
                made->SetFloat("_Glossiness", f_.NumberAtLeast(*v, 0.0f, false, "a glossiness, 0 to 1"));
            materials_.push_back({name, made});
        }
    }

    // Loads a material from a path written in the rig. Errors point at that path in this file, not
    // just at the file that failed to load.
    Material* ContentMaterial(const Json& at) {
        const std::string path = f_.String(at, "the content path of a material");
        Asset* asset = nullptr;
        try {
            asset = AssetDatabase::Load(path);
        } catch (const DataError& e) {
            // Keeps the message of the inner error, which tells why the load failed.
            f_.Fail(at, "no material '" + path + "' (" + e.what() + ")");
        }
        auto* material = dynamic_cast<Material*>(asset);
        if (!material) f_.Fail(at, "'" + path + "' is not a material");
        return material;
    }

    // Turns a segment's material into an index into materials_. The rig's own names are tried
    // first, then paths that earlier segments used.
    int MaterialOf(const Json& at) {
        const std::string name = f_.String(at, "a material of the rig's \"materials\", or a content path");
        for (size_t i = 0; i < materials_.size(); ++i)
            if (materials_[i].name == name) return static_cast<int>(i);
        // Without a slash it cannot be a content path, so it is treated as a misspelt name and the
        // error lists the names there are.
        if (name.find('/') == std::string::npos) {
            std::string known;
            for (const Named& m : materials_) known += (known.empty() ? "" : ", ") + m.name;
            f_.Fail(at, "no material '" + name + "' in the rig's \"materials\"" +
                            (known.empty() ? std::string() : " (it has " + known + ")"));
        }
        // Remembered under its path, so the next segment with the same path gets the same index
        // and shares a mesh with this one.
        materials_.push_back({name, ContentMaterial(at)});
        return static_cast<int>(materials_.size()) - 1;
    }

    // Adds the bone, then its children, depth first. A root with children A and B, where A has a
    // child C, is stored as root 0, A 1, C 2, B 3, with parents -1, 0, 1, 0. Parents thus stand
    // before their children, which Figure relies on when it builds the objects.
    void ReadBone(const Json& b, int parent) {
        f_.CheckObject(b, "a bone", {"name", "position", "rotation", "segments", "body", "children"});
        const Json* name = ContentFile::Find(b, "name");
        if (!name) f_.Fail(b, "a bone needs a \"name\"");
        RigBone bone;
        bone.name = f_.String(*name, "the name of the bone");
        bone.parent = parent;
        // Names must be unique in the whole rig, not just among siblings, because FindBone returns
        // the first match.
        for (size_t i = 0; i < rig_.bones.size(); ++i)
            if (rig_.bones[i].name == bone.name)
                f_.Fail(*name, "there is a bone '" + bone.name + "' already (line " +
                                   std::to_string(f_.Line(*nameSpots_[i])) + ")");
        if (const Json* v = ContentFile::Find(b, "position"))
            bone.position = f_.Vector(*v, "a position [x, y, z]");
        if (const Json* v = ContentFile::Find(b, "rotation"))
            bone.rotation = f_.Vector(*v, "a rotation [x, y, z] in degrees");
        std::vector<Segment> segments;
        if (const Json* list = ContentFile::Find(b, "segments")) {
            if (!list->is_array()) f_.Expected(*list, "a list of segments [{\"shape\": ..., ...}]");
            for (const Json& s : *list) segments.push_back(ReadSegment(s));
        }
        // Read after the segments, since a body without a collider takes its shape from the first
        // of them.
        if (const Json* body = ContentFile::Find(b, "body")) {
            bone.hasBody = true;
            bone.body = ReadBody(*body, segments);
        }
        // Taken before the push, so it is the index this bone is about to get.
        const int index = static_cast<int>(rig_.bones.size());
        rig_.bones.push_back(std::move(bone));
        // These two lists go in step with rig_.bones, and must do so before the children add their
        // own entries.
        nameSpots_.push_back(name);
        segments_.push_back(std::move(segments));
        if (const Json* children = ContentFile::Find(b, "children")) {
            if (!children->is_array()) f_.Expected(*children, "a list of bones");
            for (const Json& c : *children) ReadBone(c, index);
        }
    }

    // Colliders know only three of the five shapes; with colliderOnly, "cylinder" and "cone" are
    // refused like an unknown word.
    RigShape Shape(const Json& at, bool colliderOnly) {
        const std::string what = colliderOnly
                                     ? "a collider shape: \"box\", \"sphere\" or \"capsule\""
                                     : "a shape: \"box\", \"sphere\", \"capsule\", \"cylinder\" or \"cone\"";
        const std::string name = f_.String(at, what);
        if (name == "box") return RigShape::Box;
        if (name == "sphere") return RigShape::Sphere;
        if (name == "capsule") return RigShape::Capsule;
        if (!colliderOnly && name == "cylinder") return RigShape::Cylinder;
        if (!colliderOnly && name == "cone") return RigShape::Cone;
        f_.Expected(at, what);
    }

    // Gives a unit vector: "-z" has the sign -1 and the letter z, so it becomes (0, 0, -1).
    Vec3 Axis(const Json& at) {
        const std::string what = "an axis: \"x\", \"y\", \"z\", \"-x\", \"-y\" or \"-z\"";
        const std::string name = f_.String(at, what);
        const float sign = name.size() == 2 && name[0] == '-' ? -1.0f : 1.0f;
        const char letter = name.back();
        if (name.size() > 2 || (name.size() == 2 && name[0] != '-') || letter < 'x' || letter > 'z')
            f_.Expected(at, what);
        Vec3 axis(0.0f);
        // The letters x, y and z follow one another, so the difference is the component's index, 0
        // to 2.
        axis[letter - 'x'] = sign;
        return axis;
    }

    // The measures a shape needs, and none it does not take.
    void ReadMeasures(const Json& s, RigShape shape, Vec3& size, float& radius, float& height) {
        // Looks every key up first, so that one the shape has no use for is an error at its own
        // place instead of being silently ignored.
        const Json* sizeAt = ContentFile::Find(s, "size");
        const Json* radiusAt = ContentFile::Find(s, "radius");
        const Json* heightAt = ContentFile::Find(s, "height");
        const Json* axisAt = ContentFile::Find(s, "axis");
        const bool box = shape == RigShape::Box, sphere = shape == RigShape::Sphere;
        auto refuse = [&](const Json* at, const char* key) {
            if (at)
                f_.Fail(*at, std::string("a ") +
                                 (box      ? "box"
                                  : sphere ? "sphere"
                                           : "round shape") +
                                 " takes no \"" + key + "\"");
        };
        if (box) {
            refuse(radiusAt, "radius");
            refuse(heightAt, "height");
            refuse(axisAt, "axis");
            if (!sizeAt) f_.Fail(s, "a box needs its \"size\" [x, y, z]");
            size = f_.Vector(*sizeAt, "a size [x, y, z] in metres");
            if (size.x <= 0 || size.y <= 0 || size.z <= 0)
                f_.Expected(*sizeAt, "a size [x, y, z] in metres, each more than 0");
            return;
        }
        refuse(sizeAt, "size");
        // From here on the shape is round. All of these need a radius; capsules, cylinders and
        // cones need a height too.
        if (!radiusAt) f_.Fail(s, "the shape needs its \"radius\"");
        // The true asks for more than the bound, so 0 itself is refused.
        radius = f_.NumberAtLeast(*radiusAt, 0.0f, true, "a radius in metres, more than 0");
        if (sphere) {
            refuse(heightAt, "height");
            refuse(axisAt, "axis");
            return;
        }
        if (!heightAt) f_.Fail(s, "the shape needs its \"height\"");
        height = f_.NumberAtLeast(*heightAt, 0.0f, true, "a height in metres, more than 0");
    }

    Segment ReadSegment(const Json& s) {
        f_.CheckObject(
            s, "a segment",
            {"shape", "size", "radius", "height", "axis", "position", "rotation", "scale", "material"});
        Segment out;
        const Json* shape = ContentFile::Find(s, "shape");
        if (!shape) f_.Fail(s, "a segment needs its \"shape\"");
        out.shape = Shape(*shape, false);
        ReadMeasures(s, out.shape, out.size, out.radius, out.height);
        // ReadMeasures has refused an axis on a box or sphere, so this only concerns the long
        // shapes, which run along y without one.
        if (const Json* v = ContentFile::Find(s, "axis")) out.axis = Axis(*v);
        if (const Json* v = ContentFile::Find(s, "position"))
            out.position = f_.Vector(*v, "a position [x, y, z]");
        if (const Json* v = ContentFile::Find(s, "rotation"))
            out.rotation = f_.Vector(*v, "a rotation [x, y, z] in degrees");
        if (const Json* v = ContentFile::Find(s, "scale")) {
            out.scale = f_.Vector(*v, "a scale [x, y, z]");
            // Zero would flatten the shape and a negative scale would mirror it, turning its faces
            // inside out.
            if (out.scale.x <= 0 || out.scale.y <= 0 || out.scale.z <= 0)
                f_.Expected(*v, "a scale [x, y, z], each more than 0");
        }
        const Json* material = ContentFile::Find(s, "material");
        if (!material) f_.Fail(s, "a segment needs its \"material\"");
        out.material = MaterialOf(*material);
        return out;
    }

    // By default the collider is the bone's first segment as far as a box, sphere or
    // capsule can be (cylinders and cones become capsules; turns are left out).
    RigCollider ColliderOf(const Segment& s) {
        RigCollider c;
        c.center = s.position;
        // Spheres and capsules have a single radius, so the largest scale counts and the collider
        // may be wider than the mesh: radius 0.1 with scale [1, 1, 2] gives 0.2.
        const float widest = std::max({s.scale.x, s.scale.y, s.scale.z});
        switch (s.shape) {
            case RigShape::Box:
                c.shape = RigShape::Box;
                c.size = s.size * s.scale;
                break;
            case RigShape::Sphere:
                c.shape = RigShape::Sphere;
                c.radius = s.radius * widest;
                break;
            default:
                c.shape = RigShape::Capsule;
                c.radius = s.radius * widest;
                // The height includes both round ends, so it is at least twice the radius: radius
                // 0.3 and height 0.4 give 0.6.
                c.height = std::max(s.height * widest, 2.0f * c.radius);
                // The direction along the axis is dropped: "x" and "-x" are both 0, y is 1 and z
                // is 2.
                c.axis = std::abs(s.axis.x) > 0.5f ? 0 : std::abs(s.axis.z) > 0.5f ? 2 : 1;
        }
        return c;
    }

    // The collider comes from the "collider" object if there is one, otherwise from the bone's
    // first segment; with neither, the file is refused.
    RigBody ReadBody(const Json& b, const std::vector<Segment>& segments) {
        f_.CheckObject(b, "a body", {"mass", "collider", "joint"});
        RigBody body;
        if (const Json* v = ContentFile::Find(b, "mass"))
            body.mass = f_.NumberAtLeast(*v, 0.0f, true, "a mass in kilograms, more than 0");
        if (const Json* c = ContentFile::Find(b, "collider")) {
            f_.CheckObject(*c, "a collider", {"shape", "center", "size", "radius", "height", "axis"});
            const Json* shape = ContentFile::Find(*c, "shape");
            if (!shape) f_.Fail(*c, "a collider needs its \"shape\"");
            body.collider.shape = Shape(*shape, true);
            ReadMeasures(*c, body.collider.shape, body.collider.size, body.collider.radius,
                         body.collider.height);
            if (const Json* v = ContentFile::Find(*c, "center"))
                body.collider.center = f_.Vector(*v, "a centre [x, y, z]");
            // Without an axis the collider keeps the default of RigCollider.
            if (const Json* v = ContentFile::Find(*c, "axis")) {
                const Vec3 axis = Axis(*v);
                body.collider.axis = std::abs(axis.x) > 0.5f ? 0 : std::abs(axis.z) > 0.5f ? 2 : 1;
            }
        } else if (!segments.empty()) {
            body.collider = ColliderOf(segments.front());
        } else {
            f_.Fail(b, "a body on a bone without segments needs its \"collider\"");
        }
        if (const Json* j = ContentFile::Find(b, "joint")) ReadJoint(*j, body);
        return body;
    }

    // Fills the joint part of the body. Without a "type" the kind stays at RigBody's default, and
    // the other keys are checked against that.
    void ReadJoint(const Json& j, RigBody& body) {
        f_.CheckObject(j, "a joint", {"type", "axis", "swingAxis", "twist", "swing", "limits"});
        const std::string what = "a joint type: \"character\", \"hinge\" or \"fixed\"";
        if (const Json* t = ContentFile::Find(j, "type")) {
            const std::string type = f_.String(*t, what);
            if (type == "character")
                body.joint = RigJointKind::Character;
            else if (type == "hinge")
                body.joint = RigJointKind::Hinge;
            else if (type == "fixed")
                body.joint = RigJointKind::Fixed;
            else
                f_.Expected(*t, what);
        }
        // Reads two numbers. Ordered pairs must not fall, though equal ones pass; the others must
        // each be 0 or more. So [-20, 70] is accepted as twist or hinge limits but refused as
        // swing.
        auto pair = [&](const Json& v, const char* expected, float& a, float& b, bool ordered) {
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                f_.Expected(v, expected);
            a = v[0].get<float>();
            b = v[1].get<float>();
            if (ordered ? a > b : a < 0 || b < 0) f_.Expected(v, expected);
        };
        // Refuses a key that the joint's kind has no use for.
        auto only = [&](const char* key, bool allowed, const char* kind) {
            if (const Json* v = ContentFile::Find(j, key); v && !allowed)
                f_.Fail(*v, std::string("a ") + kind + " joint takes no \"" + key + "\"");
        };
        // Worked out after the type is read, so it does not matter where "type" stands among the
        // keys.
        const bool character = body.joint == RigJointKind::Character,
                   hinge = body.joint == RigJointKind::Hinge;
        const char* kind = character ? "character" : hinge ? "hinge" : "fixed";
        only("twist", character, kind);
        only("swing", character, kind);
        only("swingAxis", character, kind);
        only("limits", hinge, kind);
        only("axis", !(body.joint == RigJointKind::Fixed), kind);
        if (const Json* v = ContentFile::Find(j, "axis")) body.axis = f_.Vector(*v, "an axis [x, y, z]");
        if (const Json* v = ContentFile::Find(j, "swingAxis"))
            body.swingAxis = f_.Vector(*v, "an axis [x, y, z]");
        if (const Json* v = ContentFile::Find(j, "twist"))
            pair(*v, "the twist limits [low, high] in degrees, low first", body.lowTwist, body.highTwist,
                 true);
        if (const Json* v = ContentFile::Find(j, "swing"))
            pair(*v, "the swing limits [about the swing axis, about the third] in degrees, 0 or more",
                 body.swing1, body.swing2, false);
        if (const Json* v = ContentFile::Find(j, "limits")) {
            // Writing limits is what switches them on; there is no separate key for it.
            body.hingeLimited = true;
            pair(*v, "the hinge limits [min, max] in degrees, min first", body.minAngle, body.maxAngle, true);
        }
    }

    // Merges the segments of each bone by material. Segments with materials 0, 1, 0 give two
    // pieces: the first and third segment together, and the second alone. A bone without segments
    // gets none.
    void BuildPieces() {
        for (size_t bone = 0; bone < rig_.bones.size(); ++bone) {
            const std::vector<Segment>& segments = segments_[bone];
            std::vector<int> used;
            // Collects each material once, in the order of first use, which is also the order of
            // the pieces.
            for (const Segment& s : segments)
                if (std::find(used.begin(), used.end(), s.material) == used.end()) used.push_back(s.material);
            for (int material : used) {
                MeshBuilder builder;
                for (const Segment& s : segments)
                    if (s.material == material) builder.Add(*ShapeMesh(s), Placement(s));
                const Named& m = materials_[static_cast<size_t>(material)];
                // A material named by its path gives the piece only the last part:
                // "materials/metal/Steel" becomes "Steel".
                const size_t slash = m.name.find_last_of('/');
                const std::string name = slash == std::string::npos ? m.name : m.name.substr(slash + 1);
                Asset* mesh =
                    AssetDatabase::Add(f_.file() + "#" + rig_.bones[bone].name + "/" + name, builder.Build());
                rig_.pieces.push_back({static_cast<int>(bone), name, m.material, static_cast<Mesh*>(mesh)});
            }
        }
    }

    const ContentFile& f_;
    Rig& rig_;
    // The entries of "materials" first, then content paths as segments name them. Segments hold
    // indexes into it, so entries are only added at the end.
    std::vector<Named> materials_;
    std::vector<const Json*> nameSpots_;          // per bone, where its name is written
    std::vector<std::vector<Segment>> segments_;  // per bone
};

}  // namespace

// A linear search, matching case exactly; -1 when no bone has the name. The index also fits
// Figure's list of bones.
int Rig::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

// The rig is handed out only once it is read completely; if the reader throws, the unfinished one
// is freed on the way out.
std::unique_ptr<Rig> Rig::Read(const ContentFile& file) {
    auto rig = std::make_unique<Rig>();
    RigReader(file, *rig).Read();
    return rig;
}

VELMOOR_ASSET(Rig, Asset) {}

}  // namespace platform

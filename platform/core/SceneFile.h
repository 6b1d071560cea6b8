#pragma once
// Scene and template files. A scene file:
//   { "name": "TestRoom", "settings": {...}, "objects": [ <object>, ... ] }
// An object:
//   { "name": "Door", "id": "door1", "tag": "Puerta", "layer": 8 | "PickupObjects",
//     "active": true, "static": true,
//     "position": [x,y,z], "rotation": [ex,ey,ez] | [x,y,z,w], "scale": [x,y,z],
//     "components": [ {"type": "Puerta", "enabled": true, "fields": {...}} ],
//     "children": [ <object>, ... ] }
// A template instance (content/templates/<name>.json holds one object):
//   { "template": "Door", "id": "door2", <any object key above, applied to its root>,
//     "overrides": { "": {...}, "Hinge/Knob": {"active": false, "components": {"Light": {"range": 3}}} } }
// References are "id", "id/Child/Path", or a root object's name; inside a template
// they resolve among the template's own objects. A component field takes the first
// fitting component of the object named, or a given one of a type:
//   {"ref": "id", "component": "BoxCollider", "index": 1}.
// Loading builds everything before anything wakes, and a bad file builds nothing.
// An entry of a scene's "objects" may also be one that a module above core reads,
// such as {"level": "TestRoom", ...} (platform/level/Level.h): see RegisterEntry.

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SceneBuilder;

// A template named in a field ("inputManagerTemplate": "InputManager").
struct TemplateRef {
    std::string name;
    bool valid() const { return !name.empty(); }
    // The new object, awake, in the active scene (or under parent); nullptr with a
    // logged error if the template file is bad.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(const Vec3& position, const Quat& rotation, Transform* parent = nullptr) const;
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& j, TemplateRef& v, LoadContext& ctx);
    static Json Write(const TemplateRef& v, SaveContext&) { return v.name.empty() ? Json() : Json(v.name); }
};

class SceneFile {
public:
    static std::string ScenePath(std::string_view name);
    static std::string TemplatePath(std::string_view name);
    static bool TemplateExists(std::string_view name);
    // Whether the name can name a template file inside the content folder.
    static bool IsTemplateName(std::string_view name);

    // Builds a whole scene (not yet live) from its document, taken over rather than
    // copied. Throws DataError.
    static std::unique_ptr<Scene> Build(const std::string& name, Json doc, const std::string& file);
    // Builds a template into the active scene (or under parent) and wakes it.
    static GameObject* InstantiateTemplate(std::string_view name, Transform* parent, const Vec3* position,
                                           const Quat* rotation);
    // Copies a live object tree (see Instantiate in GameObject.h).
    static GameObject* Copy(const GameObject& original, Transform* parent, const Vec3* position,
                            const Quat* rotation);

    // Reads the root entries of scene files that hold `key`: the reader may build
    // objects straight into the scene (not yet live) and returns a list of object
    // entries to build in the entry's place, whose ids join the scene's. It throws
    // DataError for a bad entry. A module registers its key once, from a static
    // initialiser; false for a key already taken.
    using EntryReader = std::function<Json(const Json& entry, Scene& scene, LoadContext& where)>;
    static bool RegisterEntry(std::string key, EntryReader reader);
};

// Builds a scene object by object, so a background load can spread the work over
// frames: Begin, then Step until it returns false, then Finish.
class IncrementalSceneBuild {
public:
    IncrementalSceneBuild(std::string name, Json doc, std::string file);
    ~IncrementalSceneBuild();
    // Builds up to `count` more root objects; false when none are left.
    bool Step(int count);
    float fraction() const;
    // Resolves references and hands over the scene. Throws DataError.
    std::unique_ptr<Scene> Finish();

private:
    Json doc_;
    std::unique_ptr<Scene> scene_;  // outlives the builder that fills it
    std::unique_ptr<SceneBuilder> builder_;
    size_t next_ = 0;
    size_t total_ = 0;
};

}  // namespace platform

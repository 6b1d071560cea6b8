/*
 * Turns JSON descriptions into the objects of a Scene. SceneBuilder walks a description depth
 * first, creates objects that are not yet live and queues the references it meets; its Finish
 * resolves them once the objects exist, so a reference may point forward. Scene files pass through
 * IncrementalSceneBuild, some root entries per Step. Templates and copies pass through BuildLive,
 * which rolls back on failure and otherwise hands the objects to the engine to go live. A copy
 * takes the same road: CopyWriter writes the original as JSON, and the builder reads it back.
 */
#include "platform/core/SceneFile.h"

#include "platform/core/Asset.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <unordered_map>

namespace platform {

namespace {

// CheckKeys tests a description against these lists, so a new key has to be added here as well as
// read below.
constexpr std::string_view kObjectKeys[] = {"name",   "id",         "tag",      "layer",
                                            "active", "static",     "position", "rotation",
                                            "scale",  "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"template",   "id",       "name",     "tag",      "layer",
                                              "active",     "static",   "position", "rotation", "scale",
                                              "components", "children", "overrides"};
// There is no id and no children here: an override changes what the template built and adds no
// objects.
constexpr std::string_view kOverrideKeys[] = {"name",     "tag",      "layer", "active",    "static",
                                              "position", "rotation", "scale", "components"};

// Objects nest at most this deep, counting children and template instances
// together: building recurses once per level.
constexpr int kMaxObjectDepth = 100;

std::map<std::string, SceneFile::EntryReader>& EntryReaders() {
    // Created on first use, so RegisterEntry works from static initialisers in other files,
    // whatever order they run in.
    static std::map<std::string, SceneFile::EntryReader> readers;
    return readers;
}

// Parsed templates by file, kept for the run: templates are read-only content.
std::unordered_map<std::string, Json>& TemplateCache() {
    // References to the values of an unordered_map survive later insertions. BuildInstance relies
    // on this: it holds one template's document while nested templates are added to the cache.
    static std::unordered_map<std::string, Json> cache;
    return cache;
}

}  // namespace

// One builder serves one load: build the entries, then call Finish. The file and each template
// instance have a Scope of their own, so the same id may appear in two instances of a template
// without a clash.
class SceneBuilder : public LoadContext {
public:
    SceneBuilder(Scene& scene, std::string file) : LoadContext(std::move(file)), scene_(scene) {
        // The outermost scope, for the file itself. Scopes are held by pointer because scope_ and
        // the queued references keep their addresses while the list grows, and they last as long
        // as the builder because Finish still looks names up in them.
        scopes_.push_back(std::make_unique<Scope>());
        scope_ = scopes_.back().get();
    }

    // In creation order, so a parent comes before its children; Rollback walks it backwards.
    std::vector<GameObject*> built;
    std::vector<Ref<Object>> externals;

    GameObject* BuildObject(const Json& spec, Transform* parent) {
        if (!spec.is_object()) Fail("an object description", spec);
        // Counted before the template branch, so an instance takes two levels: one here and one
        // for the template's own root, which BuildInstance builds through a second call.
        const Nesting nesting(*this);
        if (spec.contains("template")) return BuildInstance(spec, parent);
        const std::string name = ReadName(spec, "GameObject");
        const std::string savedPath = objectPath;
        objectPath = PathTo(savedPath, name);
        component.clear();
        field.clear();
        CheckKeys(spec, kObjectKeys);

        GameObject* go = scene_.NewObject(name, false);
        built.push_back(go);
        if (parent) go->transform()->SetParent(parent, false);
        // Read before the depth goes up. Just the outermost objects of a scope can be referred to
        // by name; deeper ones need an id or a path.
        const bool scopeRoot = scope_->depth == 0;
        ++scope_->depth;
        BuildParts(*go, spec);
        --scope_->depth;
        RegisterId(spec, *go, scopeRoot);
        if (spec.contains("active")) go->SetActive(ReadBool(spec["active"], "active"));
        objectPath = savedPath;
        return go;
    }

    // A root entry of a scene file: an object, a template instance, or an entry a
    // registered reader turns into objects.
    void BuildRootEntry(const Json& entry) {
        // A reader expands its entry into a list of plain descriptions. These go to BuildObject,
        // not back through this method, so a reader's output cannot use another reader's key. If
        // an entry holds several registered keys, the first in map order is used.
        if (entry.is_object())
            for (const auto& [key, read] : EntryReaders())
                if (entry.contains(key)) {
                    objectPath.clear();
                    component.clear();
                    field.clear();
                    const Json objects = read(entry, scene_, *this);
                    for (const Json& object : objects) BuildObject(object, nullptr);
                    return;
                }
        BuildObject(entry, nullptr);
    }

    void Finish() {
        while (!pending_.empty()) {
            // Applying a reference may queue further ones through Defer, so the batch is moved out
            // first and the loop runs until nothing new appears. The clear() gives the moved-from
            // vector a known state.
            auto batch = std::move(pending_);
            pending_.clear();
            for (Pending& p : batch) {
                const std::string key = p.ref.get<std::string>();
                GameObject* target = Resolve(key, *p.scope);
                if (!target) throw DataError(p.where + ": reference '" + key + "' names no object");
                // `apply` returns an empty string on success, otherwise what it expected to find,
                // which becomes part of the message.
                const std::string err = p.apply(target);
                if (!err.empty())
                    throw DataError(p.where + ": expected " + err + ", got reference '" + key + "'");
            }
        }
    }

    // Frees whatever was built, for a failed template or copy inside a live scene.
    void Rollback() {
        // Objects hanging under a parent that was not built here are detached first, so that the
        // surviving parent does not list a freed child. Links inside the built set need no such
        // step, because both ends are destroyed.
        std::set<GameObject*> mine(built.begin(), built.end());
        for (GameObject* g : built) {
            Transform* parent = g->transform()->parent();
            if (parent && !mine.count(parent->gameObject())) g->transform()->SetParent(nullptr, false);
        }
        for (auto it = built.rbegin(); it != built.rend(); ++it) scene_.Destroy(*it);
        built.clear();
    }

    // `ref` must be a string, as Finish reads it as one. The scope and the place are stored now,
    // because both will have moved on by the time the reference is resolved.
    void Defer(const Json& ref, std::function<std::string(GameObject*)> apply) override {
        pending_.push_back({ref, scope_, std::move(apply), Where(), fieldOwner_, fieldName_});
    }

    // Parses the number after the five characters of "$ext:", the form CopyWriter::RefTo writes;
    // the key must be at least that long. "$ext:2" gives externals[2], while "$ext:", "$ext:2x"
    // and an index past the end give nullptr.
    Object* External(const std::string& key) const override {
        size_t index = 0;
        const char* digits = key.data() + 5;
        const char* end = key.data() + key.size();
        const auto [stop, ec] = std::from_chars(digits, end, index);
        if (ec != std::errc() || stop != end || digits == end) return nullptr;
        return index < externals.size() ? externals[index].get() : nullptr;
    }

private:
    // Counts one level of objects while it lives.
    class Nesting {
    public:
        explicit Nesting(SceneBuilder& b) : b_(b) {
            // Levels 1 to 100 pass; the 101st fails before its object is created.
            if (++b_.depth_ > kMaxObjectDepth)
                b_.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                        " levels (children and template instances together)");
        }
        ~Nesting() { --b_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        SceneBuilder& b_;
    };

    // The names a reference may use within one file or one template instance.
    struct Scope {
        std::map<std::string, GameObject*, std::less<>> ids;
        std::vector<GameObject*> roots;
        int depth = 0;
    };
    struct Pending {
        Json ref;
        Scope* scope;
        std::function<std::string(GameObject*)> apply;
        std::string where;
        // The field whose value holds the slot `apply` writes (none for references
        // found while resolving others).
        const Object* owner;
        std::string field;
    };

    // Works in two stages: the template is built in a new scope under its own file name, then the
    // instance's own keys are applied on top in the outer scope. The order matters, since the
    // second stage changes the root that the first one returns.
    GameObject* BuildInstance(const Json& spec, Transform* parent) {
        CheckKeys(spec, kInstanceKeys);
        field = "template";
        if (!spec["template"].is_string() || !SceneFile::IsTemplateName(spec["template"].get<std::string>()))
            Fail("the name of a template in the content folder", spec["template"]);
        field.clear();
        const std::string name = spec["template"].get<std::string>();
        // The stack holds the templates being built at this moment. A including B including A
        // fails at the second A, whereas two instances of A side by side are fine, because the
        // first is popped before the second begins.
        if (std::find(templateStack_.begin(), templateStack_.end(), name) != templateStack_.end())
            Fail("template '" + name + "' includes itself");
        const Json& doc = LoadTemplate(name);

        // Asks about the outer scope, so it must be read before scope_ is switched.
        const bool scopeRoot = scope_->depth == 0;
        Scope* outer = scope_;
        scopes_.push_back(std::make_unique<Scope>());
        scope_ = scopes_.back().get();
        const std::string savedFile = file();
        const std::string savedPath = objectPath;
        // Errors inside the template are reported against its own file, with paths that start at
        // its root.
        SetFile(SceneFile::TemplatePath(name));
        objectPath.clear();
        templateStack_.push_back(name);
        GameObject* root = BuildObject(doc, parent);
        templateStack_.pop_back();
        SetFile(savedFile);
        // From here on ids and references belong to the outer file again. An id in the template's
        // document names the root inside the template, and one in the instance names the same
        // object outside it.
        scope_ = outer;

        objectPath = PathTo(savedPath, root->name());  // a bad new name is reported at the old one
        // Keeps children added by the instance from being registered as roots of the outer scope.
        ++scope_->depth;
        if (spec.contains("name")) root->SetName(ReadName(spec, root->name()));
        objectPath = PathTo(savedPath, root->name());
        BuildParts(*root, spec);
        // Comes after BuildParts, so a path can also reach a child the instance has just added.
        if (spec.contains("overrides")) ApplyOverrides(*root, spec["overrides"], name);
        --scope_->depth;
        RegisterId(spec, *root, scopeRoot);
        if (spec.contains("active")) root->SetActive(ReadBool(spec["active"], "active"));
        objectPath = savedPath;
        return root;
    }

    void ApplyOverrides(GameObject& root, const Json& overrides, const std::string& templateName) {
        if (!overrides.is_object()) Fail("an object of child paths", overrides);
        const std::string savedPath = objectPath;
        for (const auto& [path, ov] : overrides.items()) {
            GameObject* target = &root;
            // An empty path means the instance's root itself; other paths are looked up below it.
            if (!path.empty()) {
                Transform* t = root.transform()->Find(path);
                if (!t) Fail("template '" + templateName + "' has no child '" + path + "'");
                target = t->gameObject();
            }
            objectPath = path.empty() ? savedPath : PathTo(savedPath, path);
            if (!ov.is_object()) Fail("an object of overrides", ov);
            CheckKeys(ov, kOverrideKeys);
            if (ov.contains("name")) target->SetName(ReadName(ov, target->name()));
            ApplyObjectProperties(*target, ov);
            if (ov.contains("components")) {
                const Json& comps = ov["components"];
                if (!comps.is_object()) Fail("an object of component types to field values", comps);
                for (const auto& [typeName, fields] : comps.items()) {
                    Component* c = target->GetComponent(typeName);
                    component = typeName;
                    if (!c) Fail("the object has no " + typeName + " component to override");
                    ReadFields(*c, *c->type(), fields, true);
                    component.clear();
                }
            }
            if (ov.contains("active")) target->SetActive(ReadBool(ov["active"], "active"));
        }
        objectPath = savedPath;
    }

    static std::string PathTo(const std::string& parentPath, const std::string& name) {
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    // What an object and a template instance's root both take: properties,
    // components and children.
    void BuildParts(GameObject& go, const Json& spec) {
        ApplyObjectProperties(go, spec);
        if (spec.contains("components")) {
            const Json& comps = spec["components"];
            if (!comps.is_array()) Fail("a list of components", comps);
            for (const Json& c : comps) AddComponentFromSpec(go, c);
        }
        if (spec.contains("children")) BuildChildren(go, spec["children"]);
    }

    void BuildChildren(GameObject& go, const Json& children) {
        if (!children.is_array()) Fail("a list of child objects", children);
        for (const Json& child : children) BuildObject(child, go.transform());
    }

    void ApplyObjectProperties(GameObject& go, const Json& spec) {
        component.clear();
        if (spec.contains("tag")) {
            field = "tag";
            if (!spec["tag"].is_string()) Fail("a tag name", spec["tag"]);
            go.SetTag(spec["tag"].get<std::string>());
        }
        if (spec.contains("layer")) {
            field = "layer";
            const Json& l = spec["layer"];
            // Input of another type, such as 2.5 or true, leaves -1 in place and fails the range
            // test, as does an integer for which JsonInteger has no value.
            int layer = -1;
            if (l.is_string())
                layer = LayerMask::NameToLayer(l.get<std::string>());
            else if (l.is_number_integer())
                layer = JsonInteger<int>(l).value_or(-1);
            if (layer < 0 || layer > 31) Fail("a layer number 0-31 or a layer name", l);
            go.SetLayer(layer);
        }
        if (spec.contains("static")) go.SetStatic(ReadBool(spec["static"], "static"));
        Transform* t = go.transform();
        // Each value is read into a local first, so a failed read leaves the transform as it was.
        // Keys that are absent change nothing, which lets an instance or an override keep the
        // template's values.
        if (spec.contains("position")) {
            field = "position";
            Vec3 p;
            FieldCodec<Vec3>::Read(spec["position"], p, *this);
            t->SetLocalPosition(p);
        }
        if (spec.contains("rotation")) {
            field = "rotation";
            Quat q;
            FieldCodec<Quat>::Read(spec["rotation"], q, *this);
            t->SetLocalRotation(q);
        }
        if (spec.contains("scale")) {
            field = "scale";
            Vec3 s;
            FieldCodec<Vec3>::Read(spec["scale"], s, *this);
            t->SetLocalScale(s);
        }
        field.clear();
    }

    void AddComponentFromSpec(GameObject& go, const Json& spec) {
        component.clear();
        field.clear();
        if (!spec.is_object()) Fail("a component {\"type\": ..., \"fields\": {...}}", spec);
        if (!spec.contains("type") || !spec["type"].is_string()) Fail("a component with a \"type\"", spec);
        const std::string typeName = spec["type"].get<std::string>();
        for (const auto& [key, value] : spec.items())
            if (key != "type" && key != "enabled" && key != "fields") {
                component = typeName;
                Fail("unknown key '" + key + "' (a component has \"type\", \"enabled\" and \"fields\")");
            }
        component = typeName;
        // NewObject has already attached a transform to every object it makes, so a second one is
        // refused.
        if (typeName == "Transform")
            Fail("the transform is set with \"position\", \"rotation\" and \"scale\"");
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || type->kind != TypeInfo::Kind::Component || !type->create)
            Fail("'" + typeName + "' is not a registered component type");
        std::unique_ptr<Object> made = type->create();
        auto* c = dynamic_cast<Component*>(made.get());
        // `made` still owns the object here, so it is freed if Fail throws. Ownership passes to
        // the Component pointer after the check.
        if (!c) Fail("'" + typeName + "' is not a component");
        made.release();
        // Attached before its fields are read: if one of them fails, the component is freed
        // together with its object.
        go.Attach(std::unique_ptr<Component>(c), type);
        if (spec.contains("enabled")) {
            field = "enabled";
            const bool on = ReadBool(spec["enabled"], "enabled");
            // For a component that is not a Behaviour the value is still checked to be true or
            // false, but has no effect.
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(on);
        }
        if (spec.contains("fields")) ReadFields(*c, *type, spec["fields"]);
        component.clear();
        field.clear();
    }

    // `overriding`: the fields were set before (an instance overriding its template).
    // The new value replaces the old whole, so references still waiting from the old
    // one are dropped: they would write into slots that are gone.
    void ReadFields(Object& target, const TypeInfo& type, const Json& fields, bool overriding = false) {
        if (!fields.is_object()) Fail("an object of field values", fields);
        for (const auto& [name, value] : fields.items()) {
            field = name;
            // If a template's list field queued three references and the instance overrides it
            // with a list of one, the three are dropped here and one is queued by the read below.
            if (overriding)  // a plain reference: clang before 16 cannot capture a structured binding
                std::erase_if(pending_, [&, &fieldName = name](const Pending& p) {
                    return p.owner == &target && p.field == fieldName;
                });
            // Marks the references that Defer queues during this read, so a later override of the
            // same field can find them. The marks are cleared afterwards because references queued
            // from Finish belong to no field being read.
            fieldOwner_ = &target;
            fieldName_ = name;
            const bool known = ReadObjectField(target, type, name, value, *this);
            fieldOwner_ = nullptr;
            fieldName_.clear();
            if (!known) Fail(type.name + " has no field '" + name + "'");
        }
        field.clear();
    }

    void RegisterId(const Json& spec, GameObject& go, bool scopeRoot) {
        if (scopeRoot) scope_->roots.push_back(&go);
        if (!spec.contains("id")) return;
        if (!spec["id"].is_string()) Fail("an id string", spec["id"]);
        const std::string id = spec["id"].get<std::string>();
        // Resolve splits a reference at its first slash, so an id containing one could not be
        // found.
        if (id.find('/') != std::string::npos) Fail("an id without '/'", spec["id"]);
        // emplace leaves an existing entry alone and reports it, so a repeated id is an error
        // instead of silently redirecting references.
        if (!scope_->ids.emplace(id, &go).second) Fail("the id '" + id + "' is used twice");
    }

    // Splits "door/hinge/pin" into the head "door" and the path "hinge/pin". The head is tried as
    // an id, then as the name of a root, where the first of several equal names wins; the path is
    // then searched below that object. Without a slash the whole key is the head. An unknown head
    // or path gives nullptr, which Finish reports.
    GameObject* Resolve(const std::string& key, const Scope& scope) const {
        const size_t slash = key.find('/');
        const std::string head = key.substr(0, slash);
        GameObject* base = nullptr;
        if (auto it = scope.ids.find(head); it != scope.ids.end())
            base = it->second;
        else
            for (GameObject* r : scope.roots)
                if (r->name() == head) {
                    base = r;
                    break;
                }
        if (!base || slash == std::string::npos) return base;
        Transform* t = base->transform()->Find(key.substr(slash + 1));
        return t ? t->gameObject() : nullptr;
    }

    const Json& LoadTemplate(const std::string& name) {
        auto& cache = TemplateCache();
        const std::string path = SceneFile::TemplatePath(name);
        if (auto it = cache.find(path); it != cache.end()) return it->second;
        if (!std::filesystem::exists(path))
            Fail("a template named '" + name + "' (" + path + " does not exist)");
        // The file is read before the entry is made, so one that fails to parse leaves nothing in
        // the cache.
        return cache.emplace(path, JsonReader::ReadFile(path)).first->second;
    }

    std::string ReadName(const Json& spec, const std::string& fallback) {
        if (!spec.contains("name")) return fallback;
        if (!spec["name"].is_string()) {
            field = "name";
            Fail("a name string", spec["name"]);
        }
        return spec["name"].get<std::string>();
    }

    bool ReadBool(const Json& j, const char* what) {
        // Cleared again on success; when Fail throws, it still names the key that was wrong.
        field = what;
        if (!j.is_boolean()) Fail("true or false", j);
        field.clear();
        return j.get<bool>();
    }

    void CheckKeys(const Json& spec, std::span<const std::string_view> allowed) const {
        JsonReader(spec, Place()).OnlyKeys(allowed);
    }

    Scene& scene_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    Scope* scope_;
    std::vector<Pending> pending_;
    const Object* fieldOwner_ = nullptr;  // the field being read, for Defer
    std::string fieldName_;
    std::vector<std::string> templateStack_;
    int depth_ = 0;  // objects being built, one inside the other
};

namespace {

// Writes an object tree with ids local to the copy, and references leaving it as
// external keys that the builder hands back unchanged.
class CopyWriter : public SaveContext {
public:
    explicit CopyWriter(const GameObject& root) {
        // The whole tree is numbered before anything is written, because a field may refer to an
        // object that Write reaches later. The ids run "$0", "$1" and so on in visiting order.
        int next = 0;
        root.VisitTree(true, [&](const GameObject& g) {
            ids_[&g] = "$" + std::to_string(next++);
            return true;
        });
    }

    Json Write(const GameObject& g) {
        Json spec = {{"name", g.name()},
                     {"id", ids_.at(&g)},
                     {"tag", g.tag()},
                     {"layer", g.layer()},
                     {"static", g.isStatic()}};
        const Transform* t = g.transform();
        const Vec3 p = t->localPosition(), s = t->localScale();
        const Quat q = t->localRotation();
        spec["position"] = {p.x, p.y, p.z};
        spec["rotation"] = {q.x, q.y, q.z, q.w};
        spec["scale"] = {s.x, s.y, s.z};
        Json comps = Json::array();
        for (const auto& c : g.components()) {
            // The transform is left out because its values are written above as position, rotation
            // and scale, and AddComponentFromSpec would refuse it.
            if (c.get() == g.transform() || c->IsDestroying()) continue;
            const TypeInfo* type = c->type();
            if (!type) {
                Debug::LogWarning("Instantiate:: a component of '" + g.name() +
                                  "' has no registered type and is not copied.");
                continue;
            }
            Json cj = {{"type", type->name}, {"fields", WriteObjectFields(*c, *type, *this)}};
            if (auto* b = dynamic_cast<const Behaviour*>(c.get())) cj["enabled"] = b->enabled();
            comps.push_back(std::move(cj));
        }
        spec["components"] = std::move(comps);
        Json children = Json::array();
        for (Transform* child : t->children()) children.push_back(Write(*child->gameObject()));
        spec["children"] = std::move(children);
        spec["active"] = g.activeSelf();
        return spec;
    }

    // Called while fields are written, to turn a pointer into something the builder can read. Null
    // stays null, an asset becomes its path, a target within the tree gets its id in the copy, and
    // anything else is kept in `externals` under its index, the first being "$ext:0".
    Json RefTo(const Object* target) override {
        if (!target) return nullptr;
        if (auto* asset = dynamic_cast<const Asset*>(target)) return Json{{"asset", asset->path()}};
        const GameObject* go = dynamic_cast<const GameObject*>(target);
        // A component is looked up through the object that carries it.
        if (auto* c = dynamic_cast<const Component*>(target)) go = c->gameObject();
        if (go)
            if (auto it = ids_.find(go); it != ids_.end()) return InCopy(it->second, target);
        externals.push_back(Ref<Object>(const_cast<Object*>(target)));
        return "$ext:" + std::to_string(externals.size() - 1);
    }

    std::vector<Ref<Object>> externals;

private:
    // A component is named by its type and its place among the object's components of
    // that type, so a reference to the second of two colliders lands on the second.
    static Json InCopy(const std::string& id, const Object* target) {
        const auto* c = dynamic_cast<const Component*>(target);
        // An object and its transform are both written as the bare id.
        if (!c || c == c->gameObject()->transform()) return id;
        if (!c->type()) return nullptr;  // not copied (warned about above), so nothing to point at
        int index = 0;
        for (const auto& other : c->gameObject()->components()) {
            if (other.get() == c) break;
            // Components being destroyed are not counted, because Write skips them and the index
            // has to match the copy. With a transform and two colliders, the second collider gets
            // index 1; if the first is being destroyed, it gets 0.
            if (other->type() == c->type() && !other->IsDestroying()) ++index;
        }
        return Json{{"ref", id}, {"component", c->type()->name}, {"index", index}};
    }

    std::map<const GameObject*, std::string> ids_;
};

// Shared end of instantiating and copying. A std::exception from the build is logged under the
// caller's name and turned into nullptr, after the objects made so far have been removed from the
// scene.
GameObject* BuildLive(Scene& scene, const std::string& file, const Json& spec, Transform* parent,
                      const Vec3* position, const Quat* rotation, std::vector<Ref<Object>> externals,
                      const char* caller) {
    SceneBuilder builder(scene, file);
    builder.externals = std::move(externals);
    GameObject* root = nullptr;
    try {
        root = builder.BuildObject(spec, parent);
        // References are resolved inside the try block, so one that names no object undoes the
        // whole build as well.
        builder.Finish();
    } catch (const std::exception& e) {
        builder.Rollback();
        Debug::LogError(std::string(caller) + ":: " + e.what());
        return nullptr;
    }
    // Applied after the build, so a given position or rotation replaces the one from the
    // description, and before GoLive, so the objects are in place when the engine takes them over.
    if (position) root->transform()->SetPosition(*position);
    if (rotation) root->transform()->SetRotation(*rotation);
    Engine::Get().GoLive(builder.built);
    return root;
}

std::string TemplateFile(std::string_view name) {
    return "templates/" + std::string(name) + ".json";
}

}  // namespace

std::string SceneFile::ScenePath(std::string_view name) {
    return Content::Path("scenes/" + std::string(name) + ".json");
}

std::string SceneFile::TemplatePath(std::string_view name) {
    return Content::Path(TemplateFile(name));
}

bool SceneFile::IsTemplateName(std::string_view name) {
    return Content::IsContentPath(name) && Content::IsContentPath(TemplateFile(name));
}

bool SceneFile::TemplateExists(std::string_view name) {
    return std::filesystem::exists(TemplatePath(name));
}

bool SceneFile::RegisterEntry(std::string key, EntryReader reader) {
    // The first reader registered for a key stays; a second one is not stored, and the call
    // returns false.
    return EntryReaders().try_emplace(std::move(key), std::move(reader)).second;
}

std::unique_ptr<Scene> SceneFile::Build(const std::string& name, Json doc, const std::string& file) {
    IncrementalSceneBuild build(name, std::move(doc), file);
    // The count is large enough for one Step to build the entire list in practice. An exception
    // goes on to the caller, and the partly built scene is freed along with `build`.
    while (build.Step(1 << 30)) {
    }
    return build.Finish();
}

GameObject* SceneFile::InstantiateTemplate(std::string_view name, Transform* parent, const Vec3* position,
                                           const Quat* rotation) {
    // With a parent, the new objects join the parent's scene, which need not be the active one.
    Scene& scene = parent ? *parent->gameObject()->scene() : Engine::Get().activeScene();
    // Wrapping the name in an instance description sends it through BuildInstance, with the same
    // checks as an instance in a scene file.
    return BuildLive(scene, "template '" + std::string(name) + "'", Json{{"template", std::string(name)}},
                     parent, position, rotation, {}, "SceneFile::InstantiateTemplate");
}

GameObject* SceneFile::Copy(const GameObject& original, Transform* parent, const Vec3* position,
                            const Quat* rotation) {
    CopyWriter writer(original);
    // The description is complete before building starts, so a copy placed under its own original
    // does not pick up the new objects.
    const Json spec = writer.Write(original);
    Scene& scene = parent ? *parent->gameObject()->scene() : Engine::Get().activeScene();
    return BuildLive(scene, "copy of '" + original.name() + "'", spec, parent, position, rotation,
                     std::move(writer.externals), "Instantiate");
}

GameObject* TemplateRef::Instantiate(Transform* parent) const {
    return SceneFile::InstantiateTemplate(name, parent, nullptr, nullptr);
}

GameObject* TemplateRef::Instantiate(const Vec3& position, const Quat& rotation, Transform* parent) const {
    return SceneFile::InstantiateTemplate(name, parent, &position, &rotation);
}

void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& v, LoadContext& ctx) {
    // Null means no template and clears the name. A name is checked for an existing file when the
    // field is read, so a misspelt one fails at load instead of at the first Instantiate; `v`
    // changes only after both checks pass.
    if (j.is_null()) {
        v.name.clear();
        return;
    }
    if (!j.is_string() || !SceneFile::IsTemplateName(j.get<std::string>()))
        ctx.Fail("the name of a template in the content folder", j);
    const std::string name = j.get<std::string>();
    if (!SceneFile::TemplateExists(name))
        ctx.Fail("a template name (" + SceneFile::TemplatePath(name) + " does not exist)", j);
    v.name = name;
}

IncrementalSceneBuild::IncrementalSceneBuild(std::string name, Json doc, std::string file)
    : doc_(std::move(doc)) {
    auto scene = std::make_unique<Scene>(std::move(name));
    if (!doc_.is_object()) throw DataError(file + ": expected a scene object {\"objects\": [...]}");
    for (const auto& [key, value] : doc_.items())
        if (key != "name" && key != "settings" && key != "objects")
            throw DataError(file + ": unknown key '" + key +
                            "' (a scene has \"name\", \"settings\" and \"objects\")");
    if (doc_.contains("settings")) {
        if (!doc_["settings"].is_object()) throw DataError(file + ": expected \"settings\" to be an object");
        // Moved out of the document, which afterwards serves only for its list of objects.
        scene->settings() = std::move(doc_["settings"]);
    }
    if (doc_.contains("objects") && !doc_["objects"].is_array())
        throw DataError(file + ": expected \"objects\" to be a list");
    total_ = doc_.contains("objects") ? doc_["objects"].size() : 0;
    scene_ = std::move(scene);
    // The builder refers to the Scene object itself, so scene_ has to be set first. The file name
    // is moved last, because the checks above use it in their messages.
    builder_ = std::make_unique<SceneBuilder>(*scene_, std::move(file));
}

// Defined here, where SceneBuilder is a complete type that can be deleted.
IncrementalSceneBuild::~IncrementalSceneBuild() = default;

bool IncrementalSceneBuild::Step(int count) {
    // With 25 entries and a count of 10, three calls reach 10, 20 and 25 and return true, true and
    // false. The index moves on before the entry is built, and a count of zero builds nothing but
    // still tells whether entries are left.
    for (int i = 0; i < count && next_ < total_; ++i) builder_->BuildRootEntry(doc_["objects"][next_++]);
    return next_ < total_;
}

float IncrementalSceneBuild::fraction() const {
    // A scene without objects counts as complete, which also avoids dividing by zero.
    return total_ == 0 ? 1.0f : static_cast<float>(next_) / static_cast<float>(total_);
}

std::unique_ptr<Scene> IncrementalSceneBuild::Finish() {
    // Call this after Step has returned false, since references are resolved against the objects
    // built so far. It hands the scene over, leaving scene_ empty, so it works once.
    builder_->Finish();
    return std::move(scene_);
}

}  // namespace platform

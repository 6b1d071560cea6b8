/*
 * Keeps a table of types with their fields and operations, and uses it to read objects from JSON
 * and write them back. Types find their base through the registry on first need and cache it, so
 * registration has to be complete before lookups begin. Readers take a LoadContext that knows the
 * current file, object, component and field, and a bad value throws a DataError naming that place.
 * Assets are loaded at once, while references to scene objects are mostly handed to the context as
 * deferred callbacks.
 */
#include "platform/core/Reflection.h"

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace platform {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
    }
    return "?";
}

// A baseType of void marks a root. The answer is cached even when it is null, so a base registered
// after the first call stays unseen.
const TypeInfo* TypeInfo::base() const {
    if (!baseResolved_) {
        base_ = baseType == std::type_index(typeid(void)) ? nullptr : TypeRegistry::Instance().Find(baseType);
        baseResolved_ = true;
    }
    return base_;
}

// Searches from this type up to the root, so a derived field hides a base field of the same name.
// The pointer leads into the fields vector and does not survive its growth.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const auto& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

// Builds the path from the root down to this type on first use. With C derived from B and B from
// A, the chain of C is {A, B, C} and its depth is 2. Chains of derived types hold the address of
// this identity_, so a TypeInfo must not move once this has run.
const TypeIdentity& TypeInfo::identity() const {
    if (!identity_.chain) {
        if (const TypeInfo* b = base()) {
            const TypeIdentity& above = b->identity();
            // The base's chain has depth + 1 entries, as the depth counts from 0.
            chain_.assign(above.chain, above.chain + above.depth + 1);
        }
        chain_.push_back(&identity_);
        identity_.depth = static_cast<uint32_t>(chain_.size() - 1);
        // Set last, after the vector has stopped growing: a non-null chain also marks the identity
        // as built.
        identity_.chain = chain_.data();
    }
    return identity_;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return identity().IsA(other.identity());
}

// Base fields come first, so when a name occurs twice a writer that stores by name ends with the
// derived value.
void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    if (const TypeInfo* b = base()) b->ForEachField(fn);
    for (const auto& f : fields) fn(f);
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// Takes ownership. For a name already in use it returns the first type and destroys the new one,
// so a caller that goes on registering adds to the first.
TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    for (const auto& t : types_)
        if (t->name == info->name) {
            Debug::LogError("TypeRegistry:: a second type named '" + info->name +
                            "' is refused; the first one stays registered.");
            return *t;
        }
    // Must come before the move below, which empties info. Emplace keeps an existing entry: a
    // class registered under two names is found by its first one here, and by either name in
    // types_.
    byType_.emplace(info->type, info.get());
    types_.push_back(std::move(info));
    return *types_.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Object is polymorphic, so typeid gives the class the object really has. A class that is not
// itself registered yields null, even when its base is registered.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
    return Find(std::type_index(typeid(object)));
}

// For a class without an entry of its own, picks the deepest registered type the object is an
// instance of. If A (depth 0) and B (depth 1) both match, B wins; at equal depth the one
// registered first stays.
const TypeInfo* TypeRegistry::NearestOf(const Object& object) const {
    if (const TypeInfo* own = TypeOf(object)) return own;
    const std::type_index cls(typeid(object));
    if (auto it = nearest_.find(cls); it != nearest_.end()) return it->second;
    const TypeInfo* nearest = nullptr;
    for (const auto& t : types_)
        if (t->isInstance && t->isInstance(object) &&
            (!nearest || t->identity().depth > nearest->identity().depth))
            nearest = t.get();
    // The result is kept per class, null included, so the scan over all types runs once for each
    // unregistered class.
    nearest_.emplace(cls, nearest);
    return nearest;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

// Each field works on a pointer to the class that declared it, so the owner comes from the same
// type t as the field, not from the type the search began with. Types without fromObject are
// passed over and the search goes on in their base. An empty result means no usable field.
ObjectField FindObjectField(Object& object, const TypeInfo& type, std::string_view field) {
    for (const TypeInfo* t = &type; t; t = t->base())
        for (const auto& f : t->fields)
            if (f.name == field && t->fromObject) return {&f, t->fromObject(&object)};
    return {};
}

// Returns false for an unknown field and leaves the object alone. A bad value throws instead.
bool ReadObjectField(Object& object, const TypeInfo& type, std::string_view field, const Json& value,
                     LoadContext& ctx) {
    const ObjectField f = FindObjectField(object, type, field);
    if (f) f.info->read(f.owner, value, ctx);
    return static_cast<bool>(f);
}

// The base's fields are written first, so a derived field of the same name replaces the base's
// value.
Json WriteObjectFields(const Object& object, const TypeInfo& type, SaveContext& ctx) {
    Json out = type.base() ? WriteObjectFields(object, *type.base(), ctx) : Json::object();
    if (!type.fromObject) return out;
    // The cast is needed only because fromObject takes a mutable Object; the result is const again
    // and goes only to the write functions.
    const void* owner = type.fromObject(const_cast<Object*>(&object));
    for (const auto& f : type.fields) out[f.name] = f.write(owner, ctx);
    return out;
}

namespace {
// A local static, so enumerations can be registered during static initialisation, whatever the
// order of files.
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& EnumTable() {
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>> table;
    return table;
}
}  // namespace

// A second registration for a type replaces the first list. Find returns a pointer into the table,
// which then shows the new names.
void EnumNames::Register(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    EnumTable()[type] = std::move(names);
}

const std::vector<std::pair<std::string, int>>* EnumNames::Find(std::type_index type) {
    auto it = EnumTable().find(type);
    return it == EnumTable().end() ? nullptr : &it->second;
}

// Adds only the levels that are set, from the outside in, so an error outside any component names
// just the file and object.
DataPlace LoadContext::Place() const {
    DataPlace place(file_);
    if (!objectPath.empty()) place = place.Entry("object '" + objectPath + "'");
    if (!component.empty()) place = place.Entry("component '" + component + "'");
    return field.empty() ? place : place.Field(field);
}

std::string LoadContext::Where() const {
    return Place().ToString();
}

void LoadContext::Fail(const std::string& expected, const Json& got) const {
    throw DataError(Where() + ": expected " + expected + ", got " + JsonShown(got));
}

void LoadContext::Fail(const std::string& message) const {
    throw DataError(Where() + ": " + message);
}

// Knows no outside objects by default. ReadObjectRef then treats a "$ext:" key as an ordinary
// name.
Object* LoadContext::External(const std::string&) const {
    return nullptr;
}

namespace detail {

// Compares with this type's own fields only, so a derived type may reuse a base's field name and
// hide it.
bool ClaimFieldName(const TypeInfo& info, const char* name) {
    const bool taken = std::any_of(info.fields.begin(), info.fields.end(),
                                   [&](const FieldInfo& f) { return f.name == name; });
    if (taken)
        Debug::LogError("TypeRegistry:: " + info.name + " registers the field '" + name +
                        "' twice; the second is left out.");
    return !taken;
}

bool ClaimOperationName(const TypeInfo& info, const char* name) {
    const bool taken = std::any_of(info.operations.begin(), info.operations.end(),
                                   [&](const OperationInfo& o) { return o.name == name; });
    if (taken)
        Debug::LogError("TypeRegistry:: " + info.name + " registers the operation '" + name +
                        "' twice; the second is left out.");
    return !taken;
}

const TypeIdentity* IdentityOf(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type));
    return info ? &info->identity() : nullptr;
}

// Also refuses numbers beyond float's range, which a plain cast would turn into an infinity.
float ReadFloat(const Json& j, LoadContext& ctx) {
    return JsonReader(j, ctx.Place()).AsFloat();
}

int ReadInt(const Json& j, LoadContext& ctx) {
    return JsonReader(j, ctx.Place()).AsInt<int>();
}

// A number must be one of the enumeration's members when their names are known, so
// a stray 42 is not read as a member that does not exist.
int ReadEnum(std::type_index type, const Json& j, LoadContext& ctx) {
    // Null when the enumeration has no registered names: integers then pass unchecked and strings
    // are refused.
    const auto* names = EnumNames::Find(type);
    // For the error text: with Off = 0 and On = 1 it gives "Off 0, On 1", or "Off, On" without
    // numbers. Call it only when names is not null.
    const auto members = [names](bool numbers) {
        std::string list;
        for (const auto& [name, value] : *names)
            list += (list.empty() ? "" : ", ") + name + (numbers ? " " + std::to_string(value) : "");
        return list;
    };
    if (j.is_number_integer()) {
        const int number = ReadInt(j, ctx);
        if (!names) return number;
        for (const auto& [name, value] : *names)
            if (value == number) return number;
        ctx.Fail("a member of the enumeration (" + members(true) + ")", j);
    }
    if (j.is_string() && names) {
        for (const auto& [name, value] : *names)
            if (name == j.get<std::string>()) return value;
        ctx.Fail("one of " + members(false), j);
    }
    // Reached by strings without registered names and by every other kind, including a number
    // written as 1.0, which does not count as an integer here.
    ctx.Fail(names ? "an enumeration name or number" : "an enumeration number", j);
}

// Reads only the keys present, so a field left out of the JSON keeps the value the owner already
// had. An unknown key is an error, but keys read before it have already been stored.
void ReadRecord(const TypeInfo* type, const char* cppName, void* owner, const Json& j, LoadContext& ctx) {
    if (!type) ctx.Fail(std::string("the record type ") + cppName + " is not registered");
    if (!j.is_object()) ctx.Fail("an object with the fields of " + type->name, j);
    const std::string field = ctx.field;
    for (const auto& [name, value] : j.items()) {
        const FieldInfo* f = type->FindField(name);
        // Extends the field path for messages: key "min" inside field "range" is reported as
        // "range.min", and nested records add further parts.
        ctx.field = field + "." + name;
        if (!f) ctx.Fail(type->name + " has no field '" + name + "'");
        f->read(owner, value, ctx);
    }
    // Put back so that errors in the caller's next values do not name this record's last key.
    ctx.field = field;
}

Json WriteRecord(const TypeInfo* type, const char*, const void* owner, SaveContext& ctx) {
    Json out = Json::object();
    if (!type) return out;
    type->ForEachField([&](const FieldInfo& f) { out[f.name] = f.write(owner, ctx); });
    return out;
}

// Assign stores the target and returns an empty string, or text saying what was expected when the
// target does not fit. A null value returns without calling it, so the field keeps what it had.
void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<std::string(Object*)> assign, bool isAsset,
                   std::type_index assetType, const char* expected) {
    if (j.is_null()) return;
    if (isAsset) {
        std::string path;
        if (j.is_string())
            path = j.get<std::string>();
        else if (j.is_object() && j.contains("asset") && j["asset"].is_string())
            path = j["asset"].get<std::string>();
        else
            ctx.Fail("an asset path", j);
        // A path may stand alone or under "asset". It is loaded immediately, so a missing or wrong
        // asset fails while the context still names this field.
        Asset* asset = LoadAssetForField(assetType, path, ctx);
        if (std::string err = assign(asset); !err.empty()) ctx.Fail(err + " at '" + path + "'");
        return;
    }
    // Both the plain string and the {"ref": ...} form end up here as one string; j is still needed
    // below for "component" and "index".
    Json ref;
    if (j.is_string())
        ref = j;
    else if (j.is_object() && j.contains("ref"))
        ref = j["ref"];
    else
        ctx.Fail(std::string(expected) + " (null, \"id\" or {\"ref\": \"id/Child\"})", j);
    if (!ref.is_string()) ctx.Fail("a reference string", ref);
    // A reference out of an object tree being copied; anywhere else such a key is
    // an ordinary name, which then names no object.
    if (const std::string key = ref.get<std::string>(); key.rfind("$ext:", 0) == 0)
        if (Object* target = ctx.External(key)) {
            assign(target);
            return;
        }
    // {"ref": "id", "component": "Type", "index": n} names the n-th component of that
    // exact type on the object, where the field's type alone would find the first.
    if (j.is_object() && j.contains("component")) {
        if (!j["component"].is_string()) ctx.Fail("a component type name", j["component"]);
        // Counts from 0, and a missing index means the first component.
        const int index = j.contains("index") ? ReadInt(j["index"], ctx) : 0;
        if (index < 0) ctx.Fail("a component index of 0 or more", j["index"]);
        // The callback holds copies of all it needs, so it does not depend on this call's locals.
        // With components A, B, A, type "A" and index 1, seen rises only at each A, so the second
        // A is assigned. With a single A the returned text is "an object with 2 A components".
        ctx.Defer(ref,
                  [assign, type = j["component"].get<std::string>(), index](GameObject* go) -> std::string {
                      int seen = 0;
                      for (const auto& c : go->components())
                          if (c->type() && c->type()->name == type && seen++ == index) return assign(c.get());
                      return "an object with " + std::to_string(index + 1) + " " + type + " component" +
                             (index > 0 ? "s" : "");
                  });
        return;
    }
    // Without a component name, assign gets the object itself and works out what the field can
    // take from it.
    ctx.Defer(ref, [assign](GameObject* go) { return assign(go); });
}

Asset* LoadAssetForField(std::type_index, const std::string& path, LoadContext& ctx) {
    try {
        return AssetDatabase::Load(path);
    } catch (const DataError& e) {
        // Rethrown with the place of the field that asked, so the message names both the data file
        // and the asset. Other exception types pass through unchanged.
        ctx.Fail("cannot load the asset '" + path + "': " + e.what());
    }
}

}  // namespace detail

void FieldCodec<std::string>::Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("a string", j);
    v = j.get<std::string>();
}

namespace {
// Writes N floats from out onwards, so callers that pass &v.x rely on the vector's components
// lying next to each other. The length must match exactly. If a later item is out of range, the
// earlier ones are already stored.
template <int N>
void ReadFloats(const Json& j, float* out, LoadContext& ctx, const char* expected) {
    if (!j.is_array() || j.size() != N) ctx.Fail(expected, j);
    for (int i = 0; i < N; ++i) {
        // Checked here so that the message shows the whole array and the form wanted, not just one
        // item.
        if (!j[i].is_number()) ctx.Fail(expected, j);
        out[i] = detail::ReadFloat(j[i], ctx);
    }
}
}  // namespace

void FieldCodec<Vec2>::Read(const Json& j, Vec2& v, LoadContext& ctx) {
    ReadFloats<2>(j, &v.x, ctx, "[x, y]");
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& v, LoadContext& ctx) {
    ReadFloats<3>(j, &v.x, ctx, "[x, y, z]");
}

void FieldCodec<Vec4>::Read(const Json& j, Vec4& v, LoadContext& ctx) {
    ReadFloats<4>(j, &v.x, ctx, "[x, y, z, w]");
}

void FieldCodec<Vec2i>::Read(const Json& j, Vec2i& v, LoadContext& ctx) {
    // A 2.0 is refused here, although ReadInt alone would take it. ReadInt still has to catch
    // whole numbers too large for an int.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
        ctx.Fail("[x, y] integers", j);
    v = {detail::ReadInt(j[0], ctx), detail::ReadInt(j[1], ctx)};
}

// The length chooses the form: four numbers are a quaternion, and anything else must be three
// Euler angles in degrees.
void FieldCodec<Quat>::Read(const Json& j, Quat& v, LoadContext& ctx) {
    if (j.is_array() && j.size() == 4) {
        float q[4];
        ReadFloats<4>(j, q, ctx, "[x, y, z, w]");
        // Normalising a (nearly) zero quaternion gives NaN, which would spread to
        // every child's transform.
        double squares = 0.0;
        for (const float c : q) squares += static_cast<double>(c) * c;
        // Squares of 1e-12 mean a length of about 1e-6. Any longer quaternion is accepted and
        // scaled to unit length.
        if (!(squares >= 1e-12)) ctx.Fail("a rotation [x, y, z, w] that is not all zeros", j);
        // The JSON puts w last but the constructor takes it first: [0, 0, 0, 1] becomes Quat(1, 0,
        // 0, 0), no rotation.
        v = glm::normalize(Quat(q[3], q[0], q[1], q[2]));
        return;
    }
    Vec3 e;
    ReadFloats<3>(j, &e.x, ctx, "Euler angles [x, y, z] in degrees");
    v = Rotation::Euler(e);
}

// Writes the four-number form that Read takes as a quaternion, so saving needs no conversion to
// Euler angles.
Json FieldCodec<Quat>::Write(const Quat& v, SaveContext&) {
    return Json::array({v.x, v.y, v.z, v.w});
}

// Takes "#rrggbb", "#rrggbbaa" or an array of three or four numbers; without an alpha the colour
// is opaque. "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1. Array values are not clamped
// to 0 to 1.
void FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        auto hex = [&](size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // Checked before hex runs, because stoi would throw its own error on "zz", without the
        // place, and would accept "+f". The size test comes first so that begin() + 1 is valid for
        // an empty string.
        const bool digits = s.size() > 1 && std::all_of(s.begin() + 1, s.end(), [](unsigned char c) {
                                return std::isxdigit(c) != 0;
                            });
        if (s.size() >= 7 && s[0] == '#' && digits && (s.size() == 7 || s.size() == 9)) {
            v = Color(hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f);
            return;
        }
        ctx.Fail("a colour \"#rrggbb\" or [r, g, b, a]", j);
    }
    if (j.is_array() && j.size() == 3) {
        float c[3];
        ReadFloats<3>(j, c, ctx, "a colour [r, g, b] or [r, g, b, a]");
        v = Color(c[0], c[1], c[2], 1.0f);
        return;
    }
    float c[4];
    ReadFloats<4>(j, c, ctx, "a colour [r, g, b] or [r, g, b, a]");
    v = Color(c[0], c[1], c[2], c[3]);
}

}  // namespace platform

#pragma once
// Reflection: every component, asset and record type registers, next to its class,
// its type name, the fields scene files may set and the operations that may be
// called by name. Scene loading, copying objects, events and Invoke all go
// through this table; code that reaches a field by name reads and writes it as a
// Value (FindObjectField), without a trip through data.
//
//   VELMOOR_COMPONENT(Puerta, platform::Behaviour) {
//       type.Field("speed", &Puerta::speed)
//           .Field("onOpen", &Puerta::onOpen)
//           .Operation("Abre", &Puerta::Abre);
//   }

#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

class GameObject;
class Component;
class Asset;
class LoadContext;
class SaveContext;

// A value handed over as it is, without a round trip through data: the argument of
// an operation called by name, or a field read or written by code. The kind names
// which alternative it holds (None: the empty one).
enum class ArgKind { None, Bool, Int, Float, String, Object };
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;
const char* ArgKindName(ArgKind kind);

struct FieldInfo {
    std::string name;
    // The kind of Value that `get` gives and `set` takes: Bool, Int (integers and
    // enums), Float, String or Object (references); None for fields that only data
    // reaches (vectors, colours, lists, records, events).
    ArgKind kind = ArgKind::None;
    std::function<void(void* owner, const Json&, LoadContext&)> read;
    std::function<Json(const void* owner, SaveContext&)> write;
    std::function<Value(const void* owner)> get;
    // False, and the field unchanged, for a value of another kind or a reference to
    // an object that is not (and does not carry) what the field holds.
    std::function<bool(void* owner, const Value&)> set;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object& target, const Value& arg)> call;
};

struct TypeInfo {
    enum class Kind { Component, Asset, Record, Object };
    std::string name;
    Kind kind = Kind::Component;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    std::function<std::unique_ptr<Object>()> create;  // components and assets
    // Turns an object of this type into the pointer its fields are read through.
    std::function<void*(Object*)> fromObject;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Whether an object is of this type or derives from it: how a class the registry
    // does not know finds its nearest registered base (objects' types only).
    bool (*isInstance)(const Object&) = nullptr;

    const TypeInfo* base() const;
    // Who this type is for lookups (see TypeIdentity); its chain of bases is worked
    // out on first use, once every type has registered.
    const TypeIdentity& identity() const;
    // Searches this type, then its bases.
    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view op) const;
    bool IsA(const TypeInfo& other) const;
    // Base fields first, in registration order.
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;

private:
    mutable const TypeInfo* base_ = nullptr;
    mutable bool baseResolved_ = false;
    mutable TypeIdentity identity_;
    mutable std::vector<const TypeIdentity*> chain_;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();
    // A second type under a name already taken is refused with an error and the
    // first one kept: the game's own classes register before any test stand-in of
    // the same name, so a stand-in can never shadow them. Returns the type kept.
    TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Of() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of a live object (its most derived registered type).
    const TypeInfo* TypeOf(const Object& object) const;
    // Its registered type, or for a class the registry does not know (a test's probe
    // component, say) the nearest registered type it derives from; nullptr if none.
    const TypeInfo* NearestOf(const Object& object) const;
    std::vector<const TypeInfo*> All() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    mutable std::unordered_map<std::type_index, const TypeInfo*> nearest_;  // of classes it does not know
};

// One field of a live object, with the pointer its accessors take.
struct ObjectField {
    const FieldInfo* info = nullptr;
    void* owner = nullptr;

    explicit operator bool() const { return info != nullptr; }
    ArgKind kind() const { return info->kind; }
    Value Get() const { return info->get(owner); }
    bool Set(const Value& value) const { return info->set(owner, value); }
};

// The field `field` of `object`, registered on `type` or one of its bases; empty
// when there is none.
ObjectField FindObjectField(Object& object, const TypeInfo& type, std::string_view field);
// Reads one field of a registered object (a field of the type or of a base);
// false when the type has no such field.
bool ReadObjectField(Object& object, const TypeInfo& type, std::string_view field, const Json& value,
                     LoadContext& ctx);
// Every registered field of an object, base fields first.
Json WriteObjectFields(const Object& object, const TypeInfo& type, SaveContext& ctx);

// Names of enumeration members, so data files may write "FREE" as well as 0.
class EnumNames {
public:
    static void Register(std::type_index type, std::vector<std::pair<std::string, int>> names);
    static const std::vector<std::pair<std::string, int>>* Find(std::type_index type);
};

// Where a loader is, for error messages, and the references it resolves once every
// object of the file exists.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}
    virtual ~LoadContext() = default;

    const std::string& file() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }
    std::string objectPath;
    std::string component;
    std::string field;

    // "file: object 'A/B', component 'C', field 'd': expected X, got Y"
    std::string Where() const;
    DataPlace Place() const;
    [[noreturn]] void Fail(const std::string& expected, const Json& got) const;
    [[noreturn]] void Fail(const std::string& message) const;

    // Resolves a reference string ("id" or "id/Child/Path") later; `apply` gets the
    // object and returns an error text ("" when fine) such as a missing component.
    virtual void Defer(const Json& ref, std::function<std::string(GameObject*)> apply) = 0;
    // The target of an "$ext:N" reference written by SaveContext while copying;
    // nullptr when `key` is not one.
    virtual Object* External(const std::string& key) const;

private:
    std::string file_;
};

// The reverse of LoadContext, used when copying objects: references to objects of
// the copied tree are written by their ids, others as external keys.
class SaveContext {
public:
    virtual ~SaveContext() = default;
    virtual Json RefTo(const Object* target) = 0;
};

namespace detail {
void ReadRecord(const TypeInfo* type, const char* cppName, void* owner, const Json& j, LoadContext& ctx);
Json WriteRecord(const TypeInfo* type, const char* cppName, const void* owner, SaveContext& ctx);
}  // namespace detail

// How a field type reads from and writes to JSON. The general form serves registered
// records (plain structs), read field by field; the engine's value types, enums,
// arrays and references are specialised below.
template <class T, class Enable = void>
struct FieldCodec {
    static void Read(const Json& j, T& v, LoadContext& ctx) {
        detail::ReadRecord(TypeRegistry::Instance().Of<T>(), typeid(T).name(), &v, j, ctx);
    }
    static Json Write(const T& v, SaveContext& ctx) {
        return detail::WriteRecord(TypeRegistry::Instance().Of<T>(), typeid(T).name(), &v, ctx);
    }
};

namespace detail {
float ReadFloat(const Json& j, LoadContext& ctx);
int ReadInt(const Json& j, LoadContext& ctx);
int ReadEnum(std::type_index type, const Json& j, LoadContext& ctx);
// Object reference: null, "id", "id/Child", {"ref": "...", optional "component": "Type", "index": n};
// for assets "path" or {"asset": "path"}.
void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<std::string(Object*)> assign, bool isAsset,
                   std::type_index assetType, const char* expected);
Asset* LoadAssetForField(std::type_index type, const std::string& path, LoadContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("true or false", j);
        v = j.get<bool>();
    }
    static Json Write(const bool& v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) { v = JsonReader(j, ctx.Place()).AsInt<T>(); }
    static Json Write(const T& v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) { v = static_cast<T>(detail::ReadFloat(j, ctx)); }
    static Json Write(const T& v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) {
        v = static_cast<T>(detail::ReadEnum(typeid(T), j, ctx));
    }
    static Json Write(const T& v, SaveContext&) { return static_cast<int>(v); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& v, LoadContext& ctx);
    static Json Write(const std::string& v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& v, LoadContext& ctx);
    static Json Write(const Vec2& v, SaveContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& v, LoadContext& ctx);
    static Json Write(const Vec3& v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Vec4> {
    static void Read(const Json& j, Vec4& v, LoadContext& ctx);
    static Json Write(const Vec4& v, SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};

template <>
struct FieldCodec<Vec2i> {
    static void Read(const Json& j, Vec2i& v, LoadContext& ctx);
    static Json Write(const Vec2i& v, SaveContext&) { return Json::array({v.x, v.y}); }
};

// Quaternions read as Euler degrees [x, y, z] or as [x, y, z, w], and are written as [x, y, z, w].
template <>
struct FieldCodec<Quat> {
    static void Read(const Json& j, Quat& v, LoadContext& ctx);
    static Json Write(const Quat& v, SaveContext&);
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& v, LoadContext& ctx);
    static Json Write(const Color& v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("an array", j);
        v.clear();
        v.resize(j.size());  // sized once: deferred references point into the elements
        const std::string field = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(j[i], v[i], ctx);
        }
        ctx.field = field;
    }
    static Json Write(const std::vector<T>& v, SaveContext& ctx) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e, ctx));
        return out;
    }
};

namespace detail {
// What a reference field of type Ref<T> makes of `target`: the target itself when it
// is a T, or for a component type the first such component of a target object.
template <class T>
T* RefTargetAs(Object* target) {
    if constexpr (std::is_same_v<T, Object>) {
        return target;
    } else {
        if constexpr (std::is_base_of_v<Component, T>)
            if (auto* go = dynamic_cast<GameObject*>(target)) return go->template GetComponent<T>();
        return dynamic_cast<T*>(target);
    }
}
}  // namespace detail

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
        v.reset();
        Ref<T>* slot = &v;
        constexpr bool isAsset = std::is_base_of_v<Asset, T>;
        detail::ReadObjectRef(
            j, ctx,
            [slot](Object* target) -> std::string {
                if (!target) return {};
                if (T* t = detail::RefTargetAs<T>(target)) {
                    *slot = t;
                    return {};
                }
                if constexpr (std::is_base_of_v<Component, T>)
                    return std::string("an object with a ") + TypeNameOf() + " component";
                return std::string("a ") + TypeNameOf();
            },
            isAsset, typeid(T), "a reference");
    }
    static Json Write(const Ref<T>& v, SaveContext& ctx) { return ctx.RefTo(v.get()); }
    static std::string TypeNameOf() {
        const TypeInfo* t = TypeRegistry::Instance().Of<T>();
        return t ? t->name : std::string(typeid(T).name());
    }
};

namespace detail {
template <class A>
ArgKind ArgKindOf() {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else if constexpr (std::is_pointer_v<D> &&
                       std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
        return ArgKind::Object;
    else
        static_assert(sizeof(D) == 0, "operations take no argument or one bool/int/float/string/object");
}

template <class A>
auto ArgFrom(const Value& v) {
    using D = std::remove_cv_t<std::remove_reference_t<A>>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        if (auto* f = std::get_if<float>(&v)) return static_cast<D>(*f);
        if (auto* b = std::get_if<bool>(&v)) return static_cast<D>(*b);
        return D{};
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&v)) return static_cast<D>(*f);
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        static const std::string empty;
        if (auto* s = std::get_if<std::string>(&v)) return D(*s);
        return D(empty);
    } else {
        using P = std::remove_pointer_t<D>;
        if (auto* r = std::get_if<Ref<Object>>(&v)) return dynamic_cast<P*>(r->get());
        return static_cast<P*>(nullptr);
    }
}

// How a field type reads and writes as a Value (see FieldInfo::kind). Strict: a
// value of another kind is refused, so a float never lands in an int field unseen.
template <class M, class Enable = void>
struct FieldValue {
    static constexpr ArgKind kind = ArgKind::None;
    static Value Get(const M&) { return {}; }
    static bool Set(M&, const Value&) { return false; }
};

template <class M, class Stored, ArgKind Kind>
struct ScalarFieldValue {
    static constexpr ArgKind kind = Kind;
    static Value Get(const M& v) { return Value(std::in_place_type<Stored>, static_cast<Stored>(v)); }
    static bool Set(M& v, const Value& value) {
        const Stored* stored = std::get_if<Stored>(&value);
        if (stored) v = static_cast<M>(*stored);
        return stored != nullptr;
    }
};

template <>
struct FieldValue<bool> : ScalarFieldValue<bool, bool, ArgKind::Bool> {};
template <class M>
struct FieldValue<M,
                  std::enable_if_t<(std::is_integral_v<M> && !std::is_same_v<M, bool>) || std::is_enum_v<M>>>
    : ScalarFieldValue<M, int, ArgKind::Int> {};
template <class M>
struct FieldValue<M, std::enable_if_t<std::is_floating_point_v<M>>>
    : ScalarFieldValue<M, float, ArgKind::Float> {};
template <>
struct FieldValue<std::string> : ScalarFieldValue<std::string, std::string, ArgKind::String> {};

template <class T>
struct FieldValue<Ref<T>> {
    static constexpr ArgKind kind = ArgKind::Object;
    static Value Get(const Ref<T>& v) {
        return Value(std::in_place_type<Ref<Object>>, static_cast<Object*>(v.get()));
    }
    static bool Set(Ref<T>& v, const Value& value) {
        const Ref<Object>* ref = std::get_if<Ref<Object>>(&value);
        if (!ref) return false;
        Object* target = ref->get();
        T* t = target ? RefTargetAs<T>(target) : nullptr;
        if (target && !t) return false;
        v = t;
        return true;
    }
};

// False, with an error, when the type being described already has a field (an
// operation) of that name: the second could never be reached, so it is left out.
bool ClaimFieldName(const TypeInfo& info, const char* name);
bool ClaimOperationName(const TypeInfo& info, const char* name);
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    TypeBuilder& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
        if (!detail::ClaimFieldName(info_, name)) return *this;
        FieldInfo f;
        f.name = name;
        f.kind = detail::FieldValue<M>::kind;
        f.read = [member](void* owner, const Json& j, LoadContext& ctx) {
            FieldCodec<M>::Read(j, static_cast<T*>(owner)->*member, ctx);
        };
        f.write = [member](const void* owner, SaveContext& ctx) {
            return FieldCodec<M>::Write(static_cast<const T*>(owner)->*member, ctx);
        };
        f.get = [member](const void* owner) {
            return detail::FieldValue<M>::Get(static_cast<const T*>(owner)->*member);
        };
        f.set = [member](void* owner, const Value& value) {
            return detail::FieldValue<M>::Set(static_cast<T*>(owner)->*member, value);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C>
    TypeBuilder& Operation(const char* name, R (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        if (detail::ClaimOperationName(info_, name))
            info_.operations.push_back(
                {name, ArgKind::None, [fn](Object& o, const Value&) { (static_cast<T&>(o).*fn)(); }});
        return *this;
    }

    // A routine called by name starts on its behaviour under the operation's name, so
    // StopCoroutine(name) finds it: scene events, animation events and Invoke start
    // routines this way.
    template <class C>
    TypeBuilder& Operation(const char* name, Routine (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<Behaviour, T>);
        if (detail::ClaimOperationName(info_, name))
            info_.operations.push_back(
                {name, ArgKind::None, [fn, routine = std::string(name)](Object& o, const Value&) {
                     T& behaviour = static_cast<T&>(o);
                     behaviour.StartCoroutine((behaviour.*fn)(), routine);
                 }});
        return *this;
    }

    template <class R, class C, class A>
    TypeBuilder& Operation(const char* name, R (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(!std::is_same_v<R, Routine>, "a routine called by name takes no argument");
        if (detail::ClaimOperationName(info_, name))
            info_.operations.push_back({name, detail::ArgKindOf<A>(), [fn](Object& o, const Value& v) {
                                            (static_cast<T&>(o).*fn)(detail::ArgFrom<A>(v));
                                        }});
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

namespace detail {
template <class T, class Base>
bool RegisterType(const char* name, TypeInfo::Kind kind, void (*describe)(TypeBuilder<T>&)) {
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>,
                  "the registered base is not a base of the type");
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->kind = kind;
    info->type = typeid(T);
    info->baseType = typeid(Base);
    if constexpr (std::is_base_of_v<Object, T>) {
        info->fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
        info->isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->create = [] { return std::unique_ptr<Object>(new T()); };
    }
    TypeBuilder<T> builder(*info);
    describe(builder);
    TypeRegistry::Instance().Add(std::move(info));
    return true;
}
}  // namespace detail

}  // namespace platform

// The one form behind the registration macros below: registers T under its own
// name, with its base and kind, and opens the body that describes its fields and
// operations (`type.Field(...)`, `type.Operation(...)`).
#define VELMOOR_DETAIL_REGISTER(T, Base, KIND)                                                            \
    static void VelmoorDescribe_##T(::platform::TypeBuilder<T>& type);                                    \
    [[maybe_unused]] static const bool velmoorRegistered_##T = ::platform::detail::RegisterType<T, Base>( \
        #T, ::platform::TypeInfo::Kind::KIND, &VelmoorDescribe_##T);                                      \
    static void VelmoorDescribe_##T([[maybe_unused]] ::platform::TypeBuilder<T>& type)

// Registers a component type with its base; the braces that follow describe it.
#define VELMOOR_COMPONENT(T, Base) VELMOOR_DETAIL_REGISTER(T, Base, Component)
// Registers a shared data asset type (see Asset.h).
#define VELMOOR_ASSET(T, Base) VELMOOR_DETAIL_REGISTER(T, Base, Asset)
// Registers a plain record (a struct held by value in fields and arrays).
#define VELMOOR_RECORD(T) VELMOOR_DETAIL_REGISTER(T, void, Record)

// Registers the names of an enumeration's members for data files.
#define VELMOOR_ENUM(T, ...)                                       \
    [[maybe_unused]] static const bool velmoorEnum_##T = [] {      \
        ::platform::EnumNames::Register(typeid(T), {__VA_ARGS__}); \
        return true;                                               \
    }()

/*
 * Keeps one process-wide table of assets by content path and fills it on demand. Load looks in the
 * table, then tries the prefix providers, then a loader chosen by extension, and last a JSON file
 * whose fields are set by reflection. The first route that matches decides: if it fails, Load
 * throws and does not try the next. Providers and loaders must therefore be registered before the
 * first path that needs them is loaded. The table owns the assets, and callers get plain pointers.
 */
#include "platform/core/Asset.h"

#include "platform/core/Content.h"
#include "platform/core/JsonReader.h"

#include <filesystem>
#include <map>

namespace platform {

namespace {
struct Database {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, AssetDatabase::Loader, std::less<>> loaders;
    std::map<std::string, AssetDatabase::Provider, std::less<>> providers;
};
// Built on first use, so registering from another file's static initialiser works in whatever
// order those run.
Database& Db() {
    static Database db;
    return db;
}

class AssetLoadContext : public LoadContext {
public:
    using LoadContext::LoadContext;
    // Assets load outside a scene, so a reference that would have to wait for a scene object is an
    // error here.
    void Defer(const Json& ref, std::function<std::string(GameObject*)>) override {
        Fail("an asset path; assets cannot refer to scene objects", ref);
    }
};

// The dot is part of the result, so loaders are registered as ".png", not "png". A dot in a folder
// name does not count: "a.b/Icon" gives "", which sends Load to the JSON route.
std::string Extension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot);
}
}  // namespace

Asset* AssetDatabase::Find(const std::string& path) {
    auto it = Db().assets.find(path);
    return it == Db().assets.end() ? nullptr : it->second.get();
}

Asset* AssetDatabase::Add(const std::string& path, std::unique_ptr<Asset> asset) {
    asset->path_ = path;
    Asset* raw = asset.get();
    // An asset already under this path is replaced and freed.
    Db().assets[path] = std::move(asset);
    return raw;
}

void AssetDatabase::RegisterLoader(const std::string& extension, Loader loader) {
    Db().loaders[extension] = std::move(loader);
}

void AssetDatabase::RegisterProvider(const std::string& prefix, Provider provider) {
    Db().providers[prefix] = std::move(provider);
}

void AssetDatabase::Clear() {
    // Loaders and providers stay registered, so assets can be loaded afresh afterwards.
    Db().assets.clear();
}

Asset* AssetDatabase::Load(const std::string& path) {
    if (Asset* found = Find(path)) return found;
    // Prefixes are tried in sorted order, so where "mesh/" and "mesh/big/" both match, the shorter
    // one wins.
    for (const auto& [prefix, provider] : Db().providers)
        if (path.rfind(prefix, 0) == 0) {
            std::unique_ptr<Asset> made = provider(path);
            if (!made) throw DataError("no asset named '" + path + "'");
            return Add(path, std::move(made));
        }
    const std::string ext = Extension(path);
    if (!ext.empty()) {
        auto it = Db().loaders.find(ext);
        if (it == Db().loaders.end()) throw DataError(path + ": no loader for '" + ext + "' files");
        const std::string file = Content::Path(path);
        if (!std::filesystem::exists(file)) throw DataError(file + ": the file does not exist");
        std::unique_ptr<Asset> made = it->second(path, file);
        if (!made) throw DataError(file + ": the file could not be loaded");
        return Add(path, std::move(made));
    }
    const std::string file = Content::Path(path + ".json");
    if (!std::filesystem::exists(file)) throw DataError(file + ": no asset named '" + path + "'");
    const Json doc = JsonReader::ReadFile(file);
    AssetLoadContext ctx(file);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        ctx.Fail("an asset {\"type\": ..., \"fields\": {...}}", doc);
    JsonReader(doc, ctx.Place()).OnlyKeys({"type", "fields"});
    const std::string typeName = doc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type || type->kind != TypeInfo::Kind::Asset || !type->create)
        ctx.Fail("'" + typeName + "' is not a registered asset type");
    // The object stays owned by `made` until the cast has succeeded, so a failure before the
    // release frees it.
    std::unique_ptr<Object> made = type->create();
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (!asset) ctx.Fail("'" + typeName + "' is not an asset type");
    made.release();
    // Registered before its fields are read, so assets may refer to each other in cycles.
    Asset* raw = Add(path, std::unique_ptr<Asset>(asset));
    raw->SetName(std::filesystem::path(path).filename().string());
    try {
        if (doc.contains("fields")) {
            const Json& fields = doc["fields"];
            if (!fields.is_object()) ctx.Fail("an object of field values", fields);
            ctx.component = typeName;
            for (const auto& [name, value] : fields.items()) {
                ctx.field = name;
                if (!ReadObjectField(*raw, *type, name, value, ctx))
                    ctx.Fail(typeName + " has no field '" + name + "'");
            }
        }
    } catch (...) {
        // Takes the half-read asset out again; otherwise the next Load would find it in the table
        // and return it as if complete.
        Db().assets.erase(path);
        throw;
    }
    return raw;
}

}  // namespace platform

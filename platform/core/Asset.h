#pragma once
// Shared data assets: loaded once from content files and shared by every object
// that refers to them, so a field written on an asset is seen by all of its users.
// A JSON asset file reads {"type": "RegisteredAssetType", "fields": {...}}; other
// file kinds (pictures, sounds) come in through loaders registered by extension.

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Asset : public Object {
public:
    // The content path it was loaded from ("ai/SmilerChase"), or a made-up name.
    const std::string& path() const { return path_; }

private:
    friend class AssetDatabase;
    std::string path_;
};

class AssetDatabase {
public:
    using Loader = std::function<std::unique_ptr<Asset>(const std::string& path, const std::string& file)>;

    // The asset at a content path (without extension for JSON assets); loaded on
    // first use. Throws DataError naming the file for a missing or bad one.
    static Asset* Load(const std::string& path);
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Adds an asset made by code under a name that data files may refer to.
    static Asset* Add(const std::string& path, std::unique_ptr<Asset> asset);
    static Asset* Find(const std::string& path);
    static void RegisterLoader(const std::string& extension, Loader loader);
    // Makes assets by code for every path under a prefix ("mesh/" -> "mesh/Box").
    using Provider = std::function<std::unique_ptr<Asset>(const std::string& path)>;
    static void RegisterProvider(const std::string& prefix, Provider provider);
    // Drops every asset (the engine does this when it shuts down).
    static void Clear();
};

}  // namespace platform

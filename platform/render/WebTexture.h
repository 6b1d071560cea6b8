#pragma once
// Pictures from the web as textures (the television channels): the download and
// its decoding run off the main thread (WebService); the texture is made on the
// main thread when the picture has arrived and passed its checks. A picture lands
// in the texture asset "web/<address>", made by its first download and refreshed
// in place by later ones, so materials holding it see the new picture. A failed or
// refused download (logged by WebService with its reason) leaves every texture as
// it was.

#include "platform/core/Object.h"
#include "platform/services/WebRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Texture;

class WebTexture {
public:
    static constexpr const char* kAssetPrefix = "web/";

    // `done` runs on the main thread with the texture, or nullptr on failure; not at
    // all when `owner` was given and is gone by then.
    static std::shared_ptr<WebRequest> Download(std::string url, std::function<void(Texture*)> done,
                                                Ref<Object> owner = {}, const WebOptions& options = {});
};

}  // namespace platform

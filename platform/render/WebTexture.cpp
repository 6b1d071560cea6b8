/*
 * Starts a picture download and, when it succeeds, puts the decoded pixels into a texture asset
 * named after the request's address. The existing asset is looked up first and reused, so pointers
 * to it stay valid across downloads.
 */
#include "platform/render/WebTexture.h"

#include "platform/render/Texture.h"
#include "platform/services/WebService.h"

#include <utility>

namespace platform {

std::shared_ptr<WebRequest> WebTexture::Download(std::string url, std::function<void(Texture*)> done,
                                                 Ref<Object> owner, const WebOptions& options) {
    return WebService::GetPicture(
        std::move(url),
        [done = std::move(done)](WebRequest& request) {
            Texture* texture = nullptr;
            if (request.succeeded()) {
                const std::string name = kAssetPrefix + request.url();
                texture = dynamic_cast<Texture*>(AssetDatabase::Find(name));
                if (!texture) texture = Texture::Create(name, 0, 0);
                WebPicture& picture = request.picture();
                // Resize sets the dimensions and its zeroed buffer is then replaced by the
                // picture's own, moved rather than copied. MarkChanged follows because writing
                // through pixels() does not raise the version.
                texture->Resize(picture.width, picture.height);
                texture->pixels() = std::move(picture.rgba);
                texture->MarkChanged();
            }
            if (done) done(texture);
        },
        std::move(owner), options);
}

}  // namespace platform

/*
 * Words the failures shared by the back ends and turns downloaded bytes into RGBA pixels. An empty
 * string means success throughout.
 */
#include "platform/services/WebBackend.h"

#include <stb_image.h>

#include <climits>

namespace platform {

std::string WebStatusFailure(int responseCode) {
    if (responseCode >= 200 && responseCode <= 299) return "";
    return "the server answered HTTP " + std::to_string(responseCode);
}

std::string WebSizeFailure(size_t maxBytes) {
    return "the answer is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

std::string DecodeWebPicture(const std::string& bytes, const WebOptions& options, WebPicture& picture) {
    picture = {};
    if (bytes.empty()) return "the answer is empty, not a picture";
    // stb_image takes the length as an int, so a larger size could not be passed on.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return "the answer is too large to be a picture";
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return std::string("not a picture (") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") +
               ")";
    if (w <= 0 || h <= 0) return "the picture has no pixels";
    if (w > options.maxPictureSide || h > options.maxPictureSide)
        return "the picture is " + std::to_string(w) + " x " + std::to_string(h) +
               " pixels; a side may be at most " + std::to_string(options.maxPictureSide);
    // Multiplied in 64 bits so the product cannot overflow. With the default options 4096 x 4096
    // passes the side check but has 16777216 pixels against 4194304 allowed, and is refused here.
    if (int64_t{w} * int64_t{h} > options.maxPicturePixels)
        return "the picture has " + std::to_string(int64_t{w} * int64_t{h}) + " pixels; at most " +
               std::to_string(options.maxPicturePixels) + " are taken";
    // The final 4 asks for RGBA whatever the file holds, so the buffer is w * h * 4 bytes;
    // `channels` still gives the file's own count and must not be used for the size.
    stbi_uc* decoded = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!decoded)
        return std::string("the picture cannot be decoded (") +
               (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")";
    picture.width = w;
    picture.height = h;
    // Copied into the vector because stb_image owns its buffer, which has to go back through
    // stbi_image_free.
    picture.rgba.assign(decoded, decoded + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(decoded);
    return "";
}

}  // namespace platform

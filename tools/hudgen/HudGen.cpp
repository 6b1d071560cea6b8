// Writes the interaction HUD's reticle pictures: hudgen OUTPUT_DIR
//   reticle_inactive.png     a small faint dot: nothing to do here
//   reticle_active.png       a ring around a dot: something can be used
//   reticle_unavailable.png  the ring struck through: it cannot be used now
// White on transparent, so the HUD's image colour tints them; edges are smoothed by
// coverage. The same on every build.

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int kSize = 64;

// Opacity 0..1 of a pixel whose centre is `d` pixels inside (positive) a shape's edge.
float Coverage(float d) {
    return std::clamp(d + 0.5f, 0.0f, 1.0f);
}

// Distance from the centre, in pixels, of pixel (x, y).
float Radius(int x, int y) {
    const float c = (kSize - 1) * 0.5f;
    return std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c);
}

float Dot(int x, int y, float r) {
    return Coverage(r - Radius(x, y));
}
float Ring(int x, int y, float r, float width) {
    return Coverage(width * 0.5f - std::fabs(Radius(x, y) - r));
}
// A bar from corner to corner through the centre, `width` wide, inside radius `r`.
float Slash(int x, int y, float r, float width) {
    const float c = (kSize - 1) * 0.5f;
    const float u = static_cast<float>(x) - c, v = static_cast<float>(y) - c;
    const float across = std::fabs(u - v) / std::sqrt(2.0f);
    return std::min(Coverage(width * 0.5f - across), Coverage(r - Radius(x, y)));
}

bool Write(const std::filesystem::path& file, const std::function<float(int, int)>& alpha) {
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(alpha(x, y), 0.0f, 1.0f) * 255.0f));
        }
    return stbi_write_png(file.string().c_str(), kSize, kSize, 4, pixels.data(), kSize * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hudgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "hudgen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    struct Job {
        const char* file;
        std::function<float(int, int)> alpha;
    };
    const Job jobs[] = {
        {"reticle_inactive.png", [](int x, int y) { return 0.6f * Dot(x, y, 3.0f); }},
        {"reticle_active.png",
         [](int x, int y) { return std::max(Ring(x, y, 18.0f, 4.0f), Dot(x, y, 3.5f)); }},
        {"reticle_unavailable.png",
         [](int x, int y) { return std::max(Ring(x, y, 18.0f, 4.0f), Slash(x, y, 18.0f, 4.0f)); }},
    };
    for (const Job& job : jobs)
        if (!Write(out / job.file, job.alpha)) {
            std::fprintf(stderr, "hudgen: cannot write %s\n", (out / job.file).string().c_str());
            return 1;
        }
    return 0;
}

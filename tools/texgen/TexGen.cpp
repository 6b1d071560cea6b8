// Writes the procedural textures: texgen OUTPUT_DIR
//   wallpaper.png            faded yellow paper with stripes, a repeating motif and damp stains
//   carpet.png               worn brown-red carpet: fibres over a woven diamond pattern
//   concrete.png             grey concrete: mottled, pitted, with hairline cracks
//   glitch_displacement.png  blocky noise; red and green push the picture sideways and up
//   guide_arrows.png         a white chevron on clear, pointing along u: the guide path's marching arrows
//   chapter.png              the loading screen's picture: a papered corridor under
//                            strip lights, running to a dark doorway
// Every texture but the picture tiles seamlessly, and each is the same on every
// build (fixed seeds).

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float Random01(int x, int y, uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / 16777215.0f;
}

int Wrap(int v, int period) {
    return ((v % period) + period) % period;
}

// Value noise on a lattice that repeats every `period` cells, so it tiles.
float Noise(float x, float y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    auto at = [&](int ix, int iy) { return Random01(Wrap(ix, period), Wrap(iy, period), seed); };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Octaves of noise; u, v in 0..1 over the tile.
float Fbm(float u, float v, int basePeriod, int octaves, uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise(u * static_cast<float>(period), v * static_cast<float>(period), period,
                           seed + static_cast<uint32_t>(o));
        norm += amp;
        amp *= 0.5f;
        period *= 2;
    }
    return sum / norm;
}

class Image {
public:
    explicit Image(int size)
        : size_(size), pixels_(static_cast<size_t>(size) * static_cast<size_t>(size) * 4) {}
    int size() const { return size_; }
    void Set(int x, int y, Rgb c, float a = 1.0f) {
        uint8_t* p =
            &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(size_) + static_cast<size_t>(x)) * 4];
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        p[0] = byte(c.r);
        p[1] = byte(c.g);
        p[2] = byte(c.b);
        p[3] = byte(a);
    }
    bool Write(const std::filesystem::path& file) const {
        return stbi_write_png(file.string().c_str(), size_, size_, 4, pixels_.data(), size_ * 4) != 0;
    }

private:
    int size_;
    std::vector<uint8_t> pixels_;
};

template <class F>
Image Paint(int size, F&& shade) {
    Image img(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            img.Set(x, y, shade(u, v));
        }
    return img;
}

Image Wallpaper() {
    const Rgb paper{0.78f, 0.71f, 0.45f}, ink{0.62f, 0.53f, 0.30f}, stain{0.48f, 0.42f, 0.25f};
    return Paint(512, [&](float u, float v) {
        // Two broad stripes with thin pinstripes between them.
        const float stripe = 0.5f + 0.5f * std::cos(u * 4.0f * kPi);
        const float pin = std::pow(std::abs(std::cos(u * 4.0f * kPi + kPi * 0.5f)), 40.0f);
        // A small diamond-and-dot motif, staggered every other row.
        const float cu = std::fmod(u * 4.0f + (std::fmod(std::floor(v * 4.0f), 2.0f) * 0.5f), 1.0f) - 0.5f;
        const float cv = std::fmod(v * 4.0f, 1.0f) - 0.5f;
        const float diamond = std::abs(cu) + std::abs(cv);
        const float motif = (diamond < 0.22f && diamond > 0.16f) || diamond < 0.05f ? 1.0f : 0.0f;
        Rgb c = Mix(paper, ink, 0.25f * stripe + 0.5f * pin + 0.45f * motif);
        // Age: low-frequency discolouration and water stains running down.
        const float age = Fbm(u, v, 4, 4, 11);
        const float damp =
            Smooth(std::clamp((Fbm(u, v * 0.5f + 0.25f, 3, 5, 23) - 0.58f) * 6.0f, 0.0f, 1.0f));
        c = Mix(c, stain, damp * 0.6f);
        c = Scale(c, 0.85f + 0.25f * age);
        const float grain = Random01(static_cast<int>(u * 512), static_cast<int>(v * 512), 5) * 0.06f - 0.03f;
        return Rgb{c.r + grain, c.g + grain, c.b + grain};
    });
}

Image Carpet() {
    const Rgb base{0.36f, 0.15f, 0.11f}, light{0.55f, 0.30f, 0.18f}, dark{0.18f, 0.07f, 0.05f};
    return Paint(512, [&](float u, float v) {
        // Woven diamonds.
        const float du = std::abs(std::fmod(u * 8.0f, 1.0f) - 0.5f),
                    dv = std::abs(std::fmod(v * 8.0f, 1.0f) - 0.5f);
        const float diamond = du + dv;
        const float border = diamond > 0.42f ? 1.0f : (diamond < 0.12f ? 0.5f : 0.0f);
        Rgb c = Mix(base, light, border * 0.5f);
        // Fibres: fine stretched noise, plus wear along the walking path.
        const float fibre = Fbm(u, v, 64, 2, 31);
        const float wear = Fbm(u, v, 2, 3, 37);
        c = Mix(c, dark, std::clamp(0.55f - fibre, 0.0f, 1.0f));
        c = Mix(c, Scale(light, 0.8f), std::clamp((wear - 0.55f) * 2.0f, 0.0f, 0.4f));
        const float speck = Random01(static_cast<int>(u * 512), static_cast<int>(v * 512), 41);
        return Scale(c, 0.9f + 0.2f * speck);
    });
}

Image Concrete() {
    return Paint(512, [&](float u, float v) {
        const float mottle = Fbm(u, v, 4, 6, 51);
        const float fine = Fbm(u, v, 32, 3, 57);
        float g = 0.42f + 0.28f * (mottle - 0.5f) + 0.12f * (fine - 0.5f);
        // Pits: small dark dots where sharp noise peaks.
        const float pit = Fbm(u, v, 64, 1, 61);
        if (pit > 0.86f) g -= 0.18f * (pit - 0.86f) / 0.14f;
        // Hairline cracks along a ridge of a warped noise field.
        const float warp = Fbm(u, v, 3, 4, 67);
        const float ridge = std::abs(Fbm(u + warp * 0.2f, v, 2, 4, 71) - 0.5f);
        if (ridge < 0.006f) g -= 0.2f * (1.0f - ridge / 0.006f);
        return Rgb{g, g * 0.99f, g * 0.97f};
    });
}

Image GlitchDisplacement() {
    Image img(128);
    for (int y = 0; y < img.size(); ++y)
        for (int x = 0; x < img.size(); ++x) {
            // Wide horizontal blocks: tears look like scrambled scan lines, not noise.
            const int bx = x / 32, by = y / 4;
            const float r = Random01(bx, by, 81);
            const float g = 0.5f + (Random01(bx, by, 83) - 0.5f) * 0.3f;
            img.Set(x, y, {r, g, 0.5f});
        }
    return img;
}

// Distance from (u, v) to the segment a-b.
float SegmentDistance(float u, float v, float au, float av, float bu, float bv) {
    const float du = bu - au, dv = bv - av;
    const float t = std::clamp(((u - au) * du + (v - av) * dv) / (du * du + dv * dv), 0.0f, 1.0f);
    return std::hypot(u - (au + t * du), v - (av + t * dv));
}

Image GuideArrows() {
    constexpr int kSize = 64;
    Image img(kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize,
                        v = (static_cast<float>(y) + 0.5f) / kSize;
            const float d = std::min(SegmentDistance(u, v, 0.3f, 0.15f, 0.62f, 0.5f),
                                     SegmentDistance(u, v, 0.62f, 0.5f, 0.3f, 0.85f));
            // Soft-edged arms, so the arrows stay smooth when the floor line is seen at a slant.
            const float coverage = Smooth(std::clamp((0.09f - d) / 0.03f, 0.0f, 1.0f));
            img.Set(x, y, {1.0f, 1.0f, 1.0f}, coverage);
        }
    return img;
}

// One-point perspective down a corridor 2 m wide and 2.4 m high, seen from its
// middle: each pixel's ray meets a wall, the floor, the ceiling or the end wall.
Image Chapter() {
    const Rgb paper{0.74f, 0.66f, 0.40f}, ink{0.55f, 0.47f, 0.26f}, carpet{0.30f, 0.13f, 0.09f},
        ceiling{0.55f, 0.54f, 0.50f}, lamp{1.0f, 0.97f, 0.82f};
    constexpr float kHalfWidth = 1.0f, kHalfHeight = 1.2f, kEnd = 16.0f, kLampEvery = 4.0f;
    return Paint(512, [&](float u, float v) {
        const float sx = (u - 0.5f) * 2.0f, sy = (0.5f - v) * 2.0f;
        const float toWall = sx != 0.0f ? kHalfWidth / std::abs(sx) : 1e9f;
        const float toFlat = sy != 0.0f ? kHalfHeight / std::abs(sy) : 1e9f;
        const float z = std::min({toWall, toFlat, kEnd});
        const float x = sx * z, y = sy * z;
        Rgb c;
        bool glowing = false;
        if (z >= kEnd) {
            // The end wall, with a doorway into the dark.
            const bool doorway = std::abs(x) < 0.45f && y < 0.85f;
            const bool frame = !doorway && std::abs(x) < 0.52f && y < 0.92f;
            c = doorway ? Rgb{0.01f, 0.01f, 0.01f} : (frame ? Scale(ink, 0.6f) : paper);
        } else if (toWall < toFlat) {
            const float stripe = 0.5f + 0.5f * std::cos(z * 6.0f * kPi);
            c = Mix(paper, ink, 0.3f * stripe);
            c = Mix(c, Scale(ink, 0.7f),
                    Smooth(std::clamp((Fbm(z / 16.0f, y / 4.0f, 8, 4, 91) - 0.6f) * 5.0f, 0.0f, 1.0f)));
        } else if (sy < 0.0f) {
            c = Scale(carpet, 0.8f + 0.4f * Fbm(x / 2.0f, z / 16.0f, 16, 3, 93));
        } else {
            const float along = std::fmod(z, kLampEvery);
            glowing = std::abs(x) < 0.25f && along > 1.5f && along < 2.3f;
            c = glowing ? lamp : ceiling;
        }
        // Light pools under each strip light, falling off into fog down the corridor.
        const float along = std::fmod(z + kLampEvery - 1.9f, kLampEvery) - kLampEvery * 0.5f;
        const float pool = glowing ? 1.0f : 0.35f + 0.65f * std::exp(-along * along * 0.5f);
        const float fog = std::exp(-z * (glowing ? 0.05f : 0.11f));
        c = Scale(c, pool * fog);
        // A dark vignette and film grain.
        const float edge = std::clamp(1.15f - 0.55f * (sx * sx + sy * sy), 0.0f, 1.0f);
        const float grain =
            Random01(static_cast<int>(u * 512), static_cast<int>(v * 512), 97) * 0.05f - 0.025f;
        c = Scale(c, edge);
        return Rgb{c.r + grain, c.g + grain, c.b + grain};
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: texgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "texgen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    struct Job {
        const char* file;
        Image (*make)();
    };
    const Job jobs[] = {{"wallpaper.png", Wallpaper},      {"carpet.png", Carpet},
                        {"concrete.png", Concrete},        {"glitch_displacement.png", GlitchDisplacement},
                        {"guide_arrows.png", GuideArrows}, {"chapter.png", Chapter}};
    for (const Job& job : jobs)
        if (!job.make().Write(out / job.file)) {
            std::fprintf(stderr, "texgen: cannot write %s\n", (out / job.file).string().c_str());
            return 1;
        }
    return 0;
}

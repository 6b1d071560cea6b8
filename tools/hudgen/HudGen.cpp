// Writes the HUD's pictures: hudgen OUTPUT_DIR
//   reticle_inactive.png     a small faint dot: nothing to do here
//   reticle_active.png       a ring around a dot: something can be used
//   reticle_unavailable.png  the ring struck through: it cannot be used now
//   hud_*.png                the touch HUD's buttons, meters, joystick and frames
//   menu_toggle_*.png        the menu's switch boxes, empty (off) and ticked (on)
//   map_*.png                the map's icons: the player's arrow (pointing north), an exit
//   item_*.png               the inventory's pictures of the items the levels hide
// The buttons are a glyph on a dark round backdrop with a light rim; the other
// pictures are white on transparent. The HUD's image colours tint them all. Shapes
// are distances to their edges, smoothed by coverage, so the same on every build.

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// A point of a picture: the picture spans -1..1 both ways, y up.
struct P {
    float x, y;
};
P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
float Length(P p) {
    return std::hypot(p.x, p.y);
}

// Each shape gives the distance of a point to its edge, positive inside.
using Shape = std::function<float(P)>;

Shape Disc(P c, float r) {
    return [=](P p) { return r - Length(p - c); };
}
Shape Ring(P c, float r, float width) {
    return [=](P p) { return width * 0.5f - std::fabs(Length(p - c) - r); };
}
// A stroke from a to b with round ends.
Shape Line(P a, P b, float width) {
    return [=](P p) {
        const P ab = b - a, ap = p - a;
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        return width * 0.5f - Length({ap.x - ab.x * t, ap.y - ab.y * t});
    };
}
// A box of half sizes (hx, hy) around c, corners rounded by `round`.
Shape Box(P c, float hx, float hy, float round = 0.0f) {
    return [=](P p) {
        const float qx = std::fabs(p.x - c.x) - hx + round, qy = std::fabs(p.y - c.y) - hy + round;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return -(outside + std::min(std::max(qx, qy), 0.0f) - round);
    };
}
// A convex polygon, its corners in either turning order.
Shape Polygon(std::vector<P> corners) {
    float area = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const P a = corners[i], b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    return [=](P p) {
        float inside = 1e9f;
        for (size_t i = 0; i < corners.size(); ++i) {
            const P a = corners[i], b = corners[(i + 1) % corners.size()];
            const P ab = b - a, ap = p - a;
            inside = std::min(inside, turn * (ab.x * ap.y - ab.y * ap.x) / Length(ab));
        }
        return inside;
    };
}
Shape Union(std::initializer_list<Shape> shapes) {
    std::vector<Shape> all(shapes);
    return [=](P p) {
        float d = -1e9f;
        for (const Shape& s : all) d = std::max(d, s(p));
        return d;
    };
}
Shape Intersect(Shape a, Shape b) {
    return [=](P p) { return std::min(a(p), b(p)); };
}
Shape Cut(Shape from, Shape away) {
    return [=](P p) { return std::min(from(p), -away(p)); };
}
Shape Above(float y) {
    return [=](P p) { return p.y - y; };
}

// One coat of paint: a shape in a colour, laid over what is below.
struct Coat {
    Shape shape;
    float r, g, b, a;
};
Coat White(Shape shape, float alpha = 1.0f) {
    return {std::move(shape), 1.0f, 1.0f, 1.0f, alpha};
}

bool Write(const std::filesystem::path& file, int size, const std::vector<Coat>& coats) {
    const float half = static_cast<float>(size) * 0.5f;  // pixels per picture unit
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            const P p{(static_cast<float>(x) + 0.5f - half) / half,
                      (half - static_cast<float>(row) - 0.5f) / half};
            float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;  // premultiplied
            for (const Coat& coat : coats) {
                const float cover = std::clamp(coat.shape(p) * half + 0.5f, 0.0f, 1.0f) * coat.a;
                r = coat.r * cover + r * (1.0f - cover);
                g = coat.g * cover + g * (1.0f - cover);
                b = coat.b * cover + b * (1.0f - cover);
                a = cover + a * (1.0f - cover);
            }
            uint8_t* out = &pixels[static_cast<size_t>((row * size + x) * 4)];
            const auto byte = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            out[0] = byte(a > 0.0f ? r / a : 0.0f);
            out[1] = byte(a > 0.0f ? g / a : 0.0f);
            out[2] = byte(a > 0.0f ? b / a : 0.0f);
            out[3] = byte(a);
        }
    return stbi_write_png(file.string().c_str(), size, size, 4, pixels.data(), size * 4) != 0;
}

constexpr int kReticleSize = 64;
constexpr int kHudSize = 128;

// The dark round backdrop of a button with its rim; `rim` is the rim's opacity.
std::vector<Coat> Backdrop(float rim) {
    return {{Disc({0, 0}, 0.96f), 0.05f, 0.06f, 0.07f, 0.55f}, White(Ring({0, 0}, 0.89f, 0.06f), rim)};
}
std::vector<Coat> Button(Shape glyph) {
    std::vector<Coat> coats = Backdrop(0.85f);
    coats.push_back(White(std::move(glyph)));
    return coats;
}

Shape Hand() {
    Shape palm = Box({0.02f, -0.2f}, 0.26f, 0.24f, 0.1f);
    Shape thumb = Line({-0.2f, -0.22f}, {-0.44f, 0.02f}, 0.12f);
    return Union({palm, thumb, Line({-0.17f, -0.1f}, {-0.17f, 0.3f}, 0.11f),
                  Line({-0.05f, -0.1f}, {-0.05f, 0.42f}, 0.11f), Line({0.07f, -0.1f}, {0.07f, 0.4f}, 0.11f),
                  Line({0.19f, -0.1f}, {0.19f, 0.28f}, 0.11f)});
}
Shape ArrowDownToFloor() {
    return Union({Line({0, 0.45f}, {0, -0.1f}, 0.14f),
                  Polygon({{-0.28f, -0.05f}, {0.28f, -0.05f}, {0, -0.38f}}),
                  Line({-0.45f, -0.54f}, {0.45f, -0.54f}, 0.1f)});
}
Shape Standing() {
    return Union({Disc({0, 0.45f}, 0.13f), Line({0, 0.26f}, {0, -0.12f}, 0.16f),
                  Line({0, -0.12f}, {-0.14f, -0.58f}, 0.13f), Line({0, -0.12f}, {0.14f, -0.58f}, 0.13f),
                  Line({0, 0.2f}, {-0.22f, -0.08f}, 0.11f), Line({0, 0.2f}, {0.22f, -0.08f}, 0.11f)});
}
Shape Crouched() {
    return Union({Disc({0.1f, 0.12f}, 0.13f), Line({0.02f, -0.04f}, {-0.18f, -0.3f}, 0.16f),
                  Line({-0.18f, -0.3f}, {0.16f, -0.32f}, 0.14f),
                  Line({0.16f, -0.32f}, {0.12f, -0.58f}, 0.13f), Line({0.0f, -0.1f}, {0.24f, -0.22f}, 0.11f),
                  Line({-0.45f, -0.66f}, {0.45f, -0.66f}, 0.06f)});
}
Shape StandUp() {
    return Union({Line({-0.4f, -0.45f}, {0.4f, -0.45f}, 0.12f),
                  Line({-0.34f, -0.45f}, {-0.34f, -0.62f}, 0.1f),
                  Line({0.34f, -0.45f}, {0.34f, -0.62f}, 0.1f), Line({0, -0.28f}, {0, 0.28f}, 0.14f),
                  Polygon({{-0.28f, 0.2f}, {0.28f, 0.2f}, {0, 0.55f}})});
}
Shape Flashlight() {
    return Union({Box({-0.24f, 0}, 0.3f, 0.1f, 0.04f),
                  Polygon({{0.04f, -0.13f}, {0.04f, 0.13f}, {0.3f, 0.25f}, {0.3f, -0.25f}})});
}
Shape Beams() {
    return Union({Line({0.42f, 0}, {0.62f, 0}, 0.07f), Line({0.4f, 0.2f}, {0.56f, 0.33f}, 0.07f),
                  Line({0.4f, -0.2f}, {0.56f, -0.33f}, 0.07f)});
}
// The flashlight with a play badge: an empty battery, offered a recharge.
Shape FlashOffer() {
    Shape badge =
        Cut(Disc({0.3f, -0.36f}, 0.25f), Polygon({{0.22f, -0.49f}, {0.22f, -0.23f}, {0.44f, -0.36f}}));
    return Union({[light = Flashlight()](P p) { return light({p.x + 0.1f, p.y - 0.2f}); }, badge});
}
Shape Battery() {
    Shape shell = Cut(Box({-0.04f, 0}, 0.42f, 0.22f, 0.06f), Box({-0.04f, 0}, 0.34f, 0.14f, 0.02f));
    return Union({shell, Box({0.43f, 0}, 0.05f, 0.1f), Box({-0.24f, 0}, 0.07f, 0.09f),
                  Box({-0.04f, 0}, 0.07f, 0.09f), Box({0.16f, 0}, 0.07f, 0.09f)});
}
Shape Chevrons() {
    const auto chevron = [](float x) {
        return Union({Line({x, 0.3f}, {x + 0.22f, 0}, 0.12f), Line({x + 0.22f, 0}, {x, -0.3f}, 0.12f)});
    };
    return Union({chevron(-0.44f), chevron(-0.14f), chevron(0.16f)});
}
Shape Eye() {
    Shape lens = Intersect(Disc({0, -0.42f}, 0.74f), Disc({0, 0.42f}, 0.74f));
    Shape inner = Intersect(Disc({0, -0.42f}, 0.65f), Disc({0, 0.42f}, 0.65f));
    return Union({Cut(lens, inner), Disc({0, 0}, 0.2f)});
}
Shape Milk() {
    Shape carton =
        Union({Box({0, -0.18f}, 0.28f, 0.4f, 0.03f), Polygon({{-0.28f, 0.2f}, {0.28f, 0.2f}, {0, 0.42f}}),
               Box({0, 0.46f}, 0.12f, 0.05f)});
    return Union({Cut(carton, Box({0, -0.2f}, 0.2f, 0.13f)), Disc({0, -0.2f}, 0.07f)});
}
Shape Map() {
    return Union({Polygon({{-0.6f, -0.4f}, {-0.22f, -0.5f}, {-0.22f, 0.4f}, {-0.6f, 0.5f}}),
                  Polygon({{-0.18f, -0.5f}, {0.18f, -0.4f}, {0.18f, 0.5f}, {-0.18f, 0.4f}}),
                  Polygon({{0.22f, -0.4f}, {0.6f, -0.5f}, {0.6f, 0.4f}, {0.22f, 0.5f}})});
}
Shape Bars() {
    return Union({Line({-0.42f, 0.3f}, {0.42f, 0.3f}, 0.13f), Line({-0.42f, 0}, {0.42f, 0}, 0.13f),
                  Line({-0.42f, -0.3f}, {0.42f, -0.3f}, 0.13f)});
}
Shape Page() {
    return Union({Cut(Box({0, 0}, 0.34f, 0.46f, 0.06f), Box({0, 0}, 0.26f, 0.38f, 0.02f)),
                  Line({-0.15f, 0.2f}, {0.15f, 0.2f}, 0.07f), Line({-0.15f, 0}, {0.15f, 0}, 0.07f),
                  Line({-0.15f, -0.2f}, {0.05f, -0.2f}, 0.07f)});
}
Shape Card() {
    Shape card = Cut(Box({0, 0}, 0.5f, 0.32f, 0.07f), Box({0, 0.14f}, 0.6f, 0.07f));
    return Union({Cut(card, Box({-0.26f, -0.1f}, 0.11f, 0.08f)), Box({-0.26f, -0.1f}, 0.06f, 0.04f)});
}
// The inventory's pictures of the items the levels hide: a red door key, a fuse.
std::vector<Coat> KeyPicture() {
    Shape key = Union({Ring({-0.42f, 0}, 0.26f, 0.16f), Line({-0.16f, 0}, {0.78f, 0}, 0.15f),
                       Box({0.52f, -0.16f}, 0.05f, 0.12f), Box({0.7f, -0.16f}, 0.05f, 0.12f)});
    return {{key, 0.74f, 0.14f, 0.1f, 1.0f}, {Ring({-0.42f, 0}, 0.26f, 0.04f), 1.0f, 0.55f, 0.5f, 0.8f}};
}
std::vector<Coat> FusePicture() {
    return {{Box({0, 0}, 0.56f, 0.22f, 0.08f), 0.85f, 0.8f, 0.68f, 0.9f},
            {Line({-0.5f, 0}, {0.5f, 0}, 0.05f), 0.35f, 0.28f, 0.2f, 1.0f},
            {Union({Box({-0.66f, 0}, 0.14f, 0.28f, 0.05f), Box({0.66f, 0}, 0.14f, 0.28f, 0.05f)}), 0.68f,
             0.7f, 0.74f, 1.0f}};
}
Shape GuidePath() {
    Shape pin = Union({Cut(Disc({0.36f, 0.3f}, 0.18f), Disc({0.36f, 0.3f}, 0.07f)),
                       Polygon({{0.21f, 0.22f}, {0.51f, 0.22f}, {0.36f, -0.04f}})});
    return Union({pin, Disc({-0.5f, -0.48f}, 0.065f), Disc({-0.28f, -0.36f}, 0.065f),
                  Disc({-0.12f, -0.18f}, 0.065f), Disc({0.04f, -0.04f}, 0.065f),
                  Disc({0.2f, 0.06f}, 0.065f)});
}
Shape Lamp() {
    return Union({Disc({0, 0.14f}, 0.28f), Box({0, -0.2f}, 0.13f, 0.1f, 0.02f),
                  Box({0, -0.38f}, 0.09f, 0.05f, 0.02f), Line({0, 0.54f}, {0, 0.62f}, 0.07f),
                  Line({0.38f, 0.36f}, {0.46f, 0.42f}, 0.07f),
                  Line({-0.38f, 0.36f}, {-0.46f, 0.42f}, 0.07f)});
}
// A block whose rows have slipped sideways, as the glitch tears the picture.
Shape Glitch() {
    return Union({Box({-0.08f, 0.36f}, 0.36f, 0.08f), Box({0.1f, 0.12f}, 0.36f, 0.08f),
                  Box({-0.14f, -0.12f}, 0.36f, 0.08f), Box({0.04f, -0.36f}, 0.36f, 0.08f)});
}
Shape Duck() {
    Shape body = Intersect(Disc({-0.05f, -0.18f}, 0.36f), Above(-0.46f));
    Shape head = Cut(Disc({0.18f, 0.22f}, 0.2f), Disc({0.23f, 0.28f}, 0.04f));
    return Union({body, Polygon({{-0.36f, -0.08f}, {-0.56f, 0.12f}, {-0.3f, 0.04f}}), head,
                  Polygon({{0.34f, 0.26f}, {0.56f, 0.17f}, {0.34f, 0.12f}})});
}
Shape ThrowArc() {
    Shape arc =
        Intersect(Intersect(Ring({0, -0.35f}, 0.6f, 0.12f), Above(-0.08f)), [](P p) { return 0.46f - p.x; });
    return Union(
        {arc, Polygon({{0.34f, 0.02f}, {0.68f, 0.04f}, {0.56f, -0.3f}}), Disc({-0.52f, -0.22f}, 0.12f)});
}
// The menu's on/off box: an empty frame, and the frame with a tick.
Shape ToggleFrame() {
    return Cut(Box({0, 0}, 0.7f, 0.7f, 0.12f), Box({0, 0}, 0.58f, 0.58f, 0.06f));
}
Shape Tick() {
    return Union(
        {Line({-0.4f, 0.0f}, {-0.12f, -0.32f}, 0.15f), Line({-0.12f, -0.32f}, {0.42f, 0.36f}, 0.15f)});
}
// The player on the map: an arrowhead pointing up (north), turned with the player.
std::vector<Coat> MapPlayer() {
    Shape arrow = Cut(Polygon({{0, 0.9f}, {0.62f, -0.72f}, {-0.62f, -0.72f}}),
                      Polygon({{0, -0.3f}, {0.7f, -0.95f}, {-0.7f, -0.95f}}));
    return {{Disc({0, 0}, 0.98f), 0.05f, 0.06f, 0.07f, 0.35f}, {arrow, 1.0f, 0.86f, 0.3f, 1.0f}};
}
// An exit on the map: a door standing open in its frame, in the exit sign's green.
std::vector<Coat> MapExit() {
    Shape frame = Cut(Box({0, 0}, 0.5f, 0.82f), Box({0, -0.08f}, 0.38f, 0.78f));
    Shape door = Polygon({{-0.38f, 0.7f}, {0.18f, 0.54f}, {0.18f, -0.78f}, {-0.38f, -0.86f}});
    return {{Disc({0, 0}, 0.98f), 0.05f, 0.06f, 0.07f, 0.55f},
            {Union({frame, door}), 0.35f, 1.0f, 0.45f, 1.0f}};
}
// The joystick's base: four arrows inside a rim.
std::vector<Coat> JoystickBase() {
    std::vector<Coat> coats{{Disc({0, 0}, 0.97f), 0.05f, 0.06f, 0.07f, 0.35f},
                            White(Ring({0, 0}, 0.92f, 0.04f), 0.6f)};
    for (const P d : {P{0, 1}, P{1, 0}, P{0, -1}, P{-1, 0}}) {
        const P tip{d.x * 0.82f, d.y * 0.82f}, side{-d.y * 0.1f, d.x * 0.1f}, back{d.x * 0.68f, d.y * 0.68f};
        coats.push_back(White(
            Polygon({tip, {back.x + side.x, back.y + side.y}, {back.x - side.x, back.y - side.y}}), 0.6f));
    }
    return coats;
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
        int size;
        std::vector<Coat> coats;
    };
    const float px = 2.0f / kReticleSize;  // one reticle pixel in picture units
    const Job jobs[] = {
        {"reticle_inactive.png", kReticleSize, {White(Disc({0, 0}, 3.0f * px), 0.6f)}},
        {"reticle_active.png",
         kReticleSize,
         {White(Union({Ring({0, 0}, 18.0f * px, 4.0f * px), Disc({0, 0}, 3.5f * px)}))}},
        {"reticle_unavailable.png",
         kReticleSize,
         {White(Union({Ring({0, 0}, 18.0f * px, 4.0f * px),
                       Intersect(Line({-1, 1}, {1, -1}, 4.0f * px), Disc({0, 0}, 18.0f * px))}))}},
        {"hud_button_back.png", kHudSize, Backdrop(0.3f)},
        {"hud_action.png", kHudSize, Button(Hand())},
        {"hud_drop.png", kHudSize, Button(ArrowDownToFloor())},
        {"hud_crouch.png", kHudSize, Button(Standing())},
        {"hud_crouched.png", kHudSize, Button(Crouched())},
        {"hud_stand_up.png", kHudSize, Button(StandUp())},
        {"hud_flash.png", kHudSize, Button(Union({Flashlight(), Beams()}))},
        {"hud_flash_offer.png", kHudSize, Button(FlashOffer())},
        {"hud_battery.png", kHudSize, Button(Battery())},
        {"hud_run.png", kHudSize, Button(Chevrons())},
        {"hud_sanity.png", kHudSize, Button(Eye())},
        {"hud_milk.png", kHudSize, Button(Milk())},
        {"hud_map.png", kHudSize, Button(Map())},
        {"hud_menu.png", kHudSize, Button(Bars())},
        {"hud_notes.png", kHudSize, Button(Page())},
        {"hud_card.png", kHudSize, Button(Card())},
        {"hud_path.png", kHudSize, Button(GuidePath())},
        {"hud_lamp.png", kHudSize, Button(Lamp())},
        {"hud_glitch.png", kHudSize, Button(Glitch())},
        {"hud_duck.png", kHudSize, Button(Duck())},
        {"hud_throw.png", kHudSize, Button(ThrowArc())},
        {"hud_joystick_base.png", kHudSize, JoystickBase()},
        {"menu_toggle_off.png", kHudSize, {White(ToggleFrame())}},
        {"menu_toggle_on.png", kHudSize, {White(Union({ToggleFrame(), Tick()}))}},
        {"map_player.png", kHudSize, MapPlayer()},
        {"map_exit.png", kHudSize, MapExit()},
        {"hud_joystick_handle.png",
         kHudSize,
         {White(Disc({0, 0}, 0.95f), 0.45f), White(Ring({0, 0}, 0.87f, 0.1f), 0.9f)}},
        {"item_key_red.png", kHudSize, KeyPicture()},
        {"item_fuse.png", kHudSize, FusePicture()},
        {"hud_frame.png",
         kHudSize,
         {{Box({0, 0}, 0.95f, 0.95f, 0.12f), 0.05f, 0.06f, 0.07f, 0.45f},
          White(Cut(Box({0, 0}, 0.95f, 0.95f, 0.12f), Box({0, 0}, 0.89f, 0.89f, 0.08f)), 0.8f)}},
    };
    for (const Job& job : jobs)
        if (!Write(out / job.file, job.size, job.coats)) {
            std::fprintf(stderr, "hudgen: cannot write %s\n", (out / job.file).string().c_str());
            return 1;
        }
    return 0;
}

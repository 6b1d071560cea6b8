/*
 * Draws scene views, texture copies and the UI with OpenGL, keeping GPU copies of textures and
 * meshes that are made or refreshed when a draw first needs them. Create needs a current context;
 * it builds the programs and fixed objects up front and gives back nothing if one of them fails.
 * BeginFrame then sets the screen size that the later calls rely on. A view renders its shadow map
 * first, binds its target second and then walks its items in the order given, switching program
 * and material only when they change. Programs remember which view's values they hold, so a serial
 * number is raised before new view values are set. The back end and its GPU copies share a life
 * block, which lets either be destroyed first.
 */
#include "platform/render/GlRenderBackend.h"

#include "platform/core/Log.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <unordered_set>

namespace platform {

namespace {

// Declared early because the GPU copies point at it while it keeps sets of them; their destructors
// are defined further down, once it is complete.
struct GpuLife;

// The texture unit that holds the shadow map, above those materials use.
constexpr GLint kShadowUnit = 7;
// Texels along each side of the shadow map: a 42 degree beam puts about 2 cm of
// wall under one texel at 2 m.
constexpr int kShadowSize = 1024;

// GPU copies hang off the textures and meshes themselves; the life block tells
// them whether the back end (and so the context) that made them is still there.
struct GlTexture final : Texture::GpuSlot {
    // Shared, so the block can still be read after the back end that made this copy has gone.
    std::shared_ptr<GpuLife> life;
    GLuint texture = 0;
    // Only render targets get a framebuffer and a depth buffer; for pictures uploaded from memory
    // both stay 0.
    GLuint framebuffer = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    // The picture's version at its last upload. Render targets are drawn on the GPU and do not use
    // it.
    uint64_t version = 0;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
    // Needs the context that made the names to be current. Setting them back to 0 makes a second
    // call harmless and lets Ensure release a target before remaking it at another size.
    void Release() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
        if (texture) glDeleteTextures(1, &texture);
        framebuffer = depth = texture = 0;
    }
    ~GlTexture() override;
};

// Vertex colours go to the GPU as four floats each, straight from the mesh's array.
static_assert(sizeof(Color) == 4 * sizeof(float));

// One mesh on the GPU: a single vertex buffer holds the attributes one whole array after another,
// and the vertex array object remembers their offsets and the index buffer.
struct GlMesh final : Mesh::GpuSlot {
    std::shared_ptr<GpuLife> life;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    // Zero means there is nothing to draw, even if the buffers exist; the draw loops test this
    // before they call Draw.
    GLsizei indexCount = 0;
    uint64_t version = 0;
    void Release() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
        vao = vbo = ibo = 0;
    }
    ~GlMesh() override;
};

// Lists the GPU copies one back end has made. The plain pointers stay valid because a copy takes
// itself out of its set when it is destroyed, and the back end clears alive when it goes first.
struct GpuLife {
    bool alive = true;
    std::unordered_set<GlTexture*> textures;
    std::unordered_set<GlMesh*> meshes;
};

// Without a living back end there are no GL calls: its destructor has already deleted the names,
// and the context may be gone. Otherwise the copy leaves the set, so the back end will not release
// a destroyed object later.
GlTexture::~GlTexture() {
    if (!life || !life->alive) return;
    life->textures.erase(this);
    Release();
}

// Follows the same rule as the texture copy: GL is touched only while the back end lives.
GlMesh::~GlMesh() {
    if (!life || !life->alive) return;
    life->meshes.erase(this);
    Release();
}

// A shader input that Link found by asking GL. ApplyProperties looks up its value by name and uses
// the type to choose the matching upload call.
struct Uniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    int unit = -1;  // samplers: their texture unit
};

// A linked program with the places of its inputs. A location of -1 means the linked shader has no
// such active uniform, so shaders may leave out whatever they do not need.
struct Program {
    GLuint id = 0;
    std::vector<Uniform> properties;  // the ones materials and globals feed
    GLint model = -1, viewProj = -1, normalMatrix = -1, cameraPos = -1, ambient = -1;
    GLint lightCount = -1, lightMask = -1, lightPos = -1, lightColor = -1, lightDir = -1, lightCone = -1;
    GLint fogColor = -1, fogParams = -1, flipY = -1, screen = -1, exposure = -1;
    GLint shadowLight = -1, shadowMatrix = -1, shadowParams = -1, finish = -1;
    // Starts at 0, while the back end raises its own serial before using a program, so the first
    // view is 1 and a fresh program is sure to receive its values.
    uint64_t viewSerial = 0;  // the view whose values it holds
};

// Our own uniforms are "u" + a capital ("uModel"); everything else is a property.
bool IsEngineUniform(const std::string& name) {
    // "uModel" passes; "_MainTex", "u" and "uv" do not. The cast matters because isupper is
    // undefined for negative char values.
    return name.size() > 1 && name[0] == 'u' && std::isupper(static_cast<unsigned char>(name[1]));
}

// Puts the shared prelude in front of the body and compiles the two as one source. Returns 0 on
// failure, with GL's log in error and the shader object already deleted.
GLuint Compile(GLenum kind, std::string_view body, std::string& error) {
    const std::string source = std::string(gl::Prelude()) + std::string(body);
    const GLuint shader = glCreateShader(kind);
    // The string has to outlive glShaderSource, which copies the text; the null length array tells
    // GL to read up to the terminator.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Builds the program, then asks GL for its active uniforms and sorts them into engine inputs with
// fixed fields and properties that materials feed. On failure it returns false with the reason in
// error and leaves no GL objects behind.
bool Link(Program& p, std::string_view vertex, std::string_view fragment, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // Attached shaders are only marked for deletion here; they go away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        error = log;
        glDeleteProgram(p.id);
        p.id = 0;
        return false;
    }
    // glUniform calls act on the program in use, and the sampler units below are set straight
    // away.
    glUseProgram(p.id);
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    // Samplers take units from 0 upwards in the order GL lists them. They must stay below
    // kShadowUnit, which leaves units 0 to 6.
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string n = name;
        // GL reports an array under the name of its first element, so "uLightPos[0]" is cut to
        // "uLightPos" before the lookup.
        if (const size_t bracket = n.find('['); bracket != std::string::npos) n.resize(bracket);
        const GLint location = glGetUniformLocation(p.id, n.c_str());
        if (type == GL_SAMPLER_2D) glUniform1i(location, unit);
        if (IsEngineUniform(n)) {
            // It takes a unit but is not listed as a property, because DrawUi binds the picture
            // itself, on unit 0.
            if (type == GL_SAMPLER_2D) ++unit;  // the UI's own picture
            continue;
        }
        // With two property samplers and a float between them, the samplers get units 0 and 1 and
        // the float gets -1.
        p.properties.push_back({n, location, type, type == GL_SAMPLER_2D ? unit++ : -1});
    }
    // Gives -1 for a name the linked program does not use, which the setters take as "skip this
    // one".
    auto at = [&](const char* n) { return glGetUniformLocation(p.id, n); };
    p.model = at("uModel");
    p.viewProj = at("uViewProj");
    p.normalMatrix = at("uNormalMatrix");
    p.cameraPos = at("uCameraPos");
    p.ambient = at("uAmbient");
    p.lightCount = at("uLightCount");
    p.lightMask = at("uLightMask");
    p.lightPos = at("uLightPos");
    p.lightColor = at("uLightColor");
    p.lightDir = at("uLightDir");
    p.lightCone = at("uLightCone");
    p.fogColor = at("uFogColor");
    p.fogParams = at("uFogParams");
    p.flipY = at("uFlipY");
    p.screen = at("uScreen");
    p.exposure = at("uExposure");
    p.shadowLight = at("uShadowLight");
    p.shadowMatrix = at("uShadowMatrix");
    p.shadowParams = at("uShadowParams");
    p.finish = at("uFinish");
    // The unit number is stored in the program, so setting it once at link time is enough.
    if (const GLint map = at("uShadowMap"); map >= 0) glUniform1i(map, kShadowUnit);
    return true;
}

// A colour as authored (sRGB) in the linear space the lit shaders work in.
Vec3 LinearColor(const Color& c) {
    // The sRGB curve: a straight line near black and a power above it, so 0.5 becomes about 0.214.
    // Negative input is raised to 0 because pow cannot take it; values above 1 are not capped.
    // Alpha is left out.
    auto channel = [](float v) {
        v = std::max(v, 0.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return Vec3(channel(c.r), channel(c.g), channel(c.b));
}

GLuint MakeSolidTexture(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t px[4] = {r, g, b, a};
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // A texture's default minifying filter expects mipmaps. This one has a single level, so
    // without a plain filter it would count as incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return t;
}

}  // namespace

// The GL objects and current drawing state behind the public calls. The viewProj, cameraPos,
// lighting and flipY fields describe the view in progress and must be set before SetViewUniforms
// reads them.
struct GlRenderBackend::Impl {
    std::shared_ptr<GpuLife> life = std::make_shared<GpuLife>();
    // Keyed by shader name and vertex stage. Map nodes do not move, so the pointers ProgramFor
    // hands out stay good while a view is drawn.
    std::map<std::pair<std::string, gl::VertexStage>, Program> programs;
    Program ui;
    Program depthOnly;     // the shadow map's pass
    Program screenFinish;  // grain and vignette
    GLuint shadowMap = 0, shadowFramebuffer = 0;
    // The shadow of the current view: which of its lights casts it (-1: none), and
    // how a world point finds its place in the map.
    int shadowLight = -1;
    // Takes a world point to map coordinates and depth from 0 to 1, once the result has been
    // divided by w.
    Mat4 shadowMatrix{1.0f};
    // The width of one shadow texel at one metre. A 42 degree beam gives 2 * tan(21 degrees) /
    // 1024, about 0.00075 m, and the width grows in step with distance.
    float shadowNormalPush = 0.0f;
    // emptyVao has no attributes; core-profile GL refuses to draw without a vertex array object
    // bound, even when the vertex shader reads no arrays.
    GLuint emptyVao = 0, uiVao = 0, uiVbo = 0;
    GLuint white = 0, black = 0, grey = 0;
    int screenWidth = 1, screenHeight = 1;
    Texture* drawingInto = nullptr;  // never sampled while drawn into
    // Raised whenever view values change. A program whose own serial differs has stale uniforms
    // and is given new ones.
    uint64_t viewSerial = 0;
    // What the current view's programs are given.
    Mat4 viewProj{1.0f};
    Vec3 cameraPos{0.0f};
    // Borrowed from the caller for the length of one drawing call and null in between, so it never
    // outlives what it points at.
    const SceneLighting* lighting = nullptr;
    SceneLighting unlit;  // 2D drawing: full ambient, no lights or fog
    // 1 when drawing to the screen and 0 when drawing into a texture; BindTarget sets it for the
    // shaders.
    float flipY = 0.0f;
    // Limits the message about an unusable render texture to one per back end.
    bool logged = false;

    // Needs the context to be current. The copies belong to textures and meshes that may live on,
    // so their GL names are released first and alive is cleared after that; their own destructors
    // then do nothing.
    ~Impl() {
        for (GlTexture* t : life->textures) t->Release();
        for (GlMesh* m : life->meshes) m->Release();
        life->alive = false;
        for (auto& [key, p] : programs) glDeleteProgram(p.id);
        for (const Program* p : {&ui, &depthOnly, &screenFinish})
            if (p->id) glDeleteProgram(p->id);
        if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
        if (shadowMap) glDeleteTextures(1, &shadowMap);
        // The GL delete calls ignore the name 0, so this also works for a back end that Create
        // gave up on halfway.
        const GLuint textures[] = {white, black, grey};
        glDeleteTextures(3, textures);
        const GLuint vaos[] = {emptyVao, uiVao};
        glDeleteVertexArrays(2, vaos);
        glDeleteBuffers(1, &uiVbo);
    }

    // Returns a GPU copy that matches the texture's present size, pixels and sampling, or null for
    // a picture that has no complete pixels yet. Render targets get storage and a framebuffer;
    // other pictures are uploaded. It may bind a texture to whichever unit is active.
    GlTexture* Ensure(Texture& t) {
        // A copy made by another back end fails the life test and is replaced, since its names
        // mean nothing to this one.
        auto* slot = dynamic_cast<GlTexture*>(t.gpu.get());
        if (!slot || slot->life != life) {
            auto made = std::make_unique<GlTexture>();
            made->life = life;
            slot = made.get();
            life->textures.insert(slot);
            t.gpu = std::move(made);
        }
        // GL cannot attach an image of size zero to a framebuffer, so an empty target is made 1 x
        // 1.
        const int w = std::max(1, t.width()), h = std::max(1, t.height());
        if (t.isRenderTarget) {
            if (slot->texture && slot->framebuffer && slot->width == w && slot->height == h) {
                // Filter and wrap can change without new storage, so the target keeps what was
                // drawn in it.
                if (slot->filter != t.filter || slot->wrap != t.wrap) {
                    glBindTexture(GL_TEXTURE_2D, slot->texture);
                    SetSampling(*slot, t, t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
                }
                return slot;
            }
            // Made (or resized) on first use, perhaps as a picture in the middle of a
            // view: what is being drawn must carry on into its own target.
            GLint drawing = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
            GLboolean depthWrites = GL_TRUE;
            glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
            const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
            // Storage of another size is made afresh, which means a resized target loses its
            // picture.
            slot->Release();
            glGenTextures(1, &slot->texture);
            glBindTexture(GL_TEXTURE_2D, slot->texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            SetSampling(*slot, t, t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
            // Depth is only needed while drawing and is not sampled, so a renderbuffer will do.
            glGenRenderbuffers(1, &slot->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, slot->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glGenFramebuffers(1, &slot->framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, slot->framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot->texture, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, slot->depth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && !logged) {
                logged = true;
                Debug::LogError("Renderer:: a render texture of " + std::to_string(w) + "x" +
                                std::to_string(h) + " cannot be drawn into on this GPU.");
            }
            // New storage holds undefined values until it is cleared. glClear obeys the scissor
            // box and the depth mask, so both are opened here and put back afterwards.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
            glDepthMask(depthWrites);
            if (scissor) glEnable(GL_SCISSOR_TEST);
            slot->width = w;
            slot->height = h;
            return slot;
        }
        // Four bytes per texel: a 2 x 2 picture needs 16. The true size is used, not the one
        // raised to 1, and widening before the multiplication keeps large pictures from
        // overflowing int.
        const bool hasPixels =
            t.pixels().size() >= static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4 &&
            t.width() > 0 && t.height() > 0;
        // Callers that sample get their fallback colour instead, and the next call looks at the
        // pixels again.
        if (!hasPixels) return nullptr;
        const bool newPixels =
            !slot->texture || slot->version != t.version() || slot->width != w || slot->height != h;
        if (!newPixels && slot->filter == t.filter && slot->wrap == t.wrap) return slot;
        if (!slot->texture) glGenTextures(1, &slot->texture);
        glBindTexture(GL_TEXTURE_2D, slot->texture);
        const bool smooth = t.filter == FilterMode::Bilinear;
        if (newPixels) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
        }
        // Mipmaps are rebuilt for new pixels, and also when a picture turns from Point to
        // Bilinear, as none were made for it before. This must come before SetSampling, which
        // overwrites the old filter compared here.
        if (smooth && (newPixels || slot->filter != FilterMode::Bilinear)) glGenerateMipmap(GL_TEXTURE_2D);
        // Only the smooth path may ask for a mipmapped filter, because only that path has built
        // the smaller levels.
        SetSampling(*slot, t, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        slot->version = t.version();
        slot->width = w;
        slot->height = h;
        return slot;
    }

    // Filter and wrap of the bound texture as the picture asks, remembered in its slot
    // so that a later change reaches the GPU. Render targets have no mipmaps.
    static void SetSampling(GlTexture& slot, const Texture& t, GLint minFilter) {
        const bool smooth = t.filter == FilterMode::Bilinear;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        // Magnifying has no mipmapped modes, so this filter follows the picture's setting alone.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        const GLint wrap = t.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        slot.filter = t.filter;
        slot.wrap = t.wrap;
    }

    // The GL name to sample for a texture property; `fallback` when unset or unusable.
    GLuint Sampled(Texture* t, GLuint fallback) {
        // Binding is left to the caller, who must select the unit first: Ensure may bind the
        // texture to the active unit while it refreshes the copy.
        if (!t) return fallback;
        // Reading a texture that is also the current target is undefined in GL, so a portal that
        // sees itself shows black instead.
        if (t == drawingInto) return black;
        GlTexture* slot = Ensure(*t);
        return slot ? slot->texture : fallback;
    }

    // Returns the mesh's copy, uploading again when the version has changed. The result may have
    // an indexCount of 0, which means the mesh has nothing that can be drawn.
    GlMesh* Ensure(const Mesh& m) {
        auto* slot = dynamic_cast<GlMesh*>(m.gpu.get());
        if (!slot || slot->life != life) {
            auto made = std::make_unique<GlMesh>();
            made->life = life;
            slot = made.get();
            life->meshes.insert(slot);
            m.gpu = std::move(made);
        }
        if (slot->vao && slot->version == m.version()) return slot;
        // The count drops to 0 before the checks, so a mesh that fails them draws nothing rather
        // than its older buffers.
        slot->version = m.version();
        slot->indexCount = 0;
        const size_t n = m.vertices.size();
        // An index outside the array would make the GPU read past the vertex buffer. With 4
        // vertices, 0 to 3 are valid and a single 4 rejects the whole mesh.
        for (uint32_t i : m.indices)
            if (i >= n) {
                Debug::LogError("Renderer:: mesh '" + m.name() + "' has an index past its " +
                                std::to_string(n) + " vertices; it is not drawn. Fix the mesh's index list.");
                return slot;
            }
        // Fewer than three indices cannot make a triangle.
        if (n == 0 || m.indices.size() < 3) return slot;
        if (!slot->vao) {
            glGenVertexArrays(1, &slot->vao);
            glGenBuffers(1, &slot->vbo);
            glGenBuffers(1, &slot->ibo);
        }
        // An optional array counts only when it has exactly one entry per vertex. Otherwise its
        // attribute is switched off and the shader reads the constant set in Create, which belongs
        // to the context and so serves all meshes.
        const bool normals = m.normals.size() == n, uvs = m.uv.size() == n, colors = m.colors.size() == n;
        // The arrays lie end to end: positions, normals, texture coordinates, colours. Four
        // vertices with everything take 48 + 48 + 32 + 64 = 192 bytes, with normals at 48,
        // coordinates at 96 and colours at 128; a missing array adds 0 and the later ones move
        // down.
        const size_t posBytes = n * sizeof(Vec3), normalBytes = normals ? n * sizeof(Vec3) : 0;
        const size_t uvBytes = uvs ? n * sizeof(Vec2) : 0, colorBytes = colors ? n * sizeof(Color) : 0;
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        // Reserves the full size without data; the pieces are filled in one by one below.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(posBytes + normalBytes + uvBytes + colorBytes),
                     nullptr, GL_STATIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(posBytes), m.vertices.data());
        glEnableVertexAttribArray(0);
        // A stride of 0 means tightly packed, and the last argument is an offset into the bound
        // buffer, not an address.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        if (normals) {
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(posBytes),
                            static_cast<GLsizeiptr>(normalBytes), m.normals.data());
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(posBytes));
        } else {
            // The vertex array object is reused between versions, so an array that an earlier
            // version had must be switched off explicitly. The same goes for the two attributes
            // below.
            glDisableVertexAttribArray(1);
        }
        if (uvs) {
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(posBytes + normalBytes),
                            static_cast<GLsizeiptr>(uvBytes), m.uv.data());
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0,
                                  reinterpret_cast<const void*>(posBytes + normalBytes));
        } else {
            glDisableVertexAttribArray(2);
        }
        if (colors) {
            const size_t offset = posBytes + normalBytes + uvBytes;
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                            static_cast<GLsizeiptr>(colorBytes), m.colors.data());
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
        } else {
            glDisableVertexAttribArray(3);
        }
        // The index buffer binding is part of the vertex array object, so it has to be made while
        // that object is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)),
                     m.indices.data(), GL_STATIC_DRAW);
        // Unbound so that later buffer work cannot change this mesh's recorded state.
        glBindVertexArray(0);
        slot->indexCount = static_cast<GLsizei>(m.indices.size());
        return slot;
    }

    // Null for a missing shader and for a name that Create built no program for; callers then skip
    // the draw.
    Program* ProgramFor(const Shader* shader, gl::VertexStage stage) {
        if (!shader) return nullptr;
        auto it = programs.find({shader->shaderName(), stage});
        return it == programs.end() ? nullptr : &it->second;
    }

    // Binds a framebuffer (the screen for nullptr) and limits drawing to `viewport`
    // (pixels, origin bottom-left of the picture).
    void BindTarget(Texture* target, Vec4 viewport) {
        drawingInto = target;
        // For a texture the viewport is turned over along with the picture: a 128 pixel high strip
        // at the bottom of a 512 high target starts at 512 - 0 - 128 = 384.
        int fullHeight = screenHeight;
        if (target) {
            // Done before the bind, because Ensure may create the target and puts back whichever
            // framebuffer was bound before.
            GlTexture* slot = Ensure(*target);
            glBindFramebuffer(GL_FRAMEBUFFER, slot ? slot->framebuffer : 0);
            fullHeight = std::max(1, target->height());
            // Pictures are drawn upside down so that their row 0 is the top, as for
            // pictures loaded from files.
            viewport.y = static_cast<float>(fullHeight) - viewport.y - viewport.w;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        const GLint x = static_cast<GLint>(viewport.x), y = static_cast<GLint>(viewport.y);
        const GLsizei w = std::max(1, static_cast<GLsizei>(viewport.z)),
                      h = std::max(1, static_cast<GLsizei>(viewport.w));
        glViewport(x, y, w, h);
        // glClear ignores the viewport but obeys the scissor box, so this keeps a camera's clear
        // inside its own part of the picture. It stays on afterwards; code that needs the full
        // area turns it off.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        flipY = target ? 0.0f : 1.0f;
    }

    // Sets blending and depth writes together: see-through surfaces are tested against depth but
    // do not write it. Callers turn depth writes on again when done, since a later depth clear
    // obeys the same mask.
    void ApplyBlend(BlendMode mode) {
        switch (mode) {
            case BlendMode::Opaque:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                // Alpha has its own factors so that the target gathers coverage: 0.5 drawn over
                // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                // Adds light scaled by the source's alpha and leaves the target's own alpha as it
                // was.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                glDepthMask(GL_FALSE);
                break;
            case BlendMode::EraseByAlpha:
                // Keeps the colour, takes away coverage: a hole in the fog.
                glEnable(GL_BLEND);
                // Target alpha is multiplied by one minus the source's: 0.8 under a source of 0.25
                // becomes 0.6.
                glBlendFuncSeparate(GL_ZERO, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                break;
        }
    }

    // Gives the program in use the values shared by a whole view. Uniforms stay in a program
    // between draws, so the serial test skips programs that already hold this view's values;
    // changing those values without raising the serial would leave them stale.
    void SetViewUniforms(Program& p) {
        if (p.viewSerial == viewSerial) return;
        p.viewSerial = viewSerial;
        const SceneLighting& l = lighting ? *lighting : unlit;
        if (p.viewProj >= 0) glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        if (p.cameraPos >= 0) glUniform3f(p.cameraPos, cameraPos.x, cameraPos.y, cameraPos.z);
        if (p.ambient >= 0) glUniform4f(p.ambient, l.ambient.r, l.ambient.g, l.ambient.b, 1.0f);
        if (p.flipY >= 0) glUniform1f(p.flipY, flipY);
        if (p.fogParams >= 0) {
            // Mode 0 tells the shader there is no fog.
            const float mode = l.fog ? static_cast<float>(l.fogMode) : 0.0f;
            glUniform4f(p.fogParams, mode, l.fogDensity, l.fogStart, l.fogEnd);
        }
        if (p.fogColor >= 0) glUniform4f(p.fogColor, l.fogColor.r, l.fogColor.g, l.fogColor.b, 1.0f);
        if (p.exposure >= 0) glUniform1f(p.exposure, l.exposure);
        if (p.shadowLight >= 0) glUniform1i(p.shadowLight, lighting ? shadowLight : -1);
        if (p.shadowMatrix >= 0)
            glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
        // The first value is the size of one texel in map coordinates, 1/1024.
        if (p.shadowParams >= 0)
            glUniform4f(p.shadowParams, 1.0f / kShadowSize, shadowNormalPush, 0.0f, 0.0f);
        // Lights past kMaxLights are dropped, in list order.
        const int count = static_cast<int>(std::min<size_t>(l.lights.size(), SceneLighting::kMaxLights));
        if (p.lightCount >= 0) glUniform1i(p.lightCount, count);
        // The shader's count is already 0, so array values left from an earlier view go unused.
        if (count == 0) return;
        // Each light is packed into four vectors: position with type, linear colour times
        // intensity with range, unit direction with the cosine of the outer cone, and the cosine
        // of the inner cone.
        Vec4 pos[SceneLighting::kMaxLights], color[SceneLighting::kMaxLights], dir[SceneLighting::kMaxLights],
            cone[SceneLighting::kMaxLights];
        for (int i = 0; i < count; ++i) {
            const LightItem& li = l.lights[static_cast<size_t>(i)];
            pos[i] = Vec4(li.position, static_cast<float>(li.type));
            const Vec3 linear = LinearColor(li.color) * li.intensity;
            color[i] = Vec4(linear, li.range);
            dir[i] = Vec4(Vec::Normalized(li.direction), li.cosOuter);
            cone[i] = Vec4(li.cosInner, 0, 0, 0);
        }
        // Uploads count vectors in one go, starting from the first; the C++ arrays are contiguous,
        // as GL expects.
        if (p.lightPos >= 0) glUniform4fv(p.lightPos, count, glm::value_ptr(pos[0]));
        if (p.lightColor >= 0) glUniform4fv(p.lightColor, count, glm::value_ptr(color[0]));
        if (p.lightDir >= 0) glUniform4fv(p.lightDir, count, glm::value_ptr(dir[0]));
        if (p.lightCone >= 0) glUniform4fv(p.lightCone, count, glm::value_ptr(cone[0]));
    }

    // Sets what differs from item to item and so is sent for each draw. The program must already
    // be in use.
    void SetModel(Program& p, const Mat4& model, int layer) {
        if (p.model >= 0) glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(model));
        if (p.normalMatrix >= 0) {
            // The inverse transpose keeps normals at right angles to stretched surfaces: scaling x
            // by 2 turns (1, 1, 0) into (0.5, 1, 0), still perpendicular to the slope's new
            // direction (2, -1, 0).
            const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
            glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
        }
        if (p.lightMask >= 0 && lighting) {
            // Bit i stands for light i, in the order SetViewUniforms uploads them. If lights 0 and
            // 2 accept this layer, the mask is 1 + 4 = 5.
            int mask = 0;
            for (size_t i = 0; i < lighting->lights.size() && i < SceneLighting::kMaxLights; ++i)
                if (lighting->lights[i].cullingMask & (1 << layer)) mask |= 1 << i;
            glUniform1i(p.lightMask, mask);
        }
    }

    // Material first, then a global of that name, then the shader's default.
    void ApplyProperties(Program& p, const Material* material, const Shader* shader, Texture* mainTexture) {
        for (const Uniform& u : p.properties) {
            if (u.type == GL_SAMPLER_2D) {
                Texture* t = nullptr;
                // The picture passed in by the caller wins over the material's own; this is how
                // Blit hands over its source.
                if (mainTexture && u.name == "_MainTex")
                    t = mainTexture;
                else if (material)
                    t = material->GetTexture(u.name);
                // Unset pictures: white for the main one, mid grey (no push) otherwise.
                const GLuint fallback = u.name == "_MainTex" ? white : grey;
                // Chosen before Sampled runs, so that an upload inside it binds to this unit and
                // leaves the others alone.
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, Sampled(t, fallback));
                continue;
            }
            // A value is sent even when none is found, because the program still holds what the
            // previous material left there. The default is 0, except for the two names at the end
            // of the chain below.
            Vec4 v(0.0f);
            // An entry that holds a texture is no use for a number, so the search goes on to the
            // globals.
            const MaterialProperties::Entry* e = material ? material->properties.Find(u.name) : nullptr;
            if (e && e->kind != MaterialProperties::Kind::Texture)
                v = e->value;
            else if (const Vec4* g = Shader::FindGlobal(u.name))
                v = *g;
            else if (const Vec4* d = shader ? shader->FindDefault(u.name) : nullptr)
                v = *d;
            else if (u.name == "_MainTex_ST")
                v = Vec4(1, 1, 0, 0);
            else if (u.name == "_Color")
                v = Vec4(1);
            switch (u.type) {
                case GL_FLOAT:
                    glUniform1f(u.location, v.x);
                    break;
                case GL_FLOAT_VEC2:
                    glUniform2f(u.location, v.x, v.y);
                    break;
                case GL_FLOAT_VEC3:
                    glUniform3f(u.location, v.x, v.y, v.z);
                    break;
                case GL_FLOAT_VEC4:
                    glUniform4f(u.location, v.x, v.y, v.z, v.w);
                    break;
                case GL_INT:
                case GL_BOOL:
                    // Numbers are stored as floats; the fraction is dropped, so 2.9 arrives as 2.
                    glUniform1i(u.location, static_cast<GLint>(v.x));
                    break;
                default:
                    break;
            }
        }
        // Uploads outside this loop bind to the active unit, so it goes back to 0.
        glActiveTexture(GL_TEXTURE0);
    }

    // The depths of the opaque items as the first shadowed light of `l` sees them,
    // into the shadow map; sets what the view's programs need to look them up.
    void DrawShadowMap(const SceneLighting& l, const std::vector<DrawItem>& items) {
        // Cleared first so that a view without a shadowed light does not inherit the choice of the
        // last view.
        shadowLight = -1;
        // Stops at kMaxLights because lights beyond it are not uploaded, and the index found here
        // must match the shader's array.
        for (size_t i = 0; i < l.lights.size() && i < SceneLighting::kMaxLights; ++i)
            if (l.lights[i].shadows) {
                shadowLight = static_cast<int>(i);
                break;
            }
        if (shadowLight < 0 || !depthOnly.id) return;
        const LightItem& light = l.lights[static_cast<size_t>(shadowLight)];
        const Vec3 forward = Vec::Normalized(light.direction);
        // lookAt needs an up direction that is not parallel to the view. Within about 8 degrees of
        // straight up or down, z takes the place of y.
        const Vec3 up = std::abs(forward.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        // A margin of 4 degrees covers the rim of the beam: a 38 degree spot is drawn with 42. The
        // limits keep the tangent finite, so a 180 degree light gets 170.
        const float fov = std::clamp(light.spotAngle + 4.0f, 5.0f, 170.0f) * Mathf::Deg2Rad;
        constexpr float kNear = 0.05f;
        // The far plane stays beyond the near one even for a range of 0, where it lies at 0.1.
        const Mat4 lightViewProj = glm::perspective(fov, 1.0f, kNear, std::max(light.range, kNear * 2.0f)) *
                                   glm::lookAt(light.position, light.position + forward, up);
        // From clip space's [-1, 1] to the map's [0, 1].
        const Mat4 toMap = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
        // Applied from right to left: into the light's clip space, then halved, then moved by a
        // half, so -1, 0 and 1 become 0, 0.5 and 1.
        shadowMatrix = toMap * lightViewProj;
        // One texel's width at a metre from the light.
        shadowNormalPush = 2.0f * std::tan(fov * 0.5f) / kShadowSize;

        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glViewport(0, 0, kShadowSize, kShadowSize);
        // The scissor box of the previous view may still be on and would cut both the clear and
        // the drawing.
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Both faces: a wall of one quad casts as well as a box does. The slope-scaled
        // offset keeps surfaces that face the light clear of their own depths.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        glUseProgram(depthOnly.id);
        glUniformMatrix4fv(depthOnly.viewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
        // Only opaque items cast, and only on layers the light reaches. The material's textures
        // are not consulted, so the whole mesh casts.
        for (const DrawItem& item : items) {
            if (!item.mesh || !item.material || !item.material->shader) continue;
            if (item.material->shader->blend() != BlendMode::Opaque) continue;
            if (!(light.cullingMask & (1 << item.layer))) continue;
            // A mesh new to the GPU is uploaded here already; the view's own pass then finds it up
            // to date.
            GlMesh* mesh = Ensure(*item.mesh);
            if (!mesh || mesh->indexCount == 0) continue;
            glUniformMatrix4fv(depthOnly.model, 1, GL_FALSE, glm::value_ptr(item.model));
            Draw(*mesh);
        }
        // Left on, the offset would shift the depths of the view drawn next.
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Index count and 32-bit index type match what Ensure uploaded; the null pointer means the
    // start of the index buffer held by the vertex array object.
    void Draw(const GlMesh& mesh) {
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
};

GlRenderBackend::GlRenderBackend() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
GlRenderBackend::~GlRenderBackend() = default;

// Returns a back end ready for BeginFrame, or null with the reason in error. On an early return
// the unique_ptr destroys the half-built object, which deletes what had been made so far.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string& error) {
    // epoxy reports the version as ten times the major plus the minor, so 33 is 3.3 and a 3.2
    // context is turned away with "3.2" in the message.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed; this context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    Impl& im = *backend->impl_;
    // Both vertex stages are built for each shader, so the same fragment code can draw meshes in a
    // view and cover a whole target in Blit.
    for (const std::string& name : Shader::BuiltInNames())
        for (gl::VertexStage stage : {gl::VertexStage::Mesh, gl::VertexStage::FullScreen}) {
            Program p;
            std::string why;
            if (!Link(p, gl::VertexSource(stage), gl::FragmentSource(name), why)) {
                error = "the built-in shader '" + name + "' does not build: " + why;
                return nullptr;
            }
            im.programs[{name, stage}] = std::move(p);
        }
    std::string why;
    if (!Link(im.ui, gl::UiVertexSource(), gl::UiFragmentSource(), why)) {
        error = "the UI shader does not build: " + why;
        return nullptr;
    }
    if (!Link(im.depthOnly, gl::VertexSource(gl::VertexStage::Mesh), gl::DepthOnlyFragmentSource(), why) ||
        !Link(im.screenFinish, gl::VertexSource(gl::VertexStage::FullScreen),
              gl::ScreenFinishFragmentSource(), why)) {
        error = "the shadow or screen-finish shader does not build: " + why;
        return nullptr;
    }
    // The shadow map: depths compared in the lookup, filtered over 2 x 2 texels.
    glGenTextures(1, &im.shadowMap);
    // The map is bound to its own unit once and stays there, since materials use the lower units.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, im.shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glGenFramebuffers(1, &im.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, im.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, im.shadowMap, 0);
    // The framebuffer has no colour image. Telling GL not to draw or read colour keeps it
    // complete, and the setting is stored with the framebuffer.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the shadow map cannot be drawn into on this GPU";
        return nullptr;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    im.white = MakeSolidTexture(255, 255, 255, 255);
    im.black = MakeSolidTexture(0, 0, 0, 255);
    im.grey = MakeSolidTexture(128, 128, 128, 255);
    glGenVertexArrays(1, &im.emptyVao);
    glGenVertexArrays(1, &im.uiVao);
    glGenBuffers(1, &im.uiVbo);
    glBindVertexArray(im.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, im.uiVbo);
    glEnableVertexAttribArray(0);
    // UI vertices are interleaved, so the stride is the whole struct. Location 1 is the texture
    // coordinate and 2 the colour here, unlike meshes, where they are 2 and 3.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // What meshes without normals, texture coordinates or colours read.
    glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
    glVertexAttrib2f(2, 0.0f, 0.0f);
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
    im.unlit.ambient = Color::white();
    return backend;
}

// Must come first in a frame: it stores the pixel size used for screen viewports, the aspect ratio
// and ReadScreen, and blacks out the whole window.
void GlRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    Impl& im = *impl_;
    im.screenWidth = std::max(1, screenWidth);
    im.screenHeight = std::max(1, screenHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, im.screenWidth, im.screenHeight);
    // A view leaves its scissor box on, and the clear would otherwise reach only that part of the
    // screen.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Draws the items in the order they are given, so any sorting, such as see-through items after
// opaque ones, is up to the caller. The lighting is only borrowed until the call returns.
void GlRenderBackend::DrawView(const ViewSetup& view, const std::vector<DrawItem>& items,
                               const SceneLighting& lighting) {
    Impl& im = *impl_;
    ++im.viewSerial;
    im.lighting = &lighting;
    // Runs before BindTarget because it changes framebuffer, viewport and scissor, and before the
    // items so that the shadow values are ready for SetViewUniforms.
    im.DrawShadowMap(lighting, items);
    im.BindTarget(view.target, view.viewport);
    const bool intoTexture = view.target != nullptr;
    // A clear leaves depth untouched while depth writes are off.
    glDepthMask(GL_TRUE);
    switch (view.clear) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours already there and forgets their depths, so this camera's items land on
        // top of earlier ones.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // Negating clip-space y draws the picture upside down for a texture, in step with the viewport
    // that BindTarget turned over.
    const Mat4 projection =
        intoTexture ? glm::scale(Mat4(1.0f), Vec3(1, -1, 1)) * view.projection : view.projection;
    im.viewProj = projection * view.view;
    im.cameraPos = view.cameraPosition;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our triangles are clockwise from the front; drawing upside down flips that.
    glFrontFace(intoTexture ? GL_CCW : GL_CW);

    Program* lastProgram = nullptr;
    const Material* lastMaterial = nullptr;
    for (const DrawItem& item : items) {
        if (!item.mesh || !item.material) continue;
        GlMesh* mesh = im.Ensure(*item.mesh);
        const Shader* shader = item.material->shader.get();
        Program* p = im.ProgramFor(shader, gl::VertexStage::Mesh);
        // Such items are passed over without touching the remembered program and material, which
        // still match GL's state.
        if (!mesh || mesh->indexCount == 0 || !p) continue;
        // Property values live in the program, so a change of program also forces the next
        // material to be applied.
        if (p != lastProgram) {
            glUseProgram(p->id);
            im.SetViewUniforms(*p);
            lastProgram = p;
            lastMaterial = nullptr;
        }
        // Compared by address: neighbouring items that share a material pay for its textures and
        // values once.
        if (item.material != lastMaterial) {
            im.ApplyBlend(shader->blend());
            im.ApplyProperties(*p, item.material, shader, nullptr);
            lastMaterial = item.material;
        }
        im.SetModel(*p, item.model, item.layer);
        im.Draw(*mesh);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Neither pointer may outlast the call; a leftover drawingInto would make that texture sample
    // as black later.
    im.lighting = nullptr;
    im.drawingInto = nullptr;
}

// Runs a full-target pass that feeds source to the shader as "_MainTex". A null destination means
// the screen, a null source a white picture, and without a material the "Blit" shader is used.
// Nothing happens if no program was built for the shader.
void GlRenderBackend::Blit(Texture* source, Texture* destination, const Material* material) {
    Impl& im = *impl_;
    const Shader* shader = material && material->shader ? material->shader.get() : Shader::Find("Blit");
    Program* p = im.ProgramFor(shader, gl::VertexStage::FullScreen);
    if (!p) return;
    // The matrix, lighting and flip are about to change, so values held from an earlier view no
    // longer count.
    ++im.viewSerial;
    im.lighting = &im.unlit;
    const Vec4 full = destination ? Vec4(0, 0, destination->width(), destination->height())
                                  : Vec4(0, 0, im.screenWidth, im.screenHeight);
    im.BindTarget(destination, full);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    im.ApplyBlend(shader->blend());
    glUseProgram(p->id);
    im.viewProj = Mat4(1.0f);
    im.cameraPos = Vec3(0.0f);
    im.SetViewUniforms(*p);
    im.ApplyProperties(*p, material, shader, source ? source : Texture::White());
    glBindVertexArray(im.emptyVao);
    // Three vertices without attributes; the full-screen vertex stage works out their positions by
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    im.lighting = nullptr;
    im.drawingInto = nullptr;
}

// Fills the whole texture, alpha included, and resets its depth. The target must not be null, as
// its size is read directly.
void GlRenderBackend::Clear(Texture* target, const Color& color) {
    Impl& im = *impl_;
    im.BindTarget(target, Vec4(0, 0, target->width(), target->height()));
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // BindTarget marked the texture as being drawn into; without this it could not be sampled
    // afterwards.
    im.drawingInto = nullptr;
}

// Draws a picture into part of a target through the ordinary mesh path, using a quad. The
// rectangle is in target pixels and turns about its own centre; the target must not be null.
void GlRenderBackend::DrawTexture(Texture* target, const Vec4& rect, Texture* texture,
                                  const Material* material, float rotationDegrees) {
    Impl& im = *impl_;
    const Shader* shader =
        material && material->shader ? material->shader.get() : Shader::Find("Unlit/Transparent");
    Program* p = im.ProgramFor(shader, gl::VertexStage::Mesh);
    Mesh* quad = Mesh::Primitive("Quad");
    if (!p || !quad) return;
    GlMesh* mesh = im.Ensure(*quad);
    if (!mesh || mesh->indexCount == 0) return;
    ++im.viewSerial;
    im.lighting = &im.unlit;
    const float w = static_cast<float>(std::max(1, target->width())),
                h = static_cast<float>(std::max(1, target->height()));
    im.BindTarget(target, Vec4(0, 0, w, h));
    // Target pixels, origin top-left; row 0 of a picture is GL's row 0.
    im.viewProj = glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
    im.cameraPos = Vec3(0.0f);
    // Without depth, later pictures cover earlier ones. Culling is off because the negative height
    // scale below mirrors the quad and reverses its winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    im.ApplyBlend(shader->blend());
    glUseProgram(p->id);
    im.SetViewUniforms(*p);
    im.ApplyProperties(*p, material, shader, texture);
    // The steps act on the quad in reverse: scaled, then rotated about its own middle, then moved.
    // A rectangle at (10, 20) measuring 100 x 50 is centred on (60, 45).
    Mat4 model = glm::translate(Mat4(1.0f), Vec3(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f, 0.0f));
    model = glm::rotate(model, rotationDegrees * Mathf::Deg2Rad, Vec3(0, 0, 1));
    // The quad's v grows upwards; flipping it puts the picture's top at the rectangle's top.
    model = glm::scale(model, Vec3(rect.z, -rect.w, 1.0f));
    im.SetModel(*p, model, 0);
    im.Draw(*mesh);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    im.lighting = nullptr;
    im.drawingInto = nullptr;
}

// Lays grain and vignette over the finished screen by blending, so the picture never has to be
// copied into a texture first.
void GlRenderBackend::FinishScreen(const ScreenFinish& finish) {
    Impl& im = *impl_;
    // With both effects off the pass is skipped and the screen stays as it is.
    if (finish.grain <= 0.0f && finish.vignette <= 0.0f) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, im.screenWidth, im.screenHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source times target is added twice, giving 2 * source * target: 0.5 leaves a pixel alone, 0
    // makes it black and 1 doubles it. The screen's alpha is kept.
    glBlendFuncSeparate(GL_DST_COLOR, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    glUseProgram(im.screenFinish.id);
    glUniform1f(im.screenFinish.flipY, 0.0f);
    // The frame number wraps at 4096 to stay small as a float, so frame 4097 is sent as 1.
    // BeginFrame keeps the height at 1 or more, which makes the aspect division valid.
    glUniform4f(im.screenFinish.finish, finish.grain, finish.vignette,
                static_cast<float>(finish.frame % 4096u),
                static_cast<float>(im.screenWidth) / static_cast<float>(im.screenHeight));
    glBindVertexArray(im.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Draws the batches in list order on top of the screen, each with its own clip box and picture.
// One buffer serves them all and is refilled for each batch.
void GlRenderBackend::DrawUi(const UiDrawList& list, Vec2 screenSize) {
    Impl& im = *impl_;
    if (list.batches.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, im.screenWidth, im.screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    im.ApplyBlend(BlendMode::Alpha);
    glUseProgram(im.ui.id);
    // Sent as the caller gives it, separately from the pixel size of the viewport; the floor of 1
    // keeps zero out of the shader.
    glUniform2f(im.ui.screen, std::max(1.0f, screenSize.x), std::max(1.0f, screenSize.y));
    glBindVertexArray(im.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, im.uiVbo);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& batch : list.batches) {
        if (batch.vertices.empty()) continue;
        // A clip width of 0 or less means no clipping. The box goes to glScissor as it stands, so
        // it is in pixels from the bottom-left, and a negative height becomes 0, which hides the
        // batch.
        if (batch.clip.z > 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                      std::max(0, static_cast<GLsizei>(batch.clip.z)),
                      std::max(0, static_cast<GLsizei>(batch.clip.w)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A picture not yet on the GPU is uploaded at this point, on unit 0; that leaves the
        // vertex buffer binding used next undisturbed.
        glBindTexture(GL_TEXTURE_2D, im.Sampled(batch.texture, im.white));
        // Giving the buffer new storage each time lets GL finish earlier batches from the old
        // contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Alpha blending turned depth writes off, and the next depth clear needs them on.
    glDepthMask(GL_TRUE);
}

// Copies the screen, at the size given to BeginFrame, into a texture as a plain picture. Call it
// after the drawing it should contain; it returns false if GL reported an error on the way.
bool GlRenderBackend::ReadScreen(Texture& into) {
    Impl& im = *impl_;
    const int w = im.screenWidth, h = im.screenHeight;
    std::vector<uint8_t> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Errors raised by earlier calls stay queued in GL. Emptying the queue makes the final check
    // speak for this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // As a plain picture the texture takes the upload path in Ensure; as a render target its
    // pixels would be ignored.
    into.isRenderTarget = false;
    into.Resize(w, h);
    // Bytes in one row: 640 pixels take 2560. In a picture 480 rows high, row 0 of the texture is
    // copied from row 479 of the read.
    const size_t stride = static_cast<size_t>(w) * 4;
    // GL reads bottom row first; textures keep the top row first. The screen is
    // opaque whatever alpha the drawing left behind.
    for (int y = 0; y < h; ++y)
        std::memcpy(&into.pixels()[static_cast<size_t>(y) * stride],
                    &rows[static_cast<size_t>(h - 1 - y) * stride], stride);
    // Alpha is the last of each texel's four bytes, so the walk starts at 3 and visits 7, 11 and
    // so on.
    for (size_t i = 3; i < into.pixels().size(); i += 4) into.pixels()[i] = 255;
    into.MarkChanged();
    return glGetError() == GL_NO_ERROR;
}

}  // namespace platform

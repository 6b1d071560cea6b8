// A steady frame of the test room, headless as the program runs it, allocates
// nothing, with or without the madness glitch on the camera, and with the renderer's
// side of a windowed frame (draw lists, lights, the UI's batches) handed to a back end
// that draws nothing: this program replaces the global allocator with one that
// counts, and keeps the call stacks of the first few allocations it sees so a failure
// says where they come from.
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunOptions.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SystemRegistry.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSystem.h"
#include "player/Salud.h"
#include "scares/GlitchEffect.h"
#include "support/TestSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

constexpr int kKeptStacks = 3;
constexpr int kStackDepth = 24;
void* stacks[kKeptStacks][kStackDepth];
int stackDepths[kKeptStacks];

void Count() {
    if (!counting.load(std::memory_order_relaxed)) return;
    const long n = allocations.fetch_add(1, std::memory_order_relaxed);
    if (n < kKeptStacks) stackDepths[n] = backtrace(stacks[n], kStackDepth);
}

void* Allocate(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using namespace platform;

// Takes what a window's back end would draw and draws none of it.
class SilentBackend : public RenderBackend {
public:
    void BeginFrame(int, int) override {}
    void DrawView(const ViewSetup&, const std::vector<DrawItem>&, const SceneLighting&) override {}
    void Blit(Texture*, Texture*, const Material*) override {}
    void Clear(Texture*, const Color&) override {}
    void DrawTexture(Texture*, const Vec4&, Texture*, const Material*, float) override {}
    void DrawUi(const UiDrawList&, Vec2) override {}
    bool ReadScreen(Texture&) override { return false; }
};

// The room as it starts, with the madness glitch running on the camera, and drawn
// (at the lowest quality too, where the screen's picture is drawn at half size).
struct SteadyCase {
    const char* name;
    bool madness;
    bool drawn;
    int quality = QualitySettings::kHighest;
};

class SteadyFrameTest : public velmoor_test::EngineTest, public ::testing::WithParamInterface<SteadyCase> {};

TEST_P(SteadyFrameTest, TheTestRoomAllocatesNothingOnceItHasSettled) {
    RunOptions headless;
    headless.headless = true;
    Runner::LoadProject();
    SystemRegistry::InstallAll(*engine, headless);
    QualitySettings::SetQualityLevel(GetParam().quality);
    if (GetParam().drawn) {
        Screen::Set(1280, 720, 96.0f);
        engine->GetSystem<RenderSystem>()->SetBackend(std::make_unique<SilentBackend>());
    }
    ASSERT_EQ(SceneManager::LoadSceneNow("TestRoom"), "");
    if (GetParam().madness) {
        Frames(1);
        auto* salud = GameObject::Find("Player")->GetComponent<orvane::Salud>();
        salud->EmpiezaMadness();
        GlitchEffect* glitch = salud->mindGlich.get();
        ASSERT_TRUE(glitch && glitch->enabled());
        glitch->intensity = glitch->flipIntensity = 1.0f;
        glitch->colorIntensity = 0.5f;
    }
    Frames(60);  // the first second: things settle, buffers find their size
    void* warm[1];
    backtrace(warm, 1);  // its first call loads the unwinder, which allocates

    constexpr int kFrames = 600;
    counting = true;
    Frames(kFrames);
    counting = false;

    const long n = allocations.load();
    if (n > 0)
        for (int i = 0; i < std::min<long>(n, kKeptStacks); ++i) {
            std::fprintf(stderr, "allocation %d of %ld:\n", i + 1, n);
            backtrace_symbols_fd(stacks[i], stackDepths[i], STDERR_FILENO);
        }
    EXPECT_EQ(n, 0) << static_cast<double>(n) / kFrames << " allocations per frame";
    EXPECT_EQ(engine->time().frameCount, (GetParam().madness ? 61 : 60) + kFrames);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    QualitySettings::SetQualityLevel(QualitySettings::kHighest);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SteadyFrameTest,
    ::testing::Values(SteadyCase{"AsItStarts", false, false}, SteadyCase{"WithTheGlitch", true, false},
                      SteadyCase{"Drawn", false, true},
                      SteadyCase{"DrawnAtLowQuality", false, true, QualitySettings::kLowest}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

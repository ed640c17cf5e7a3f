// One frame of 250 sprites (50 of them turning), drawn by the engine's scene renderer and by a plain
// SDL2 loop issuing the same draws, on the same backend (SDL's software renderer into a 540x960
// surface, as headless pictures use). Compare the "fps" counters: ours should reach at least 0.9x
// the plain loop's.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl_offscreen_target.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_on_change_device.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
// The first TURNING sprites generated are the ones that turn. A texture covers 64 screen pixels in
// both loops, so both fill the same area.
constexpr int SPRITES = 250, TURNING = 50, TEXTURES = 5, TEXTURE_SIZE = 64;
constexpr float PIXELS_PER_UNIT_ON_SCREEN = HEIGHT / 19.2f;  // the default camera: 50 px per unit

// The plain loop uses these pixel values directly, and BM_SceneRenderer converts them to world
// units.
struct Placement {
    float x, y;      // screen pixels, origin top left
    float angle;     // degrees
    bool turning;
    int texture;
    int order;
};

// The same layout for both loops, in draw order.
std::vector<Placement> Layout() {
    std::vector<Placement> out;
    // A fixed seed makes each call return the same layout, so the two benchmarks draw the same
    // sprites in the same places.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // The unsigned arithmetic wraps modulo 2^32. The upper 24 bits fit a float exactly, and
        // dividing by 2^24 gives a value from 0 up to but not including 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    // A braced list is evaluated from left to right, so the random numbers go to x, y, angle and
    // order in that sequence. Sprites that don't turn draw no number for the angle. The order
    // comes out as 0 to 4.
    for (int i = 0; i < SPRITES; ++i)
        out.push_back({next() * WIDTH, next() * HEIGHT, i < TURNING ? next() * 360 : 0.0f, i < TURNING, i % TEXTURES,
                       static_cast<int>(next() * 5)});
    // A stable sort keeps sprites of equal order in the sequence they were generated, so their
    // overlaps are well defined. It also scatters the turning sprites through the list, which is
    // why each one carries its own flag.
    std::stable_sort(out.begin(), out.end(), [](const Placement& a, const Placement& b) { return a.order < b.order; });
    return out;
}

// Paints a colour gradient on an opaque disc with transparent corners, so blending has work to do.
// The channels stay within a byte: 50 * 4 is 200 and 4 * 63 is 252.
std::shared_ptr<Texture> MakeTexture(int index) {
    auto t = std::make_shared<Texture>(TEXTURE_SIZE, TEXTURE_SIZE);
    for (int y = 0; y < TEXTURE_SIZE; ++y)
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            // The half moves the sample to the pixel's centre: x = 0 gives -31.5 and x = 63 gives
            // 31.5, so the disc is symmetric.
            float dx = x - TEXTURE_SIZE / 2.0f + 0.5f, dy = y - TEXTURE_SIZE / 2.0f + 0.5f;
            bool inside = dx * dx + dy * dy < (TEXTURE_SIZE / 2.0f) * (TEXTURE_SIZE / 2.0f);
            t->SetPixel32(x, y, {static_cast<std::uint8_t>(50 * index), static_cast<std::uint8_t>(4 * x),
                                 static_cast<std::uint8_t>(4 * y), static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    return t;
}

// The 250 sprites in `world`, drawn by the scene renderer; returns the turning ones (none when still).
std::vector<Transform*> BuildSpriteScene(World& world, std::vector<std::shared_ptr<Sprite>>& sprites, bool still) {
    world.GetSystem<Screen>().SetSize(WIDTH, HEIGHT);
    GameObject& cam = world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    for (int i = 0; i < TEXTURES; ++i)
        sprites.push_back(Sprite::FromTexture(MakeTexture(i), {.pixelsPerUnit = PIXELS_PER_UNIT_ON_SCREEN}));
    std::vector<Transform*> turning;
    for (const Placement& p : Layout()) {
        GameObject& go = world.CreateObject("sprite");
        go.transform().SetPosition({(p.x - WIDTH / 2.0f) / PIXELS_PER_UNIT_ON_SCREEN,
                                    (HEIGHT / 2.0f - p.y) / PIXELS_PER_UNIT_ON_SCREEN, 0});
        go.transform().SetEulerAngles({0, 0, -p.angle});
        auto& r = go.AddComponent<SpriteRenderer>();
        r.SetSprite(sprites[static_cast<size_t>(p.texture)]);
        r.SetSortingOrder(p.order);
        if (p.turning && !still) turning.push_back(&go.transform());
    }
    return turning;
}

void BM_SceneRenderer(benchmark::State& state) {
    std::string error;
    auto target = SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    World world;
    world.GetSystem<SceneRenderer>().SetDevice(&target->device());
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Transform*> turning = BuildSpriteScene(world, sprites, false);
    std::vector<float> angles(turning.size(), 0.0f);
    SDL_Renderer* renderer = target->device().renderer();
    for (auto _ : state) {
        for (size_t i = 0; i < turning.size(); ++i) turning[i]->SetEulerAngles({0, 0, angles[i] += 1.0f});
        world.Step(1.0f / 60.0f);
        SDL_RenderPresent(renderer);  // runs the queued draws
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = static_cast<double>(target->device().drawCalls()) / static_cast<double>(state.iterations());
    world.GetSystem<SceneRenderer>().SetDevice(nullptr);
}
BENCHMARK(BM_SceneRenderer)->Unit(benchmark::kMillisecond);

// A frame where nothing moves, as the window's loop runs it: "every frame" draws and presents it as
// the loop did before, "on change" records it, finds it equal to the frame shown and presents nothing.
void BM_StillSceneFrame(benchmark::State& state) {
    const bool onChange = state.range(0) != 0;
    std::string error;
    auto target = SdlOffscreenTarget::Create(WIDTH, HEIGHT, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    DrawOnChangeDevice shown(target->device());
    World world;
    world.GetSystem<SceneRenderer>().SetDevice(onChange ? static_cast<RenderDevice*>(&shown) : &target->device());
    std::vector<std::shared_ptr<Sprite>> sprites;
    BuildSpriteScene(world, sprites, true);
    SDL_Renderer* renderer = target->device().renderer();
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
        if (!onChange || shown.FinishFrame()) SDL_RenderPresent(renderer);
    }
    state.SetLabel(onChange ? "on change" : "every frame");
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    world.GetSystem<SceneRenderer>().SetDevice(nullptr);
}
BENCHMARK(BM_StillSceneFrame)->ArgName("on_change")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The plain loop: SDL textures made once, then per frame a clear and one SDL_RenderGeometry per sprite.
void BM_PlainSdlLoop(benchmark::State& state) {
    // RGBA32 means the bytes r, g, b, a in memory on either endianness, the order in which the
    // texture's pixels are uploaded below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < TEXTURES; ++i) {
        auto pixels = MakeTexture(i);
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TEXTURE_SIZE,
                                           TEXTURE_SIZE);
        SDL_UpdateTexture(t, nullptr, pixels->data(), pixels->pitch());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
    }
    std::vector<Placement> layout = Layout();
    // Two triangles that share the diagonal from top left to bottom right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    const float half = TEXTURE_SIZE / 2.0f;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (Placement& p : layout) {
            if (p.turning) p.angle -= 1.0f;
            // The corners are rotated about the sprite's centre and then moved to (x, y). With y
            // pointing down, a positive angle looks clockwise: at 90 degrees the corner (-32, -32)
            // lands on (32, -32), the former top right.
            float rad = p.angle * DEG2RAD, c = std::cos(rad), s = std::sin(rad);
            const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};  // TL TR BR BL
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            SDL_Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                v[k].position = {p.x + corners[k][0] * c - corners[k][1] * s, p.y + corners[k][0] * s + corners[k][1] * c};
                v[k].color = {255, 255, 255, 255};
                v[k].tex_coord = {uv[k][0], uv[k][1]};
            }
            SDL_RenderGeometry(renderer, textures[static_cast<size_t>(p.texture)], v, 4, indices, 6);
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The order matters: textures belong to the renderer, and the renderer draws into the surface,
    // so the surface goes last.
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMillisecond);

}  // namespace

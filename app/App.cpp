#include "app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/FramePainter.h"
#include "app/Input.h"
#include "app/Scenes.h"
#include "app/SdlAudio.h"
#include "app/Services.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/BundleSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#ifndef KIBO_SOURCE_DIR
#define KIBO_SOURCE_DIR ""
#endif

namespace app {

namespace {

constexpr const char* kWindowTitle = "Kibo";
// Longest real step: after a stall (a window drag, a breakpoint) the world does not leap.
constexpr double kMaxStep = 0.1;
constexpr int kDefaultFrameRate = 60;

// SDL's video subsystem, window and renderer, released in order.
struct SdlVideo {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool imageStarted = false;

    ~SdlVideo() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (imageStarted) IMG_Quit();
        SDL_Quit();
    }

    // Open the window; false with a message on stderr when no window can be had.
    bool open(bool fullscreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL cannot start its video");
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver ? driver : "";
        // Headless drivers have no GPU: draw in software, straight into the window's memory.
        const bool software = name == "offscreen" || name == "dummy";
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL falls back to a headless driver when it finds no display: that shows nobody anything.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (software && (!asked || !*asked)) {
            SDL_SetError("no display found (SDL chose its %s driver)", name.c_str());
            return fail("SDL cannot open a window");
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(kLogicalSize.x), static_cast<int>(kLogicalSize.y), flags);
        if (!window) return fail("SDL cannot open a window");
        SDL_SetWindowMinimumSize(window, 320, 180);
        if (!software)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return fail("SDL cannot draw into the window");
        imageStarted = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
        return true;
    }

    static bool fail(const char* what) {
        std::fprintf(
            stderr,
            "kibo: %s: %s\n"
            "  No display could be used. Run it in a graphical session, or headless with\n"
            "  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy (add --frames N to stop after N frames).\n",
            what, SDL_GetError());
        return false;
    }
};

// Write the renderer's current picture as a PNG.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    engine::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        std::fprintf(stderr, "kibo: cannot read the frame: %s\n", SDL_GetError());
        return false;
    }
    const std::vector<uint8_t> png = engine::encodePng(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (png.empty() || !out) {
        std::fprintf(stderr, "kibo: cannot write the screenshot %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

App::App(Options options, std::filesystem::path executable)
    : options_(std::move(options)), executable_(std::move(executable)) {}

int App::run() {
    // Where the content comes from.
    std::filesystem::path contentDir;
    std::string contentUrl;
    if (options_.content.empty()) {
        contentDir = findShippedContent(executable_, KIBO_SOURCE_DIR);
        if (contentDir.empty())
            engine::Log::warning("kibo: no shipped content directory found");
        else
            contentUrl = fileUrlOf(contentDir);
    } else {
        auto url = contentBaseUrl(options_.content);
        if (!url) {
            std::fprintf(stderr,
                         "kibo: --content %s: not a directory or a file://, http:// or https:// URL\n",
                         options_.content.c_str());
            return kExitUsage;
        }
        contentUrl = *url;
        contentDir = engine::FileBundleSource::pathOfUrl(contentUrl);
    }
    const std::vector<std::string> scenes = sceneNames();
    const std::string start = options_.scene.empty() ? std::string(kStartScene) : options_.scene;
    if (std::find(scenes.begin(), scenes.end(), start) == scenes.end()) {
        std::fprintf(stderr, "kibo: no scene named %s (see --list-scenes)\n", start.c_str());
        return kExitUsage;
    }
    if (options_.seed)
        engine::Random::seed(*options_.seed);
    else
        engine::Random::seedFromClock();

    SdlVideo video;
    if (!video.open(options_.fullscreen)) return kExitNoDisplay;

    int exitCode = kExitOk;
    {
        // Declared in this order so the world goes first, then the services it used, then the sound.
        std::shared_ptr<MixerBackend> audio = MixerBackend::open(contentDir);
        AppServices services;
        engine::World world;
        bool quit = false;
        AppContext context{world, contentDir, contentUrl, {}, [&quit] { quit = true; }, {}};
        services.install(world, {contentUrl, [] { return SdlMicrophone::available(); }});
        auto& sound = world.system<engine::AudioSystem>();
        if (audio) sound.setBackend(audio);
        if (SdlMicrophone::available()) sound.setMicrophone(std::make_shared<SdlMicrophone>());
        registerScenes(context);
        world.loadScene(start);

        TextureCache textures(video.renderer, contentDir);
        Fonts fonts(video.renderer, contentDir);
        Painter painter(video.renderer);
        FramePainter frame(painter, textures, fonts);
        frame.setPictureResolver([&context](const std::string& name) {
            return context.pictures ? context.pictures(name) : engine::SpriteRef();
        });
        InputRouter input(video.window, video.renderer, context);

        const bool fixedSteps = options_.frames.has_value();
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 startTicks = SDL_GetPerformanceCounter();
        Uint64 lastTicks = startTicks;
        int frames = 0;
        while (!quit) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(video.renderer, &ow, &oh);
            const Viewport viewport = fitViewport(kLogicalSize, ow, oh);
            input.setViewport(viewport);
            SDL_Event e;
            while (SDL_PollEvent(&e))
                input.handle(e);
            if (input.quitRequested()) break;

            services.pump();
            if (audio) audio->pump();
            const int fps = world.targetFrameRate() > 0 ? world.targetFrameRate() : kDefaultFrameRate;
            double dt = 1.0 / fps;
            if (!fixedSteps)
                dt = std::clamp(static_cast<double>(frameStart - lastTicks) / ticksPerSecond, 0.0, kMaxStep);
            lastTicks = frameStart;
            world.step(dt);
            input.syncTextInput();
            if (services.platform().app->isQuitRequested()) quit = true;

            frame.paint(world, viewport, static_cast<double>(frameStart - startTicks) / ticksPerSecond);
            textures.endFrame();
            fonts.endFrame();
            ++frames;
            const bool last = fixedSteps && frames >= *options_.frames;
            if (last && !options_.screenshot.empty() && !saveScreenshot(video.renderer, options_.screenshot))
                exitCode = kExitFailed;
            SDL_RenderPresent(video.renderer);
            if (last) break;
            if (!fixedSteps) {
                const double spent =
                    static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
                const double rest = 1.0 / fps - spent;
                if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
            }
        }
        relaunch_ = services.platform().app->isRelaunchRequested();
        services.save();
    }
    return exitCode;
}

} // namespace app

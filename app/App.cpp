/*
 * Carries one run from parsed options to an exit code. Settings, content places, start scene,
 * lesson and script are settled first; then come the window, the sound and video backends, the
 * services and the world, and last the frame loop. In a frame, script events and then SDL events
 * pass through one InputRouter, the world steps, the picture is painted, screenshots are read back
 * and the result is presented. The order of set-up matters as much as the order of teardown:
 * services are installed before scenes load, and whatever draws is destroyed before the renderer.
 */
#include "app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/AppContent.h"
#include "app/FfmpegVideo.h"
#include "app/FramePainter.h"
#include "app/Input.h"
#include "app/SceneReport.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "app/SdlAudio.h"
#include "app/Services.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoSystem.h"

#ifndef KIBO_SOURCE_DIR
#define KIBO_SOURCE_DIR ""
#endif

namespace app {

namespace {

constexpr const char* kWindowTitle = "Kibo";
// Longest real step: after a stall (a window drag, a breakpoint) the world does not leap.
constexpr double kMaxStep = 0.1;
// Stands in when the world's target rate is zero or negative, so 1.0 / fps in run() has a usable
// divisor.
constexpr int kDefaultFrameRate = 60;

// SDL's video subsystem, window and renderer, released in order.
struct SdlVideo {
    // The handles stay null until open() creates them, so the destructor can clean up after an
    // open() that stopped halfway.
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool imageStarted = false;

    // The renderer draws into the window, so it goes first; SDL_Quit comes last because the other
    // calls still need SDL running.
    ~SdlVideo() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (imageStarted) IMG_Quit();
        SDL_Quit();
    }

    // Open the window; false with a message on stderr when no window can be had.
    bool open(bool fullscreen) {
        // SDL would otherwise also send made-up mouse events for each touch, and one finger would
        // reach the router twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Asks for linear filtering when pictures are scaled. SDL reads the hint as each texture
        // is created, so it is set before any exist.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // SDL keeps the screen saver off by default; this hint is read when video starts, so it
        // must come before SDL_Init.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL cannot start its video");
        const char* driver = SDL_GetCurrentVideoDriver();
        // The driver name can be null, and a std::string must not be built from a null pointer.
        const std::string name = driver ? driver : "";
        // Headless drivers have no GPU: draw in software, straight into the window's memory.
        const bool software = name == "offscreen" || name == "dummy";
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL falls back to a headless driver when it finds no display: that shows nobody anything.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        // A headless driver is accepted only when the environment asked for one. With
        // SDL_VIDEODRIVER=offscreen the run goes on; with the variable unset or empty, the same
        // driver counts as a failure.
        if (software && (!asked || !*asked)) {
            // Stored as SDL's own error because fail() prints SDL_GetError().
            SDL_SetError("no display found (SDL chose its %s driver)", name.c_str());
            return fail("SDL cannot open a window");
        }
        // With high DPI allowed, the renderer's output can have more pixels than the window has
        // points, so sizes for drawing are taken from the renderer and not from the window.
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(kLogicalSize.x), static_cast<int>(kLogicalSize.y), flags);
        if (!window) return fail("SDL cannot open a window");
        SDL_SetWindowMinimumSize(window, 320, 180);
        if (!software)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Reached with a null renderer in two cases: a headless driver, which skipped the
        // accelerated attempt, and a machine where that attempt failed.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return fail("SDL cannot draw into the window");
        // IMG_Init returns the formats that are ready. Only PNG decides the flag, and a missing
        // format does not stop the program from opening.
        imageStarted = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
        return true;
    }

    // Always returns false, so open() can report and leave in one statement.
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
    // Four bytes per pixel; widening to size_t before multiplying keeps a large picture from
    // overflowing int.
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine. The pitch of w * 4 leaves
    // no padding between rows, matching the buffer's size.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        std::fprintf(stderr, "kibo: cannot read the frame: %s\n", SDL_GetError());
        return false;
    }
    const std::vector<uint8_t> png = engine::encodePng(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Tested after close(), so a failed final flush counts too. A file that could not be opened
    // also ends here, since the stream keeps its failed state through the write.
    if (png.empty() || !out) {
        std::fprintf(stderr, "kibo: cannot write the screenshot %s\n", path.c_str());
        return false;
    }
    return true;
}

// Read and parse the --script file; none (with a message) when it cannot be read or has a fault.
std::optional<ScriptPlayer> loadScript(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kibo: --script %s: cannot read it\n", file.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty string here, so it is left to parseScript() to accept or refuse
    // it.
    text << in.rdbuf();
    ScriptParse parsed = parseScript(text.str());
    if (!parsed.ok()) {
        std::fprintf(stderr, "kibo: --script %s: %s\n", file.c_str(), parsed.error.c_str());
        return std::nullopt;
    }
    return ScriptPlayer(std::move(parsed.actions));
}

// A left-button event at a window point, as SDL reports the mouse.
SDL_Event mouseEvent(Uint32 type, engine::Vec2 window) {
    // Zeroing the event leaves the mouse id at 0, which differs from the id SDL gives to mouse
    // events made from touches.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        // Rounds to the nearest whole pixel instead of cutting off the fraction: 12.6 becomes 13.
        e.motion.x = static_cast<Sint32>(std::lround(window.x));
        e.motion.y = static_cast<Sint32>(std::lround(window.y));
        // Marks the left button as held, so a scripted move looks like part of a drag.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(window.x));
        e.button.y = static_cast<Sint32>(std::lround(window.y));
    }
    return e;
}

// The logical pixel (origin upper left) at the centre of the active object `name`: a UI object's rectangle,
// else its position through the main camera; none when there is no such object.
std::optional<engine::Vec2> objectPixel(engine::World& world, const std::string& name) {
    engine::GameObject* obj = world.find(name);
    if (!obj) return std::nullopt;
    engine::Vec2 screen{};
    if (obj->getComponent<engine::ui::RectTransform>()) {
        screen = engine::ui::RectTransform::of(*obj).worldRect().center();
    } else if (const engine::Camera* camera = engine::Camera::main(world)) {
        const engine::Vec3 p = camera->worldToScreen(obj->transform().position());
        screen = {p.x, p.y};
    } else {
        return std::nullopt;
    }
    // Screen points have y up and logical pixels have y down, so y is scaled and then flipped. On
    // a 1000 by 500 screen, the point (250, 100) lands at a quarter of the logical width and, from
    // the top, four fifths of the logical height.
    const engine::Vec2 size = world.system<engine::ui::UiSystem>().screenSize();
    // Both divisions below need a positive size.
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return engine::Vec2{screen.x * kLogicalSize.x / size.x,
                        kLogicalSize.y - screen.y * kLogicalSize.y / size.y};
}

SDL_Event escapeKey(bool down) {
    // Both the scancode and the key symbol are filled in, as they are for a real key press.
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    return e;
}

// Feed the script's events of this frame through the same path as SDL's; the screenshots it asks for go to
// `shots`. Returns whether the script ends the run after this frame.
bool playScriptFrame(ScriptPlayer& script, engine::World& world, InputRouter& input,
                     std::vector<std::string>& shots) {
    bool end = false;
    // Names are looked up while the script plays, so a press aims at where the object stands now,
    // before this frame's step.
    const auto resolve = [&world](const std::string& name) { return objectPixel(world, name); };
    // Script times are compared with the world's clock, not with real time, so they follow the
    // steps that run() takes.
    for (const ScriptEvent& ev : script.frame(world.time(), resolve)) {
        switch (ev.kind) {
        case ScriptEvent::Kind::Press:
            // The script speaks in logical pixels and SDL in window pixels. toWindow() converts
            // with the current viewport, so run() must set that before calling here.
            input.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, input.toWindow(ev.at)));
            break;
        case ScriptEvent::Kind::Move:
            input.handle(mouseEvent(SDL_MOUSEMOTION, input.toWindow(ev.at)));
            break;
        case ScriptEvent::Kind::Release:
            input.handle(mouseEvent(SDL_MOUSEBUTTONUP, input.toWindow(ev.at)));
            break;
        case ScriptEvent::Kind::Back:
            // Press and release come as a pair, so the key is not left held down.
            input.handle(escapeKey(true));
            input.handle(escapeKey(false));
            break;
        case ScriptEvent::Kind::Screenshot:
            // Only the file name is queued, because this frame has not been painted yet; run()
            // saves it after painting.
            shots.push_back(ev.file);
            break;
        case ScriptEvent::Kind::Quit:
            // Does not cut the frame short: later events in the list are still played and the
            // frame is still painted.
            end = true;
            break;
        case ScriptEvent::Kind::Type: {
            SDL_Event text{};
            text.type = SDL_TEXTINPUT;
            // For this kind of event, file holds the typed text. SDL's buffer has 32 bytes, so at
            // most 31 are copied and the end is always terminated.
            std::snprintf(text.text.text, sizeof text.text.text, "%s", ev.file.c_str());
            input.handle(text);
            break;
        }
        }
    }
    return end;
}

} // namespace

App::App(Options options, std::filesystem::path executable)
    : options_(std::move(options)), executable_(std::move(executable)) {}

// Bad options return kExitUsage before SDL starts, so they are reported even on a machine without
// a display.
int App::run() {
    // The settings first: they may name the content server.
    const kibo::ServerSettings server = loadUserServerSettings();
    const std::filesystem::path shipped = findShippedContent(executable_, KIBO_SOURCE_DIR);
    if (shipped.empty()) engine::Log::warning("kibo: no shipped content directory found");
    const std::optional<ContentPlaces> places = resolveContent(options_.content, shipped, server);
    if (!places) {
        std::fprintf(stderr, "kibo: --content %s: not a directory or a file://, http:// or https:// URL\n",
                     options_.content.c_str());
        return kExitUsage;
    }
    const std::vector<std::string> scenes = sceneNames();
    // A lesson decides the scene by itself, then --scene, then the default. With --lesson the
    // value of --scene is ignored here and compared further down.
    const std::string start = !options_.lesson.empty() ? std::string(kibo::kGameScene)
                              : options_.scene.empty() ? std::string(kStartScene)
                                                       : options_.scene;
    if (std::find(scenes.begin(), scenes.end(), start) == scenes.end()) {
        std::fprintf(stderr, "kibo: no scene named %s (see --list-scenes)\n", start.c_str());
        return kExitUsage;
    }
    std::optional<kibo::KiboLessonInfo::Lesson> lesson;
    if (!options_.lesson.empty()) {
        std::string error;
        lesson = lessonOf(options_.lesson, &error);
        if (!lesson) {
            std::fprintf(stderr, "kibo: --lesson %s: %s\n", options_.lesson.c_str(), error.c_str());
            return kExitUsage;
        }
        // Catches a --scene that disagrees with --lesson, a misspelt one included, since the name
        // check above saw only the game scene.
        if (!options_.scene.empty() && options_.scene != kibo::kGameScene) {
            std::fprintf(stderr, "kibo: --lesson plays in %s; it cannot start in %s\n", kibo::kGameScene,
                         options_.scene.c_str());
            return kExitUsage;
        }
    }
    std::optional<ScriptPlayer> script;
    if (!options_.script.empty()) {
        script = loadScript(options_.script);
        if (!script) return kExitUsage;
    }
    // Seeded before the world exists, so random choices made while the first scene loads repeat as
    // well.
    if (options_.seed)
        engine::Random::seed(*options_.seed);
    else
        engine::Random::seedFromClock();

    SdlVideo video;
    if (!video.open(options_.fullscreen)) return kExitNoDisplay;

    // The block below ends before video is destroyed, so textures, fonts and the world are
    // released while SDL and the renderer still exist.
    int exitCode = kExitOk;
    {
        // Declared in this order so the world goes first, then the services it used, then the sound.
        std::shared_ptr<MixerBackend> audio = MixerBackend::open(places->dir);
        auto decoder = std::make_shared<FfmpegVideoBackend>();
        AppServices services;
        engine::World world;
        bool quit = false;
        AppContext context{world, places->dir};
        // Only sets a flag: a scene calls this from inside a step, and the frame in progress still
        // finishes.
        context.quit = [&quit] { quit = true; };
        services.install(world,
                         {places->server, places->dir, server, [] { return SdlMicrophone::available(); }});
        auto& sound = world.system<engine::AudioSystem>();
        // audio may be null; the run then goes on without it, and the pump in the loop is guarded
        // the same way.
        if (audio) sound.setBackend(audio);
        world.system<engine::VideoSystem>().setBackend(decoder);
        if (SdlMicrophone::available()) sound.setMicrophone(std::make_shared<SdlMicrophone>());
        registerScenes(context);
        // Must be in the context before loadScene() starts the scene that plays it.
        context.lesson = std::move(lesson);
        world.loadScene(start);

        TextureCache textures(video.renderer, places->dir);
        Fonts fonts(video.renderer, places->dir);
        Painter painter(video.renderer);
        FramePainter frame(painter, textures, fonts);
        // Reads context.pictures at each call instead of copying it, so a resolver set or replaced
        // later is used; while there is none, the result is an empty sprite.
        frame.setPictureResolver([&context](const std::string& name) {
            return context.pictures ? context.pictures(name) : engine::SpriteRef();
        });
        InputRouter input(video.window, video.renderer, context);
        std::optional<SceneReport> report;
        if (options_.printScene)
            report.emplace([](const std::string& line) {
                std::printf("%s\n", line.c_str());
                // Flushed line by line so that a program reading through a pipe sees each one at
                // once.
                std::fflush(stdout);
            });

        const bool fixedSteps = options_.frames.has_value();
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 startTicks = SDL_GetPerformanceCounter();
        Uint64 lastTicks = startTicks;
        int frames = 0;
        while (!quit) {
            const Uint64 frameStart = SDL_GetPerformanceCounter();
            int ow = 0, oh = 0;
            // Asked anew each frame, since the window can be resized or switched to full screen.
            // The viewport must be current before script or SDL events are mapped through it.
            SDL_GetRendererOutputSize(video.renderer, &ow, &oh);
            const Viewport viewport = fitViewport(kLogicalSize, ow, oh);
            input.setViewport(viewport);
            std::vector<std::string> shots;
            bool endAfterFrame = false;
            if (script) endAfterFrame = playScriptFrame(*script, world, input, shots);
            SDL_Event e;
            while (SDL_PollEvent(&e))
                input.handle(e);
            // Leaves before the step and the paint, so screenshots queued for this frame are not
            // written. The quit flag is gentler: it is tested only when the next frame would
            // begin.
            if (input.quitRequested()) break;

            if (audio) audio->pump();
            // Read each frame, so a change of the world's target rate takes effect on the next
            // pass.
            const int fps = world.targetFrameRate() > 0 ? world.targetFrameRate() : kDefaultFrameRate;
            double dt = 1.0 / fps;
            if (!fixedSteps)
                dt = std::clamp(static_cast<double>(frameStart - lastTicks) / ticksPerSecond, 0.0, kMaxStep);
            // Moves on even when the step was cut to kMaxStep: after a two-second stall the world
            // advances 0.1 s and the rest is dropped, not caught up.
            lastTicks = frameStart;
            world.step(dt);
            // Follows the step because the step can change which text field has the focus.
            input.syncTextInput();
            if (report) report->observe(world);
            if (services.platform().app->isQuitRequested()) quit = true;

            frame.paint(world, viewport, static_cast<double>(frameStart - startTicks) / ticksPerSecond);
            textures.endFrame();
            fonts.endFrame();
            ++frames;
            // frames already counts this one, so --frames 3 ends after the third paint.
            const bool last = endAfterFrame || (fixedSteps && frames >= *options_.frames);
            if (last && !options_.screenshot.empty()) shots.push_back(options_.screenshot);
            // Pixels are read before SDL_RenderPresent, after which the back buffer's content is
            // undefined. A failed save changes the exit code but does not stop the run.
            for (const std::string& shot : shots)
                if (!saveScreenshot(video.renderer, shot)) exitCode = kExitFailed;
            SDL_RenderPresent(video.renderer);
            if (last) break;
            if (!fixedSteps) {
                const double spent =
                    static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
                // At 60 frames per second a frame has about 16.7 ms. If 5 ms are spent, 11.7
                // remain and the delay is cut to 11, erring on the short side; a rest of 1 ms or
                // less is not slept. Time spent waiting in the present call counts as spent.
                const double rest = 1.0 / fps - spent;
                if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
            }
        }
        if (script) {
            // Faults gathered during play are printed together at the end, and one is enough to
            // make the run count as failed.
            for (const std::string& fault : script->faults())
                std::fprintf(stderr, "kibo: --script: %s\n", fault.c_str());
            if (!script->faults().empty()) exitCode = kExitFailed;
        }
        // Copied out now because services is destroyed at the end of this block, while the caller
        // asks after run() returns.
        relaunch_ = services.platform().app->isRelaunchRequested();
        services.save();
    }
    return exitCode;
}

} // namespace app

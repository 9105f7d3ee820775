// The painter and the input router on SDL's offscreen driver: what lands on which pixel, and which window
// pixel presses what.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/ClipboardShare.h"
#include "app/FramePainter.h"
#include "app/Input.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/data/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Pointer.h"
#include "engine/testing/TempDirectory.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/LocalVideoPlayer.h"
#include "engine/video/VideoClip.h"
#include "framework/lesson/screenSizeController.h"

namespace app {
namespace {

using engine::Color32;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Pixels per world unit of the test pictures: 16 x 16 pixels per colour, so filtering never blurs a sample.
constexpr int kStripe = 16;

// A picture of solid stripes of one world unit each, left to right.
engine::SpriteRef stripes(std::vector<Color32> colours) {
    auto img = std::make_shared<engine::Image>();
    img->width = static_cast<int>(colours.size()) * kStripe;
    img->height = kStripe;
    for (int y = 0; y < kStripe; ++y)
        for (const Color32& c : colours)
            for (int x = 0; x < kStripe; ++x)
                img->rgba.insert(img->rgba.end(), {c.r, c.g, c.b, c.a});
    return engine::makeSprite("stripes", img->width, img->height, {.pixelsPerUnit = kStripe, .image = img});
}

class OffscreenTest : public ::testing::Test {
protected:
    void open(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // As the program does headless: no GL behind the window's memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, width, height, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        world.openScene("Test");
        engine::testing::addTestCamera(world, {0, 0, -10}, 5);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    Viewport viewport() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return fitViewport(kLogicalSize, w, h);
    }
    void paint(const std::filesystem::path& content = {}) {
        world.step();
        TextureCache textures(renderer, content);
        Fonts fonts(renderer, {});
        Painter painter(renderer);
        FramePainter frame(painter, textures, fonts);
        frame.paint(world, viewport(), 0);
    }
    // The output pixel at (x, y), y down from the top.
    Color32 pixel(int x, int y) const {
        uint8_t p[4] = {};
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
        return {p[0], p[1], p[2], p[3]};
    }
    engine::GameObject* spriteAt(engine::Vec3 at, engine::SpriteRef s, engine::Vec3 scale = {1, 1, 1}) {
        engine::GameObject* o = world.createObject("Sprite");
        o->transform().setPosition(at);
        o->transform().setLocalScale(scale);
        o->addComponent<engine::SpriteRenderer>()->setSprite(std::move(s));
        return o;
    }

    engine::testing::TestWorld world;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(OffscreenTest, SpritesLandWhereTheCameraShowsThemAndMirror) {
    open(1280, 720);
    // 2 x 1 world units: red on the left, blue on the right; 72 logical pixels per unit.
    const auto pic = stripes({kRed, kBlue});
    spriteAt({2, 1, 0}, pic);
    spriteAt({-2, -1, 0}, pic, {-1, 1, 1});
    paint();
    // World (2, 1) is logical (784, 432), output row 288.
    EXPECT_EQ(pixel(784 - 36, 288), kRed);
    EXPECT_EQ(pixel(784 + 36, 288), kBlue);
    // The mirrored one at logical (496, 288), output row 432, has blue on the left.
    EXPECT_EQ(pixel(496 - 36, 432), kBlue);
    EXPECT_EQ(pixel(496 + 36, 432), kRed);
    // Outside the sprite: neither.
    EXPECT_NE(pixel(784 + 80, 288), kBlue);
    EXPECT_NE(pixel(784, 288 + 40), kRed);
}

TEST_F(OffscreenTest, SpritesInsideMasksAreClippedToTheMaskBox) {
    open(1280, 720);
    const auto red = stripes({kRed});
    engine::GameObject* mask = world.createObject("Window");
    mask->addComponent<engine::SpriteMask>()->setSprite(stripes({kBlue}));
    spriteAt({0, 0, 0}, red, {4, 4, 1})
        ->getComponent<engine::SpriteRenderer>()
        ->setMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
    paint();
    // The mask is one unit square at the centre: 72 pixels.
    EXPECT_EQ(pixel(640, 360), kRed);
    EXPECT_EQ(pixel(640 + 30, 360 - 30), kRed);
    EXPECT_NE(pixel(640 + 45, 360), kRed);
    EXPECT_NE(pixel(640, 360 + 100), kRed);
}

TEST_F(OffscreenTest, MasksCutByTheirPicturesAlphaTurnedOrNot) {
    open(1280, 720);
    constexpr Color32 kClear{0, 0, 0, 0};
    // A mask of three units, the middle one transparent, turned a quarter about the centre: its opaque
    // units sit above and below the centre. Under it a red sprite and a half-transparent blue one.
    engine::GameObject* mask = world.createObject("Window");
    mask->addComponent<engine::SpriteMask>()->setSprite(stripes({kBlue, kClear, kBlue}));
    mask->transform().setEulerAngles({0, 0, 90});
    auto inside = [&](engine::GameObject* o) {
        o->getComponent<engine::SpriteRenderer>()->setMaskInteraction(
            engine::MaskInteraction::VisibleInsideMask);
        return o->getComponent<engine::SpriteRenderer>();
    };
    inside(spriteAt({0, 0, 0}, stripes({kRed}), {4, 4, 1}));
    inside(spriteAt({0, -1, 0}, stripes({kBlue}), {1, 1, 1}))->setColor({0, 0, 1, 0.5f});
    paint();
    EXPECT_EQ(pixel(640, 360 - 72), kRed); // the upper unit
    EXPECT_NE(pixel(640, 360), kRed);      // the transparent middle
    EXPECT_NE(pixel(640 + 72, 360), kRed); // beside the turned mask
    // The lower unit: blue over red at half its alpha, colours not darkened by the layer.
    const Color32 mixed = pixel(640, 360 + 72);
    EXPECT_NEAR(mixed.r, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_EQ(mixed.a, 255);
    // Nothing of the red sprite outside its masks.
    EXPECT_EQ(pixel(640 + 130, 360 + 130), pixel(2, 2));
}

TEST_F(OffscreenTest, WorldCanvasMasksClipTheirPictures) {
    open(1280, 720);
    // A one-unit window at the centre over a 4 x 4 red picture: only the window shows red.
    engine::GameObject* window = engine::ui::createWorldCanvas(world, nullptr, "khung", {1, 1});
    window->addComponent<engine::ui::RectMask>();
    engine::GameObject* img = engine::ui::createUiChild(*window, "img");
    engine::ui::RectTransform::of(*img).setSizeDelta({4, 4});
    img->addComponent<engine::ui::Image>()->setColor(engine::Color{1, 0, 0, 1});
    paint();
    EXPECT_EQ(pixel(640, 360), kRed);
    EXPECT_EQ(pixel(640 + 30, 360 - 30), kRed);
    EXPECT_NE(pixel(640 + 45, 360), kRed);
    EXPECT_NE(pixel(640, 360 + 100), kRed);
}

TEST_F(OffscreenTest, TheVideoPanelStaysAwayWhileTheGameSceneHidesIt) {
    open(1280, 720);
    spriteAt({0, 0, 0}, stripes({kRed}), {20, 12, 1});
    engine::GameObject* player = world.createObject("Teacher");
    auto* video = player->addComponent<engine::LocalVideoPlayer>();
    video->setSource(engine::VideoSource::Clip);
    video->setClip(engine::makeVideoClip("teacher_idle", 8));
    video->setLoop(true);
    video->play();
    engine::GameObject* layout = engine::ui::createCanvas(world, "GameLayout");
    auto* sizes = layout->addComponent<kibo::screenSizeController>();
    sizes->setEnabled(false); // no layout to pick here
    engine::GameObject* panel = engine::ui::createUiChild(*layout, "VideoPanel");
    sizes->vidField = panel;
    // The fallback panel sits in the top-right corner.
    const int x = 1280 - 100, y = 100;
    paint();
    EXPECT_NE(pixel(x, y), kRed) << "the panel shows while the video panel is there";
    panel->setActive(false);
    paint();
    EXPECT_EQ(pixel(x, y), kRed) << "the game hid the video panel";
}

TEST_F(OffscreenTest, UiDrawsOverTheWorldAndScrollViewsClip) {
    open(1280, 720);
    spriteAt({0, 0, 0}, stripes({kRed}), {4, 4, 1});
    engine::GameObject* canvas = engine::ui::createCanvas(world, "Canvas");
    // A view 100 x 100 at the centre whose content is a 400 x 400 blue image.
    auto parts = engine::ui::createScrollView(*canvas, "View", {100, 100}, {400, 400});
    if (auto* bg = parts.view->getComponent<engine::ui::Image>()) bg->setColor(engine::Color::clear());
    engine::GameObject* img = engine::ui::createUiChild(*parts.content->gameObject(), "Picture");
    engine::ui::RectTransform::of(*img).stretchToParent();
    img->addComponent<engine::ui::Image>()->setColor(engine::Color{0, 0, 1, 1});
    paint();
    EXPECT_EQ(pixel(640, 360), kBlue);
    EXPECT_EQ(pixel(640 + 45, 360 + 45), kBlue);
    // Outside the viewport the content is clipped and the world shows.
    EXPECT_EQ(pixel(640 + 70, 360), kRed);
    EXPECT_EQ(pixel(640, 360 - 70), kRed);
}

// Skeletons show the content's figure (here a body that fills the picture, other bones clear) in their quad,
// a world one where the camera sees it and one in a screen canvas in its rect; without the figure's pictures
// they stay labelled placeholders.
TEST_F(OffscreenTest, SkeletonsShowTheFigureOfTheContent) {
    open(1280, 720);
    engine::testing::TempDirectory content;
    std::filesystem::create_directories(content.path() / "app" / "figures");
    for (std::string_view bone : engine::kFigureBones) {
        engine::Image picture;
        picture.width = picture.height = kStripe;
        const Color32 c = bone == "body" ? kRed : Color32{0, 0, 0, 0};
        for (int i = 0; i < kStripe * kStripe; ++i)
            picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
        const auto bytes = engine::encodePng(picture);
        std::ofstream(content.path() / "app" / "figures" / (std::string(bone) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto* figure = world.createObject("Figure")->addComponent<engine::SkeletonAnimation>();
    figure->setAnimations({{"idle", 1.0f}});
    figure->setPlaceholderSize({2, 2});
    engine::GameObject* canvas = engine::ui::createCanvas(world, "Canvas");
    engine::GameObject* ui = engine::ui::createUiChild(*canvas, "Cheer");
    engine::ui::RectTransform::of(*ui).setSizeDelta({200, 200});
    engine::ui::RectTransform::of(*ui).setAnchoredPosition({400, 0});
    ui->addComponent<engine::SkeletonAnimation>()->setAnimations({{"cheer", 1.0f}});

    paint(content.path());
    // The world figure: 2 x 2 units at 72 pixels a unit, at rest before its animation starts.
    EXPECT_EQ(pixel(640, 360), kRed);
    EXPECT_EQ(pixel(640 + 66, 360 - 66), kRed);
    EXPECT_NE(pixel(640 + 80, 360), kRed);
    // The canvas figure fills its 200 x 200 rect right of the centre.
    EXPECT_EQ(pixel(640 + 400, 360), kRed);
    EXPECT_EQ(pixel(640 + 400 + 90, 360 + 90), kRed);
    EXPECT_NE(pixel(640 + 400 + 110, 360), kRed);

    paint();
    EXPECT_NE(pixel(640, 360), kRed);
    EXPECT_NE(pixel(640 + 400, 360), kRed);
}

TEST_F(OffscreenTest, WindowPixelsPressThroughTheLetterbox) {
    // Twice as wide as high: the logical screen sits in the middle, 400 pixels of bar on each side.
    open(2080, 720);
    engine::GameObject* canvas = engine::ui::createCanvas(world, "Canvas");
    engine::GameObject* o = engine::ui::createUiChild(*canvas, "Button");
    engine::ui::RectTransform::of(*o).setSizeDelta({200, 100});
    // Above centre, so a y flip would miss it.
    engine::ui::RectTransform::of(*o).setAnchoredPosition({0, 150});
    o->addComponent<engine::ui::Image>();
    auto* button = o->addComponent<engine::ui::Button>();
    int clicks = 0;
    button->onClick().add([&] { ++clicks; });

    bool back = false;
    AppContext context{.world = world, .onBackKey = [&] { back = true; }};
    InputRouter input(window, renderer, context);
    input.setViewport(viewport());
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        input.handle(e);
        world.step();
    };
    // Window (1040, 210) is logical (640, 510): the button.
    mouse(SDL_MOUSEBUTTONDOWN, 1040, 210);
    mouse(SDL_MOUSEBUTTONUP, 1040, 210);
    EXPECT_EQ(clicks, 1);
    // The mirror point below the centre, and a point in the bar, press nothing.
    mouse(SDL_MOUSEBUTTONDOWN, 1040, 510);
    mouse(SDL_MOUSEBUTTONUP, 1040, 510);
    mouse(SDL_MOUSEBUTTONDOWN, 150, 210);
    mouse(SDL_MOUSEBUTTONUP, 150, 210);
    EXPECT_EQ(clicks, 1);

    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    input.handle(esc);
    EXPECT_TRUE(back);
}

TEST_F(OffscreenTest, TypingReachesTheFocusedFieldAndEscapeEndsTheEdit) {
    open(1280, 720);
    engine::GameObject* canvas = engine::ui::createCanvas(world, "Canvas");
    engine::GameObject* o = engine::ui::createUiChild(*canvas, "Field");
    engine::ui::RectTransform::of(*o).setSizeDelta({300, 60});
    o->addComponent<engine::ui::Image>();
    auto* field = o->addComponent<engine::ui::InputField>();
    bool back = false;
    AppContext context{.world = world, .onBackKey = [&] { back = true; }};
    InputRouter input(window, renderer, context);
    input.setViewport(viewport());
    world.step();
    field->activate();
    input.syncTextInput();
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Bé Na");
    input.handle(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    input.handle(key);
    EXPECT_EQ(field->text(), "Bé N");

    key.key.keysym.sym = SDLK_ESCAPE;
    input.handle(key);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(back);
    input.syncTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(OffscreenTest, SharesGoToTheClipboardAndOnToTheFile) {
    open(1280, 720);
    struct Files : engine::ShareSheet {
        std::vector<std::string> got;
        bool share(const std::string& subject, const std::string& text) override {
            got.push_back(subject + "|" + text);
            return false;
        }
    };
    auto files = std::make_shared<Files>();
    ClipboardShareSheet sheet(files);
    EXPECT_TRUE(sheet.share("Bé Lan", "học xong bài 3"));
    char* clip = SDL_GetClipboardText();
    EXPECT_STREQ(clip, "Bé Lan\n\nhọc xong bài 3");
    SDL_free(clip);
    EXPECT_EQ(files->got, (std::vector<std::string>{"Bé Lan|học xong bài 3"}));
}

} // namespace
} // namespace app

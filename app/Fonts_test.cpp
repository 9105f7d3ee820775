/*
 * Renders one text in the plain, bold and italic styles through Fonts on an offscreen software
 * renderer. It checks that the styles get textures of their own and that the plain run keeps its
 * width afterwards, and it skips when no font is ready.
 */
#include "app/Fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace app {
namespace {

TEST(Fonts, BoldAndItalicRunsAreDrawnInTheFontsStyles) {
    // SDL picks its video driver during SDL_Init, so the variable has to be set first.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The enclosing block ends the life of Fonts, and so of its textures, before the renderer
        // is destroyed.
        Fonts fonts(renderer, {});
        if (fonts.isReady()) {
            const TextImage regular = fonts.render({}, "Hello there", 32);
            const TextImage bold = fonts.render({}, "Hello there", 32, TTF_STYLE_BOLD);
            const TextImage italic = fonts.render({}, "Hello there", 32, TTF_STYLE_ITALIC);
            ASSERT_NE(regular.texture, nullptr);
            ASSERT_NE(bold.texture, nullptr);
            ASSERT_NE(italic.texture, nullptr);
            EXPECT_NE(bold.texture, regular.texture) << "each style renders on its own";
            EXPECT_GT(bold.width, regular.width);
            EXPECT_NE(italic.texture, bold.texture);
            // The plain face is still there after the styled ones.
            EXPECT_EQ(fonts.render({}, "Hello there", 32).width, regular.width);
        } else {
            GTEST_SKIP() << "no font installed";
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace
} // namespace app

// SDL events into the engine: the pointer, the wheel, typed text, the back key and full screen.
#pragma once

#include <SDL.h>

#include <optional>
#include <set>

#include "app/Scenes.h"
#include "app/Viewport.h"

namespace app {

// Feeds one world from SDL events. See App.h for what each input does.
class InputRouter {
public:
    InputRouter(SDL_Window* window, SDL_Renderer* renderer, AppContext& context);

    // Take one event (call for every event before the frame's step).
    void handle(const SDL_Event& e);
    // Switch SDL's text input on while a field is focused, off otherwise (call after the step).
    void syncTextInput();
    // Whether the window was closed.
    bool quitRequested() const { return quit_; }
    // The letterbox the pointer is mapped through (set each frame).
    void setViewport(const Viewport& v) { viewport_ = v; }
    // The window point (as in SDL's mouse events) of a logical screen pixel with its origin upper left.
    engine::Vec2 toWindow(engine::Vec2 logicalPixel) const;

private:
    // Window pixels to the engine's screen pixels (origin lower left).
    engine::Vec2 toScreen(float windowX, float windowY) const;
    void press(engine::Vec2 screen);
    void move(engine::Vec2 screen);
    void release(engine::Vec2 screen);
    void key(const SDL_KeyboardEvent& k, bool down);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    AppContext& context_;
    Viewport viewport_;
    bool quit_ = false;
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
    engine::Vec2 pointer_{};
    std::set<SDL_Scancode> keysDown_;
};

} // namespace app

/*
 * Turns SDL events into pointer, key and text calls on the world's input and UI systems. Mouse and
 * touch positions go through toScreen, which undoes the letterbox described by viewport_, so
 * viewport_ has to match the current output size before events are handled. Mouse and finger share
 * one pointer: whichever presses first owns it until its release or until the window loses focus.
 * Text input is reconciled separately by syncTextInput, which follows the UI's focused field.
 */
#include "app/Input.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

// Content units one wheel notch scrolls.
constexpr float kWheelStep = 40;

} // namespace

InputRouter::InputRouter(SDL_Window* window, SDL_Renderer* renderer, AppContext& context)
    : window_(window), renderer_(renderer), context_(context) {
    // SDL starts with text input on; it stays off until a field is focused.
    SDL_StopTextInput();
}

// Goes from window points to renderer pixels, then to the logical screen with y up, then to UI
// screen units. In a 2080 x 720 window with a 1280 x 720 logical screen, the side bars are 400
// wide, so window (1040, 210) becomes logical (640, 510).
engine::Vec2 InputRouter::toScreen(float windowX, float windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // High-density displays give the renderer more pixels than the window has points.
    const engine::Vec2 out{windowX * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1)),
                           windowY * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1))};
    const engine::Vec2 logical = viewport_.toLogical(out);
    const engine::Vec2 screen = context_.world.system<engine::ui::UiSystem>().screenSize();
    return {logical.x * screen.x / viewport_.logical.x, logical.y * screen.y / viewport_.logical.y};
}

// Takes a logical pixel with y down from the top, so y is flipped before toOutput, which expects y
// up. With the same 2080 x 720 window, (640, 210) becomes logical (640, 510) and lands on window
// (1040, 210).
engine::Vec2 InputRouter::toWindow(engine::Vec2 logicalPixel) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const engine::Vec2 out = viewport_.toOutput({logicalPixel.x, viewport_.logical.y - logicalPixel.y});
    return {out.x * static_cast<float>(ww) / static_cast<float>(std::max(ow, 1)),
            out.y * static_cast<float>(wh) / static_cast<float>(std::max(oh, 1))};
}

// Like move and release, records the position in pointer_, which wheel events and the release on
// focus loss use later.
void InputRouter::press(engine::Vec2 screen) {
    pointer_ = screen;
    context_.world.system<engine::InputSystem>().press(screen);
}

void InputRouter::move(engine::Vec2 screen) {
    pointer_ = screen;
    context_.world.system<engine::InputSystem>().moveTo(screen);
}

void InputRouter::release(engine::Vec2 screen) {
    pointer_ = screen;
    context_.world.system<engine::InputSystem>().release(screen);
}

void InputRouter::key(const SDL_KeyboardEvent& k, bool down) {
    if (down)
        keysDown_.insert(k.keysym.scancode);
    else
        keysDown_.erase(k.keysym.scancode);
    // Held means at least one key is down: pressing A and B, then releasing A, still reports true.
    // Auto-repeat inserts a scancode already in the set, so one key-up is enough to remove it.
    context_.world.system<engine::InputSystem>().setKeyHeld(!keysDown_.empty());
    if (!down) return;
    auto& ui = context_.world.system<engine::ui::UiSystem>();
    switch (k.keysym.sym) {
    case SDLK_BACKSPACE:
        ui.backspace();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        ui.submit();
        break;
    case SDLK_ESCAPE:
        // Without this, holding Escape would end the edit on the first event and go back on the
        // next repeat.
        if (k.repeat) break;
        if (ui.focusedField()) {
            ui.setFocusedField(nullptr);
        } else if (context_.onBackKey) {
            // Copied: the handler may load another scene, whose builder replaces it.
            auto handler = context_.onBackKey;
            handler();
        }
        break;
    case SDLK_F11:
        if (k.repeat) break;
        SDL_SetWindowFullscreen(window_, (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)
                                             ? 0
                                             : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
    default:
        break;
    }
}

void InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also synthesizes mouse events from touches; those are dropped here because the
        // finger cases handle the touch itself.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
        mouseDown_ = true;
        press(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        // Only a press accepted above is released, so a button-up arriving after the focus loss
        // already released the pointer does nothing.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        release(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // Motion passes with no button down too, which keeps pointer_ under the cursor for the
        // wheel.
        if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
        move(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEWHEEL: {
        const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // Wheel up shows what lies above: the content moves down.
        context_.world.system<engine::ui::UiSystem>().scroll(
            pointer_, {-e.wheel.preciseX * sign * kWheelStep, -e.wheel.preciseY * sign * kWheelStep});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so 0.5 across a 2080-wide window
        // is 1040.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const engine::Vec2 at =
            toScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        // A second finger fails both this test and the id check below, so it neither presses nor
        // moves the pointer.
        if (e.type == SDL_FINGERDOWN && !finger_ && !mouseDown_) {
            finger_ = e.tfinger.fingerId;
            press(at);
        } else if (finger_ && *finger_ == e.tfinger.fingerId) {
            if (e.type == SDL_FINGERMOTION) {
                move(at);
            } else if (e.type == SDL_FINGERUP) {
                finger_.reset();
                release(at);
            }
        }
        break;
    }
    case SDL_TEXTINPUT:
        context_.world.system<engine::ui::UiSystem>().insertText(e.text.text);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(e.key, e.type == SDL_KEYDOWN);
        break;
    case SDL_WINDOWEVENT:
        // A window losing the focus mid-press would leave the pointer held for ever.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (mouseDown_ || finger_)) {
            mouseDown_ = false;
            finger_.reset();
            release(pointer_);
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !keysDown_.empty()) {
            keysDown_.clear();
            context_.world.system<engine::InputSystem>().setKeyHeld(false);
        }
        break;
    default:
        break;
    }
}

// Starts or stops SDL text input only when its state differs from the field focus, so repeated
// calls are cheap.
void InputRouter::syncTextInput() {
    engine::ui::InputField* field = context_.world.system<engine::ui::UiSystem>().focusedField();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (SDL_IsTextInputActive()) return;
    // Tell input methods where the field is, so their candidate window sits beside it.
    const engine::Rect r = engine::ui::RectTransform::of(*field->gameObject()).worldRect();
    const engine::Vec2 screen = context_.world.system<engine::ui::UiSystem>().screenSize();
    // UI y runs up, so the field's top edge is r.y + r.height; toOutput turns it into the y-down
    // corner SDL wants.
    const engine::Vec2 topLeft = viewport_.toOutput(
        {r.x * viewport_.logical.x / screen.x, (r.y + r.height) * viewport_.logical.y / screen.y});
    SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                  static_cast<int>(r.width * viewport_.scale), static_cast<int>(r.height * viewport_.scale)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

} // namespace app

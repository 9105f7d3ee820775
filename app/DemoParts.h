// Pieces shared by the demo scene's world and UI halves.
#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class World;
} // namespace engine

namespace app::demo {

// Pictures drawn in code.
struct Pictures {
    engine::SpriteRef sky;   // a vertical gradient, white at the top (tinted by the sky colour)
    engine::SpriteRef disc;  // a white disc with a soft edge
    engine::SpriteRef star;  // a white five-pointed star
    engine::SpriteRef panel; // a rounded white panel with a 12-pixel border for sliced drawing
    engine::SpriteRef fish;  // an orange fish facing right
    engine::SpriteRef block; // a plain white square of one world unit
};

// Make the demo's pictures.
Pictures makePictures();
// A short tone, held in memory.
engine::AudioClipPtr makeBeep(float hertz, float seconds);

// Runs the demo's motion and answers its widgets.
class Director : public engine::Cloneable<Director> {
public:
    engine::Ref<engine::GameObject> ball, sun, sparkles, slidingStar;
    engine::Ref<engine::SpriteRenderer> ballSprite, sky;
    engine::AudioClipPtr beep;

    // Tint the ball with the next colour and beep.
    void nextBallColour();
    // Start or stop the sun's sparkles.
    void setSparkles(bool on);
    // Volume of the beeps, 0..1.
    void setVolume(float volume);
    // Sky colour by index: day, evening, night.
    void setSky(int index);
    // The ball was tapped.
    void ballTapped();

    void start() override;
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine bounce();
    engine::Routine spin();
    engine::Routine slide();
    void playBeep();
    int colour_ = 0;
};

// Calls `onTap` when its object's collider is pressed.
class TapHandler : public engine::Cloneable<TapHandler> {
public:
    std::function<void()> onTap;
    void onPointerDown(const engine::PointerEvent&) override {
        if (onTap) onTap();
    }
};

// Build the demo's screen-space UI, wired to the director.
void buildUi(engine::World& world, Director& director, const Pictures& pictures);

} // namespace app::demo

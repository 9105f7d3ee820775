/*
 * Builds the demo world object by object and then keeps it moving. The scene builder makes the
 * pictures, places the objects and hands references to them to one director component; the UI then
 * attaches its widgets to that same director. Three endless routines move the ball, the sun and
 * the sliding star, while taps and widgets call into the director between their steps. Each
 * routine checks its object before a new move and ends once the object is gone.
 */
#include "app/DemoScene.h"

#include <cmath>

#include "app/DemoParts.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"

namespace app {

namespace demo {

namespace {

// The ball hops between these x positions on the ground.
constexpr float kBallLeft = -3.2f;
constexpr float kBallRight = 2.2f;
constexpr float kBallGroundY = -2.9f;
constexpr float kBallHopHeight = 2.2f;
constexpr float kBallHopSeconds = 1.1f;
// Waited after each landing, so a trip to the right and back takes 2 x (1.1 + 0.35) = 2.9 seconds.
constexpr float kBallRestSeconds = 0.35f;
constexpr float kBallPunch = 0.35f;
constexpr float kBallPunchSeconds = 0.4f;
// The sun turns once in this many seconds.
constexpr float kSunTurnSeconds = 9;
// The star behind the window slides between these x positions.
constexpr float kSlideLeft = -7.6f;
// Both ends hide the star completely. The window spans x -6.9 to -4.3 and the star is 1.3 wide, so
// its right edge is at -6.95 on the left end and its left edge at -4.25 on the right end.
constexpr float kSlideRight = -3.6f;
constexpr float kSlideSeconds = 2.4f;
constexpr float kBeepHertz = 660;
constexpr float kBeepSeconds = 0.18f;

// Entry 0 is the colour the ball is built with, in step with `colour_` starting at 0. The director
// wraps at a fixed 4, so a change in length has to be made there too.
constexpr engine::Color kBallColours[] = {
    engine::Color::rgba8(235, 64, 52), engine::Color::rgba8(66, 135, 245), engine::Color::rgba8(80, 200, 120),
    engine::Color::rgba8(250, 200, 40)};
// Same order as the options of the sky drop-down; entry 0 is also the sky the scene starts with.
constexpr engine::Color kSkies[] = {engine::Color::rgba8(120, 190, 250), engine::Color::rgba8(250, 150, 110),
                                    engine::Color::rgba8(40, 50, 110)};

// The orders in this scene run from the back forwards: -100 for the sky, -50 for the ground, 10
// for the ball.
engine::SpriteRenderer* sprite(engine::GameObject* o, const engine::SpriteRef& s, engine::Color c,
                               int order) {
    auto* r = o->addComponent<engine::SpriteRenderer>();
    r->setSprite(s);
    r->setColor(c);
    r->setSortingOrder(order);
    return r;
}

engine::GameObject* place(engine::World& world, std::string name, engine::Vec3 at,
                          engine::Vec3 scale = {1, 1, 1}) {
    engine::GameObject* o = world.createObject(std::move(name));
    o->transform().setPosition(at);
    o->transform().setLocalScale(scale);
    return o;
}

// Three half circles around (2.4, -2.4), each 0.3 smaller in radius than the one before. The line
// width of 0.28 leaves a gap of 0.02 between bands.
void rainbow(engine::World& world) {
    constexpr engine::Color kBands[] = {engine::Color::rgba8(240, 80, 80, 200),
                                        engine::Color::rgba8(250, 200, 60, 200),
                                        engine::Color::rgba8(90, 200, 120, 200)};
    for (int band = 0; band < 3; ++band) {
        engine::GameObject* o = place(world, "Rainbow " + std::to_string(band), {0, 0, 1});
        auto* line = o->addComponent<engine::LineRenderer>();
        const float radius = 3.4f - 0.3f * static_cast<float>(band);
        // 33 points make 32 segments; the `<=` carries the arc to the full half turn, at its left
        // foot.
        for (int i = 0; i <= 32; ++i) {
            const float a = engine::kPi * static_cast<float>(i) / 32;
            line->addPosition({2.4f + radius * std::cos(a), -2.4f + radius * std::sin(a), 1});
        }
        line->setWidth(0.28f);
        line->setColor(kBands[band]);
        line->setSortingOrder(-20);
    }
}

} // namespace

void Director::start() {
    startRoutine(bounce());
    startRoutine(spin());
    startRoutine(slide());
}

// Passes on every `Ref` member of the class. A new one has to be added here as well, or it is left
// as it was.
void Director::remapReferences(const engine::Remap& r) {
    r(ball);
    r(sun);
    r(sparkles);
    r(slidingStar);
    r(ballSprite);
    r(sky);
}

// The ball is built at the left end, so the first hop goes right.
engine::Routine Director::bounce() {
    while (true) {
        for (float x : {kBallRight, kBallLeft}) {
            // Checked before each hop, since the ball can disappear while the routine is suspended
            // in the waits below.
            if (!ball) co_return;
            co_await engine::tween::jump(ball, {x, kBallGroundY, 0}, kBallHopHeight, 1, kBallHopSeconds);
            co_await engine::wait(kBallRestSeconds);
        }
    }
}

// Linear easing keeps the speed even across the seam between two turns; a curve that slows at its
// ends would make the sun halt every 9 seconds.
engine::Routine Director::spin() {
    while (sun)
        co_await engine::tween::rotateBy(sun, {0, 0, -360}, kSunTurnSeconds).ease(engine::Ease::Linear);
}

engine::Routine Director::slide() {
    while (true) {
        for (float x : {kSlideRight, kSlideLeft}) {
            if (!slidingStar) co_return;
            co_await engine::tween::moveX(slidingStar, x, kSlideSeconds).ease(engine::Ease::InOutSine);
        }
    }
}

// The source is looked up on each call, so it may be added after the director, as the scene does.
// Without one there is simply no sound.
void Director::playBeep() {
    if (auto* source = gameObject()->getComponent<engine::AudioSource>()) source->playOneShot(beep);
}

// The index moves on and the beep plays even when the sprite is gone. After 3 comes (3 + 1) % 4 =
// 0, the first colour again.
void Director::nextBallColour() {
    colour_ = (colour_ + 1) % 4;
    if (ballSprite) engine::tween::color(ballSprite.get(), kBallColours[colour_], 0.3f);
    playBeep();
}

void Director::setSparkles(bool on) {
    auto* fx = sparkles ? sparkles->getComponent<engine::ParticleEffect>() : nullptr;
    if (!fx) return;
    if (on)
        fx->play();
    else
        fx->stop();
}

void Director::setVolume(float volume) {
    if (auto* source = gameObject()->getComponent<engine::AudioSource>()) source->setVolume(volume);
}

// An index outside 0 to 2 is ignored, which keeps the read of `kSkies` within its three entries.
void Director::setSky(int index) {
    if (sky && index >= 0 && index < 3) engine::tween::color(sky.get(), kSkies[index], 0.6f);
}

void Director::ballTapped() {
    if (ball) engine::tween::punchScale(ball, {kBallPunch, kBallPunch, 0}, kBallPunchSeconds);
    nextBallColour();
}

} // namespace demo

// The director is created before the objects it moves, so each can be handed over as it is made.
// The UI comes last because its widgets need the director.
void buildDemoScene(AppContext& context) {
    using namespace demo;
    engine::World& world = context.world;
    world.setTargetFrameRate(60);
    const Pictures pics = makePictures();

    engine::GameObject* cam = place(world, "Main Camera", {0, 0, -10});
    // Shows 10 units from bottom to top, exactly the height of the sky picture.
    cam->addComponent<engine::Camera>()->setHalfHeight(5);

    engine::GameObject* directorObj = world.createObject("Director");
    auto* director = directorObj->addComponent<Director>();
    // The volume slider is set to the same 0.7 when the UI is built; change both together.
    directorObj->addComponent<engine::AudioSource>()->setVolume(0.7f);
    director->beep = makeBeep(kBeepHertz, kBeepSeconds);

    // Sky and ground.
    engine::GameObject* sky = place(world, "Sky", {0, 0, 5}, {18.5f / 0.625f, 1.0f, 1});
    director->sky = sprite(sky, pics.sky, kSkies[0], -100);
    engine::GameObject* ground = place(world, "Ground", {0, -4.3f, 4});
    auto* groundSprite = sprite(ground, pics.panel, engine::Color::rgba8(110, 190, 90), -50);
    groundSprite->setDrawMode(engine::SpriteDrawMode::Sliced);
    // Half of 1.6 above y -4.3 puts the top of the ground at -3.5, just below the resting ball,
    // whose lowest point is -2.9 - 0.5 = -3.4.
    groundSprite->setSize({17, 1.6f});
    rainbow(world);

    // The turning sun with its sparkles.
    engine::GameObject* sun = place(world, "Sun", {-6.7f, 3.5f, 2}, {1.6f, 1.6f, 1});
    sprite(sun, pics.star, engine::Color::rgba8(255, 210, 60), -10);
    director->sun = sun;
    engine::GameObject* sparkles = place(world, "Sparkles", {-6.7f, 3.5f, 1});
    auto* fx = sparkles->addComponent<engine::ParticleEffect>();
    fx->setLooping(true);
    fx->setPlayOnEnable(false);
    fx->setSortingOrder(5);
    fx->stop(); // it played when added; the toggle starts it
    director->sparkles = sparkles;

    // The ball: tap it.
    engine::GameObject* ball = place(world, "Ball", {kBallLeft, kBallGroundY, 0});
    director->ballSprite = sprite(ball, pics.disc, kBallColours[0], 10);
    director->ball = ball;
    // The disc is 128 pixels at 128 per unit, one unit wide, so this radius reaches to its edge.
    ball->addComponent<engine::CircleCollider>(0.5f);
    ball->addComponent<TapHandler>()->onTap = [d = engine::Ref<Director>(director)] {
        if (d) d->ballTapped();
    };
    auto* trail = ball->addComponent<engine::TrailRenderer>();
    trail->setLifetime(0.5f);
    trail->setStartWidth(0.5f);
    trail->setEndWidth(0.05f);
    trail->setColor(engine::Color{1, 1, 1, 0.5f});
    // One less than the ball's 10, to keep the trail behind it.
    trail->setSortingOrder(9);

    // A fish and its mirror image.
    sprite(place(world, "Fish", {5.6f, 0.6f, 0}), pics.fish, engine::Color::white(), 0);
    sprite(place(world, "Fish Mirrored", {3.6f, 0.6f, 0}, {-1, 1, 1}), pics.fish, engine::Color::white(), 0);

    // A window (sprite mask) with a star sliding behind it.
    engine::GameObject* window = place(world, "Window", {-5.6f, 0.6f, 0}, {2.6f, 1.8f, 1});
    // The block measures one unit, so the object's scale is also the size of the opening. The
    // frame, 2.9 by 2.1, stands out 0.15 on each side.
    window->addComponent<engine::SpriteMask>()->setSprite(pics.block);
    engine::GameObject* frame = place(world, "Window Frame", {-5.6f, 0.6f, 0.5f});
    auto* frameSprite = sprite(frame, pics.panel, engine::Color{1, 1, 1, 0.35f}, -5);
    frameSprite->setDrawMode(engine::SpriteDrawMode::Sliced);
    frameSprite->setSize({2.9f, 2.1f});
    engine::GameObject* star = place(world, "Sliding Star", {kSlideLeft, 0.6f, 0}, {1.3f, 1.3f, 1});
    sprite(star, pics.star, engine::Color::rgba8(255, 120, 190), 1)
        ->setMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
    director->slidingStar = star;

    // Texts in the world.
    auto* title = place(world, "Title", {0, 2.7f, 0})->addComponent<engine::TextRenderer>();
    title->setText("Kibo");
    title->setFontSize(16);
    title->setBoxSize({6, 2});
    title->setColor(engine::Color::rgba8(255, 255, 255));
    auto* hello = place(world, "Hello", {0, 1.5f, 0})->addComponent<engine::TextRenderer>();
    hello->setText("<color=#D84315>Xin chào!</color> Tiếng Việt có dấu");
    hello->setFontSize(4.5f);
    hello->setBoxSize({9, 1});
    hello->setColor(engine::Color::rgba8(30, 40, 60));

    // The skeleton stand-in: a labelled placeholder while its animation plays.
    auto* skeleton =
        place(world, "Teacher Figure", {4.3f, -2.6f, 0})->addComponent<engine::SkeletonAnimation>();
    skeleton->setAnimations({{"wave", 1.2f}, {"jump", 0.8f}});
    skeleton->setPlaceholderSize({1.7f, 2.4f});
    skeleton->setColor(engine::Color::rgba8(150, 200, 255));
    skeleton->setAnimation("wave", true);

    buildUi(world, *director, pics);
    context.onBackKey = context.quit;
}

} // namespace app

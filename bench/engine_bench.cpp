// What frames cost: a busy scene, a UI-heavy game-scene frame, tweens that finish and restart, copying and
// destroying a template, scaling at constant density and in a fixed field, mass destruction and a deep chain.
#include <cmath>
#include <functional>

#include <benchmark/benchmark.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

std::string numbered(const char* prefix, int i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
}

// The update does almost nothing, so a step shows what calling it costs. The component also hosts
// the routines started below.
struct Spinner : Cloneable<Spinner> {
    float angle = 0;
    void update() override { angle += 1; }
};

// Runs until its owner or world ends it. The counter is held by reference, so it has to outlive
// every resume; it goes up once per pass, the first pass included.
Routine loop(int& counter) {
    for (;;) {
        ++counter;
        co_await wait(0.05);
    }
}

// Stands ten units back from z = 0, the plane on which the scenes below place their objects.
Camera* addCamera(World& world) {
    GameObject* cam = world.createObject("Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    return cam->addComponent<Camera>();
}

// 500 objects, 200 colliders (20 with bodies), 100 tweens and 100 routines running at once.
void BM_BusyFrame(benchmark::State& state) {
    testing::TestWorld world;
    world.createObject("Camera")->addComponent<Camera>();
    world.system<PhysicsSystem>();
    world.system<InputSystem>();
    // A fixed seed gives the same layout on each run, so timings can be compared.
    Rng rng(1);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 500; ++i) {
        // Every fifth object is a root and the others hang from the one before, which makes 100
        // chains of five: o5 is a root, o6 its child, o9 the end of that chain. The positions are
        // local, so offsets add up along a chain.
        GameObject* parent = i % 5 == 0 || objects.empty() ? nullptr : objects[static_cast<size_t>(i - 1)];
        GameObject* o = world.createObject(numbered("o", i), parent);
        o->transform().setLocalPosition({rng.rangeFloat(-8, 8), rng.rangeFloat(-5, 5), 0});
        o->addComponent<Spinner>();
        if (i % 2 == 0) o->addComponent<SpriteRenderer>();
        objects.push_back(o);
    }
    for (int i = 0; i < 200; ++i) {
        // Colliders go on the even objects from o0 to o398. The bodies land on o0, o20, o40 and so
        // on, which are all chain roots, so a moving body carries its whole chain.
        GameObject* o = objects[static_cast<size_t>(i * 2)];
        addBoxCollider(*o, Vec2{0.5f, 0.5f});
        if (i % 10 == 0) o->addComponent<Body>();
    }
    int counter = 0;
    for (int i = 0; i < 100; ++i) {
        // Routines sit on the second object of each chain and the tweens below on the third, so no
        // object has both.
        GameObject* o = objects[static_cast<size_t>(i * 5 + 1)];
        o->getComponent<Spinner>()->startRoutine(loop(counter));
    }
    for (int i = 0; i < 100; ++i) {
        GameObject* o = objects[static_cast<size_t>(i * 5 + 2)];
        // Moving the third object of a chain moves the two beneath it as well. The long duration
        // is there so that the timed frames see tweens in flight; BM_TweenRestart covers the ones
        // that finish.
        tween::move(o, {rng.rangeFloat(-8, 8), rng.rangeFloat(-5, 5), 0}, 1000.0f);
    }
    // Two frames run before timing starts, so first-frame work is not charged to the measured
    // steps.
    world.frames(2);
    for (auto _ : state)
        world.step();
    // A plain total that also counts passes made during the warm-up frames. It grows with the
    // number of iterations and is not a per-frame figure.
    state.counters["routineResumes"] = counter;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// A lesson's game scene: a full-screen canvas of panels, buttons and texts (a grid of 24 cards, a top bar,
// a teacher panel), a second canvas above it, a world-space label canvas, 30 world objects with colliders,
// a pointer hovering over the cards and a camera lookup each frame.
void BM_GameSceneFrame(benchmark::State& state) {
    testing::TestWorld world;
    world.openScene("GameScenes");
    addCamera(world);
    world.system<PhysicsSystem>();
    world.system<ui::UiSystem>();
    GameObject* canvas = ui::createCanvas(world, "Canvas");
    GameObject* bar = ui::createUiChild(*canvas, "TopBar");
    ui::RectTransform::of(*bar).setSizeDelta({1280, 100});
    // 310 plus half the bar's height of 100 is 360, half of a 720-high screen, so the bar touches
    // the top edge.
    ui::RectTransform::of(*bar).setAnchoredPosition({0, 310});
    bar->addComponent<ui::Image>();
    // The layout group arranges the buttons, which is why they get a size below but no position.
    bar->addComponent<ui::HorizontalLayoutGroup>();
    for (int i = 0; i < 4; ++i) {
        GameObject* b = ui::createUiChild(*bar, numbered("Btn", i));
        ui::RectTransform::of(*b).setSizeDelta({90, 90});
        b->addComponent<ui::Image>();
        b->addComponent<ui::Button>();
    }
    GameObject* board = ui::createUiChild(*canvas, "Board");
    ui::RectTransform::of(*board).setSizeDelta({900, 500});
    // The cards get neither size nor position of their own: placing all 24 is left to the grid.
    board->addComponent<ui::GridLayoutGroup>();
    for (int i = 0; i < 24; ++i) {
        GameObject* card = ui::createUiChild(*board, numbered("Card", i));
        card->addComponent<ui::Image>();
        card->addComponent<ui::Button>();
        GameObject* label = ui::createUiChild(*card, "Label");
        label->addComponent<ui::Text>()->setText(numbered("card ", i));
    }
    GameObject* panel = ui::createUiChild(*canvas, "TeacherPanel");
    ui::RectTransform::of(*panel).setSizeDelta({320, 240});
    // The same sum as for the bar: -480 - 160 = -640 and -240 - 120 = -360, the lower left corner
    // of a 1280 x 720 screen.
    ui::RectTransform::of(*panel).setAnchoredPosition({-480, -240});
    panel->addComponent<ui::RawImage>();
    ui::createUiChild(*panel, "Progress")->addComponent<ui::Image>();
    GameObject* overlay = ui::createCanvas(world, "Overlay", 10);
    GameObject* back = ui::createUiChild(*overlay, "Back");
    ui::RectTransform::of(*back).setSizeDelta({80, 80});
    ui::RectTransform::of(*back).setAnchoredPosition({-580, 300});
    back->addComponent<ui::Image>();
    back->addComponent<ui::Button>();
    GameObject* labels = ui::createCanvas(world, "Labels");
    labels->getComponent<ui::Canvas>()->setRenderMode(ui::RenderMode::WorldSpace);
    for (int i = 0; i < 6; ++i)
        ui::createUiChild(*labels, numbered("Tag", i))->addComponent<ui::Text>()->setText("tag");
    for (int i = 0; i < 30; ++i) {
        GameObject* o = world.createObject(numbered("Piece", i));
        // Six columns and five rows, one unit apart. The integer division has to come before the
        // cast to pick the row: Piece13 is in column 1 and row 2, so it stands at (-2, 0).
        o->transform().setLocalPosition({static_cast<float>(i % 6) - 3, static_cast<float>(i / 6) - 2, 0});
        o->addComponent<SpriteRenderer>();
        addBoxCollider(*o, Vec2{0.8f, 0.8f});
    }
    world.frames(2);
    auto& input = world.system<InputSystem>();
    int frame = 0;
    for (auto _ : state) {
        // The pointer goes from x = 400 to 790 in steps of 10 and jumps back every 40 frames.
        // Because it moves on each frame, a hover result from the frame before cannot simply
        // stand.
        input.moveTo({400.0f + static_cast<float>(frame % 40) * 10, 300});
        world.step();
        // Keeps the compiler from dropping a lookup whose result nobody uses.
        benchmark::DoNotOptimize(Camera::main(world));
        ++frame;
    }
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

// 100 tweens of a quarter second, each started again when it finishes.
void BM_TweenRestart(benchmark::State& state) {
    testing::TestWorld world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 100; ++i)
        objects.push_back(world.createObject(numbered("t", i)));
    // A std::function, so that the lambda can name itself. The completion callbacks hold a
    // reference to it and it holds one to the list of objects, so both must live for as long as
    // the world is stepped.
    std::function<void(size_t)> run = [&](size_t i) {
        // The side is chosen from where the object stands: from 0 it goes to 1, then to -1, then
        // to 1 again. Only the first trip is one unit long; later ones are two.
        float x = objects[i]->transform().localPosition().x > 0 ? -1.0f : 1.0f;
        // Durations run from 0.25 to 0.34 seconds in ten groups (object 13 takes 0.28), which
        // spreads the restarts over several frames instead of bunching them all in one.
        tween::move(objects[i], {x, 0, 0}, 0.25f + 0.01f * static_cast<float>(i % 10)).onComplete([&run, i] {
            run(i);
        });
    };
    for (size_t i = 0; i < objects.size(); ++i)
        run(i);
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_TweenRestart)->Unit(benchmark::kMicrosecond);

// Builds a root with 49 descendants in seven chains of seven: c0, c7, c14 and so on hang from the
// root, the others from the child before. All 49 have a sprite and 17 of them, every third, a box.
// The caller owns the template and can copy it repeatedly.
std::unique_ptr<GameObject> cardTemplate() {
    auto tpl = GameObject::makeTemplate("Card");
    GameObject* cur = tpl.get();
    for (int i = 0; i < 49; ++i) {
        GameObject* c = (i % 7 == 0 ? tpl.get() : cur)->createChild(numbered("c", i));
        c->addComponent<SpriteRenderer>();
        if (i % 3 == 0) addBoxCollider(*c);
        cur = c;
    }
    return tpl;
}

// Copying a 50-object template with components and references.
void BM_Instantiate50(benchmark::State& state) {
    testing::TestWorld world;
    auto tpl = cardTemplate();
    GameObject* parent = world.createObject("parent");
    for (auto _ : state) {
        GameObject* copy = world.instantiate(*tpl, parent);
        benchmark::DoNotOptimize(copy);
        // Only the copying is timed. The copy is destroyed and a frame stepped with the clock
        // stopped, so that copies do not pile up from one iteration to the next.
        state.PauseTiming();
        world.destroy(copy);
        world.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

// A frame that copies the 50-object template and destroys the previous copy, among 200 other objects.
void BM_CreateDestroyFrame(benchmark::State& state) {
    testing::TestWorld world;
    world.system<PhysicsSystem>();
    auto tpl = cardTemplate();
    for (int i = 0; i < 200; ++i)
        world.createObject(numbered("o", i))->addComponent<Spinner>();
    GameObject* parent = world.createObject("parent");
    // Made before timing so that the first pass, like the later ones, has a previous copy to
    // destroy.
    GameObject* copy = world.instantiate(*tpl, parent);
    for (auto _ : state) {
        world.destroy(copy);
        copy = world.instantiate(*tpl, parent);
        world.step();
    }
}
BENCHMARK(BM_CreateDestroyFrame)->Unit(benchmark::kMicrosecond);

// N objects with a box each, a tenth with bodies, a third moving by tween. Constant density: the field
// grows with N; fixed field: 16 x 10 units whatever N.
void scaledScene(testing::TestWorld& world, int n, bool fixedField) {
    world.system<PhysicsSystem>();
    world.system<InputSystem>();
    addCamera(world);
    // The field's area grows in step with n, which keeps 100 objects to every 160 square units: n
    // = 400 gives side 2 and a field of 32 x 20. At n = 100 the side is 1, so both variants time
    // the same scene there.
    const float side = fixedField ? 1 : std::sqrt(static_cast<float>(n) / 100.0f);
    const float w = 8 * side, h = 5 * side;
    Rng rng(7);
    for (int i = 0; i < n; ++i) {
        GameObject* o = world.createObject(numbered("o", i));
        o->transform().setLocalPosition({rng.rangeFloat(-w, w), rng.rangeFloat(-h, h), 0});
        o->addComponent<Spinner>();
        addBoxCollider(*o, Vec2{0.4f, 0.4f});
        // The two selections overlap: every thirtieth object has a body and is also moved by a
        // tween.
        if (i % 10 == 0) o->addComponent<Body>();
        if (i % 3 == 0) tween::move(o, {rng.rangeFloat(-w, w), rng.rangeFloat(-h, h), 0}, 1000.0f);
    }
    world.frames(2);
}

void scaleFrame(benchmark::State& state, bool fixedField) {
    testing::TestWorld world;
    const int n = static_cast<int>(state.range(0));
    scaledScene(world, n, fixedField);
    for (auto _ : state)
        world.step();
    // Objects stepped per second, inverted into seconds per object per frame: 1000 frames of 500
    // objects in 0.1 s come out as 200 ns. If this stays level as n grows, the cost of a frame is
    // linear in n.
    state.counters["perObject"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each object keeps about as many neighbours at any n, so a rise in perObject points to a cost
// other than crowding.
void BM_ScaleConstantDensity(benchmark::State& state) {
    scaleFrame(state, false);
}
BENCHMARK(BM_ScaleConstantDensity)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Crowding grows with n: about 0.6 objects per square unit at 100 and 31 at 5000, so perObject
// here also takes in the extra overlaps.
void BM_ScaleFixedField(benchmark::State& state) {
    scaleFrame(state, true);
}
BENCHMARK(BM_ScaleFixedField)->Arg(100)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Destroying N objects in one frame: the objects carry colliders, tweens and routines; the frame that frees
// them is counted too.
void BM_MassDestroy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Each pass needs a full world to destroy, and building it is kept off the clock.
        state.PauseTiming();
        auto world = std::make_unique<testing::TestWorld>();
        world->system<PhysicsSystem>();
        GameObject* parent = world->createObject("parent");
        int counter = 0;
        std::vector<GameObject*> objects;
        for (int i = 0; i < n; ++i) {
            // Even objects share one parent and odd ones are roots. The parent itself is not in
            // the list, so its children are destroyed one at a time and not along with it.
            GameObject* o = world->createObject(numbered("o", i), i % 2 == 0 ? parent : nullptr);
            auto* s = o->addComponent<Spinner>();
            if (i % 4 == 0) addBoxCollider(*o);
            if (i % 5 == 0) s->startRoutine(loop(counter));
            // The remainders keep routines and tweens on different objects. With n = 5000 there
            // are 1250 colliders, 1000 routines and 1000 tweens, and at 100 seconds the tweens are
            // still running when their objects go.
            if (i % 5 == 1) tween::move(o, {1, 1, 0}, 100.0f);
            objects.push_back(o);
        }
        // One untimed frame sets the routines and tweens going before the destruction.
        world->frames(1);
        state.ResumeTiming();
        for (GameObject* o : objects)
            world->destroy(o);
        world->step();
        state.PauseTiming();
        // Tearing down the world is not timed. It also has to happen here, before the counter its
        // routines refer to goes out of scope.
        world.reset();
        // The clock must be running when the loop comes round, since the next pass begins by
        // pausing it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MassDestroy)->Arg(5000)->Unit(benchmark::kMillisecond);

// A chain of D nested colliders, the leaf with a body, and a pointer hovering over it.
void BM_DeepChain(benchmark::State& state) {
    testing::TestWorld world;
    world.system<PhysicsSystem>();
    addCamera(world);
    const int depth = static_cast<int>(state.range(0));
    GameObject* cur = nullptr;
    for (int i = 0; i < depth; ++i) {
        cur = world.createObject(numbered("d", i), cur);
        // The steps are tiny so that the chain stays in one place: with 500 links the first box is
        // at x = 0.001 and the last at 0.5, near enough for all of them to overlap.
        cur->transform().setLocalPosition({0.001f, 0, 0});
        addBoxCollider(*cur, Vec2{0.5f, 0.5f});
    }
    // After the loop this is the leaf, so the depth must be at least 1. No collider above it has a
    // body on its own object.
    cur->addComponent<Body>();
    world.system<InputSystem>().moveTo({640, 360});
    world.frames(2);
    for (auto _ : state)
        world.step();
}
BENCHMARK(BM_DeepChain)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

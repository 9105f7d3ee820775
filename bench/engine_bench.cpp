// Frame cost of a busy scene and the cost of copying a template.
#include <benchmark/benchmark.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

std::string numbered(const char* prefix, int i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
}

struct Spinner : Cloneable<Spinner> {
    float angle = 0;
    void update() override { angle += 1; }
};

struct Looper : Cloneable<Looper> {};

Routine loop(int& counter) {
    for (;;) {
        ++counter;
        co_await wait(0.05);
    }
}

// 500 objects, 200 colliders (20 with bodies), 100 tweens and 100 routines running at once.
void BM_BusyFrame(benchmark::State& state) {
    testing::TestWorld world;
    world.createObject("Camera")->addComponent<Camera>();
    world.system<PhysicsSystem>();
    world.system<InputSystem>();
    Rng rng(1);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 500; ++i) {
        GameObject* parent = i % 5 == 0 || objects.empty() ? nullptr : objects[static_cast<size_t>(i - 1)];
        GameObject* o = world.createObject(numbered("o", i), parent);
        o->transform().setLocalPosition({rng.rangeFloat(-8, 8), rng.rangeFloat(-5, 5), 0});
        o->addComponent<Spinner>();
        if (i % 2 == 0) o->addComponent<SpriteRenderer>();
        objects.push_back(o);
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* o = objects[static_cast<size_t>(i * 2)];
        addBoxCollider(*o, Vec2{0.5f, 0.5f});
        if (i % 10 == 0) o->addComponent<Body>();
    }
    int counter = 0;
    for (int i = 0; i < 100; ++i) {
        GameObject* o = objects[static_cast<size_t>(i * 5 + 1)];
        o->getComponent<Spinner>()->startRoutine(loop(counter));
    }
    auto restartTweens = [&] {
        for (int i = 0; i < 100; ++i) {
            GameObject* o = objects[static_cast<size_t>(i * 5 + 2)];
            tween::move(o, {rng.rangeFloat(-8, 8), rng.rangeFloat(-5, 5), 0}, 1000.0f);
        }
    };
    restartTweens();
    world.frames(2);
    for (auto _ : state)
        world.step();
    state.counters["routineResumes"] = counter;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// Copying a 50-object template with components and references.
void BM_Instantiate50(benchmark::State& state) {
    testing::TestWorld world;
    auto tpl = GameObject::makeTemplate("Card");
    GameObject* cur = tpl.get();
    for (int i = 0; i < 49; ++i) {
        GameObject* c = (i % 7 == 0 ? tpl.get() : cur)->createChild(numbered("c", i));
        c->addComponent<SpriteRenderer>();
        if (i % 3 == 0) addBoxCollider(*c);
        cur = c;
    }
    GameObject* parent = world.createObject("parent");
    for (auto _ : state) {
        GameObject* copy = world.instantiate(*tpl, parent);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        world.destroy(copy);
        world.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

} // namespace

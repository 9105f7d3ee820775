// Test set-up shared by the content tests: a world with fake preferences, platform, bundle source and
// cache, a game registry, the overlay and the toast.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/BundleCache.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/TestWorld.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/content/GameRegistry.h"
#include "framework/core/CustomToast.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefKeys.h"

namespace kibo::testing {

// An object to run routines on.
struct Host : engine::Cloneable<Host> {};

struct ContentWorld : ::testing::Test {
    static constexpr const char* kServer = "https://content.test";

    engine::testing::TestWorld world;
    engine::MemoryPreferences store;
    engine::testing::FakePlatform fake{world};
    engine::Platform platform = fake.platform();
    engine::testing::TempDirectory cacheDir;
    std::shared_ptr<engine::testing::FakeBundleSource> source =
        std::make_shared<engine::testing::FakeBundleSource>();
    GameRegistry registry;
    ContentSettings settings{kServer};
    LoadingScript* overlay = nullptr;
    CustomToast* toasts = nullptr;

    ContentWorld() {
        world.provide<engine::Preferences>(&store);
        world.provide<engine::Platform>(&platform);
        world.provide<GameRegistry>(&registry);
        world.provide<ContentSettings>(&settings);
        auto& cache = world.system<engine::BundleCache>();
        engine::BundleCacheOptions options;
        options.root = cacheDir.path();
        cache.setOptions(options);
        cache.setSource(source);
        overlay = LoadingScript::create(world);
        toasts = CustomToast::create(world);
    }

    // The address of a bundle.
    static std::string url(const std::string& bundle) { return AssetBundleManager::KIBO_BASE_URL() + bundle; }
    // Serve a bundle at its address.
    void serve(engine::testing::FakeBundle bundle) {
        std::string at = url(bundle.name);
        source->add(at, std::move(bundle));
    }
    // A new object with a Host to run routines on.
    Host* host(std::string name = "host") {
        return world.createObject(std::move(name))->addComponent<Host>();
    }
    // Toasts on screen.
    int toastsShown() const { return toasts->gameObject()->childCount(); }
    // Whether the overlay is down with every start matched by an end.
    bool overlayBalanced() const {
        return !overlay->isShown() && overlay->loadCallCount == overlay->loadDoneCallCount;
    }
};

} // namespace kibo::testing

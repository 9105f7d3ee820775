/*
 * Drives AssetBundleManager in a test world with scripted server replies and checks what a caller
 * can notice: the number of callbacks, the overlay's state, the downloaded list, the fetch count
 * and the bundles still loaded. The fixture registers a builder and a level reader for A1 and
 * serves the bundle g-a1. Its loadGame starts a game load on a host and runs the world until the
 * callback or a time limit; tests that need levels, two loads at once or a vanishing host start
 * their routines themselves.
 */
#include "framework/content/AssetBundleManager.h"

#include "framework/content/ContentTestSupport.h"
#include "framework/core/LanguageScript.h"

using namespace kibo;
using engine::testing::FakeBundle;
using engine::testing::FakeBundleReply;
using engine::testing::LogRecorder;
using kibo::testing::ContentWorld;

namespace {

// The least a level record needs here: one word that tells which language's set was read.
struct DemoRecord : KiboCustomData {
    std::string word;
    void read(const engine::Json& j, const AssetResolver& a) override {
        KiboCustomData::read(j, a);
        word = engine::getText(j, "word");
    }
};
using DemoLevel = LevelSet<DemoRecord>;

// The sets differ in length and first word, one record against two, so a test can tell them apart.
// `code` is pasted in unescaped and must be free of quotes and backslashes.
engine::Json dataGame(const char* code = "A1") {
    return *engine::parseJson(std::string(R"({"template":")") + code + R"(","templateParams":{"cards":6},
        "ViLevel":{"data":[{"word":"mèo"}]},"EngLevel":{"data":[{"word":"cat"},{"word":"dog"}]}})");
}

struct Bundles : ContentWorld {
    AssetBundleManager* manager = nullptr;
    // Stays -1 until the builder runs; 6 then shows that templateParams reached it.
    int builtWithCards = -1;

    Bundles() {
        // One entry carries both the builder and the level reader, so the same bundle serves game
        // loads and level loads.
        registry.add(
            GAME_TYPE::A1,
            [this](const engine::Json& params, const AssetResolver&) {
                builtWithCards = engine::getInt(params, "cards");
                return std::shared_ptr<engine::GameObject>(engine::GameObject::makeTemplate("A1 template"));
            },
            GameRegistry::levelReader<DemoLevel>());
        serve(FakeBundle("g-a1").json("DataGame", dataGame()));
        manager = AssetBundleManager::Instance();
    }

    struct GameReply {
        int calls = 0;
        bool ok = false;
        std::shared_ptr<engine::GameObject> templateObject;
        int toastsAtCallback = 0;
        // Starts as true, so a load that never calls back fails the overlay check instead of
        // passing it by default.
        bool overlayUpAtCallback = true;
    };
    // Start a game load on a new host and run until it has called back (or `limit` seconds passed).
    GameReply loadGame(const std::string& name, double limit = 5) {
        // The callback writes here by reference, so `limit` must leave enough time for it to come
        // before this returns.
        GameReply reply;
        host()->startRoutine(manager->GetBundleGameFromCacheOrDownload(
            name, [&](bool ok, std::shared_ptr<engine::GameObject> t) {
                ++reply.calls;
                reply.ok = ok;
                reply.templateObject = std::move(t);
                // Sampled inside the callback, as the frames run afterwards could change both
                // values.
                reply.toastsAtCallback = toastsShown();
                reply.overlayUpAtCallback = overlay->isShown();
            }));
        world.runUntil([&] { return reply.calls > 0; }, limit);
        world.frames(2); // nothing more comes
        return reply;
    }
};

} // namespace

// The first load logs code 200 and the second code 0 with the fetch count still 1, so the second
// never reached the server. The unload in between shows that unloading a bundle leaves its cached
// copy in place.
TEST_F(Bundles, FirstLoadDownloadsAndTheNextComesFromTheCache) {
    LogRecorder log;
    GameReply first = loadGame("g-a1");
    EXPECT_EQ(first.calls, 1);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.templateObject->name(), "A1 template");
    EXPECT_EQ(builtWithCards, 6);
    EXPECT_FALSE(first.overlayUpAtCallback);
    EXPECT_TRUE(log.contains("url=" + url("g-a1") + ", code=200"));
    EXPECT_TRUE(log.contains("get bundle from " + url("g-a1") + " success"));
    EXPECT_EQ(store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE), ",g-a1");
    EXPECT_TRUE(manager->isLoaded("g-a1"));

    manager->UnloadBundle("g-a1");
    EXPECT_TRUE(log.contains("unload g-a1 success"));
    EXPECT_FALSE(manager->isLoaded("g-a1"));
    EXPECT_FALSE(world.system<engine::BundleCache>().isLoaded("g-a1"));
    EXPECT_TRUE(first.templateObject); // what was taken keeps working

    GameReply second = loadGame("g-a1");
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(log.contains("url=" + url("g-a1") + ", code=0"));
    EXPECT_TRUE(log.contains("get bundle from cache success"));
    // Still one entry, since a cache hit doesn't extend the list.
    EXPECT_EQ(store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE), ",g-a1");
    EXPECT_EQ(source->fetchCount(url("g-a1")), 1);
    EXPECT_TRUE(overlayBalanced());
}

// A lost connection and a time-out show a toast, while a bad status or an invalid bundle is only
// logged. The server that never answers needs the time-out plus one second, or the run would end
// before the failure comes.
TEST_F(Bundles, EveryFailedReplyCallsBackOnceWithTheOverlayDown) {
    struct Case {
        const char* label;
        FakeBundleReply reply;
        double limit;
        bool toast;
        const char* logLine;
    } cases[] = {
        {"404", FakeBundleReply::httpStatus(404), 5, false, " not success"},
        {"server error", FakeBundleReply::httpStatus(500), 5, false, " not success"},
        {"no connection", FakeBundleReply::connectionFailure(), 5, true, "system error happen"},
        {"not a bundle", FakeBundleReply::invalid(), 5, false, " not success"},
        {"never answers", FakeBundleReply::never(), settings.requestTimeoutSeconds + 1, true,
         "system error happen"},
    };
    int bundle = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogRecorder log;
        // Names run from g-fail0 to g-fail4, so no case meets the script or the cached state of
        // another.
        std::string name = "g-fail" + std::to_string(bundle++);
        source->script(url(name), c.reply);
        GameReply reply = loadGame(name, c.limit);
        EXPECT_EQ(reply.calls, 1);
        EXPECT_FALSE(reply.ok);
        EXPECT_FALSE(reply.overlayUpAtCallback);
        EXPECT_EQ(reply.toastsAtCallback > 0, c.toast);
        EXPECT_TRUE(log.contains(c.logLine));
        EXPECT_TRUE(overlayBalanced());
        EXPECT_FALSE(manager->isLoaded(name));
        // Lets this case's toast show and fade out; the next case could otherwise count it as its
        // own.
        world.advance(CustomToast::kShowSeconds + CustomToast::kFadeSeconds);
    }
    EXPECT_EQ(store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE), "");
}

// Here the download itself succeeds and the reading fails: g-a6 has no DataGame, and g-a9 and g-zz
// name templates nothing was registered for.
TEST_F(Bundles, ABundleWithoutItsAssetOrGameIsAFailureAndIsLetGo) {
    serve(FakeBundle("g-a6").json("Other", engine::Json::object()));
    serve(FakeBundle("g-a9").json("DataGame", dataGame("A9"))); // no builder registered for A9
    serve(FakeBundle("g-zz").json("DataGame", dataGame("ZZ")));
    for (const char* name : {"g-a6", "g-a9", "g-zz"}) {
        SCOPED_TRACE(name);
        GameReply reply = loadGame(name);
        EXPECT_EQ(reply.calls, 1);
        EXPECT_FALSE(reply.ok);
        // fetch had already stored a handle, so this passes only if fetchAsset released it again.
        EXPECT_FALSE(manager->isLoaded(name));
        EXPECT_FALSE(world.system<engine::BundleCache>().isLoaded(name));
    }
    EXPECT_TRUE(overlayBalanced());
}

// Indonesian expects two records and "cat": it reads the English set, as Vietnamese alone of these
// three uses ViLevel.
TEST_F(Bundles, LevelLoadReadsTheLearningLanguagesSetAndMayHideTheOverlay) {
    struct Case {
        Lang lang;
        bool showOverlay;
        int records;
        const char* firstWord;
    } cases[] = {{Lang::VI, true, 1, "mèo"}, {Lang::ENG, false, 2, "cat"}, {Lang::INDO, true, 2, "cat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(langName(c.lang));
        LanguageScript::Instance()->SetAppLanguage(c.lang);
        std::shared_ptr<KiboAbstractLevel> levels;
        int calls = 0;
        host()->startRoutine(manager->GetBundleGameLevelFromCacheOrDownload(
            "g-a1",
            [&](bool ok, std::shared_ptr<KiboAbstractLevel> l) {
                ++calls;
                EXPECT_TRUE(ok);
                levels = std::move(l);
            },
            c.showOverlay));
        // Checked before any frame runs, as startRoutine already takes the load up to its wait for
        // the reply. A hidden overlay still counts the load, hence one more start than end.
        EXPECT_EQ(overlay->isShown(), c.showOverlay);
        EXPECT_EQ(overlay->loadCallCount, overlay->loadDoneCallCount + 1);
        ASSERT_TRUE(world.runUntil([&] { return calls > 0; }, 5));
        ASSERT_TRUE(levels);
        EXPECT_EQ(levels->LevelsCount(), c.records);
        // The cast holds because the A1 entry reads its levels as a LevelSet of DemoRecord.
        EXPECT_EQ(static_cast<DemoRecord*>(levels->GetItem(0))->word, c.firstWord);
        EXPECT_TRUE(overlayBalanced());
        // Gives back this case's handle, so the next one starts with the bundle unloaded.
        manager->UnloadBundle("g-a1");
    }
}

// The second load waits in inFlight_ for the first and is then served from the cache: one fetch
// and one list entry, but two handles, each needing its own unload.
TEST_F(Bundles, TwoLoadsOfOneBundleAtOnceShareItUntilBothRelease) {
    int oks = 0;
    for (int i = 0; i < 2; ++i)
        host()->startRoutine(manager->GetBundleGameFromCacheOrDownload(
            "g-a1", [&](bool ok, std::shared_ptr<engine::GameObject>) { oks += ok; }));
    ASSERT_TRUE(world.runUntil([&] { return oks == 2; }, 5));
    EXPECT_EQ(source->fetchCount(url("g-a1")), 1);
    EXPECT_EQ(store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE), ",g-a1");
    EXPECT_EQ(manager->loadedBundle.size(), 2u);
    EXPECT_TRUE(overlayBalanced());

    auto& cache = world.system<engine::BundleCache>();
    manager->UnloadBundle("g-a1");
    EXPECT_TRUE(cache.isLoaded("g-a1")); // the other holder still has it
    manager->UnloadBundle("g-a1");
    EXPECT_FALSE(cache.isLoaded("g-a1"));
}

// Destroying the host drops the routine in the middle of its fetch. Its overlay count must come
// back although the code after the wait never runs, and no callback may follow.
TEST_F(Bundles, ALoadWhoseHostGoesFirstStillLowersTheOverlayAndLetsTheBundleGo) {
    source->script(url("g-a1"), FakeBundleReply::serve(3));
    int calls = 0;
    kibo::testing::Host* h = host();
    h->startRoutine(manager->GetBundleGameFromCacheOrDownload(
        "g-a1", [&](bool, std::shared_ptr<engine::GameObject>) { ++calls; }));
    EXPECT_TRUE(overlay->isShown());
    world.step();
    world.destroy(h->gameObject());
    EXPECT_TRUE(overlayBalanced());
    // The request has no owner and still gets its reply. This gives it time to arrive, after which
    // nobody holds the bundle and it must not stay loaded.
    world.advance(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(manager->loadedBundle.empty());
    EXPECT_FALSE(world.system<engine::BundleCache>().isLoaded("g-a1"));
    EXPECT_TRUE(overlayBalanced());
}

TEST_F(Bundles, DeleteAndUnloadByName) {
    LogRecorder log;
    manager->UnloadBundle("g-none");
    // Unloading an unknown name does nothing and doesn't even log.
    EXPECT_TRUE(log.lines.empty());

    loadGame("g-a1");
    manager->UnloadBundle("g-a1");
    auto& cache = world.system<engine::BundleCache>();
    // Must be made from the same text as fetch uses for its request, or the cache would be asked
    // about another version.
    const auto version = engine::BundleVersion::fromText(fake.device->appVersion());
    ASSERT_TRUE(cache.isCached("g-a1", version));

    // Set by hand to cover a name listed twice and a longer name that begins with it, which has to
    // survive.
    store.setString(PrefKeys::DOWNLOADED_ASSETBUNDLE, ",g-a1,g-a10,g-a1");
    manager->DeleteBundle("g-a1");
    EXPECT_TRUE(log.contains("Delete Bundle g-a1 true"));
    EXPECT_EQ(store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE), ",g-a10");
    EXPECT_FALSE(cache.isCached("g-a1", version));

    // Fills the cache again, so that clearing everything has something to remove.
    loadGame("g-a1");
    manager->UnloadBundle("g-a1");
    manager->DeleteBundle();
    // The fallback tells a stored empty list from a missing key, which would read back as "unset".
    EXPECT_EQ(store.getString(PrefKeys::DOWNLOADED_ASSETBUNDLE, "unset"), "");
    EXPECT_FALSE(cache.isCached("g-a1", version));
}

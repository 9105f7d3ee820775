/*
 * Tests the library look-ups against a fake server that holds one small bundle. The Library
 * fixture serves that bundle and creates a manager whose index deliberately disagrees with it: one
 * key is missing from the bundle, one appears in two blocks, and one belongs to a bundle that is
 * not served. The tests then check results, the number of callbacks, and that bundles and overlay
 * are released, advancing the fake world by hand.
 */
#include "framework/content/LibraryManager.h"

#include "framework/content/ContentReader.h"
#include "framework/content/ContentTestSupport.h"

using namespace kibo;
using engine::testing::FakeBundle;
using engine::testing::FakeBundleReply;
using engine::testing::LogRecorder;
using kibo::testing::ContentWorld;

namespace {

// A record with gaps on purpose: objectSound is an empty name, and "gone" in listSoundByOrder
// names a clip that libraryBundle does not add.
engine::Json item(const std::string& key) {
    return engine::Json{{"keyName", key},
                        {"VIName", key + " vi"},
                        {"EngName", key},
                        {"IndoName", key},
                        {"wordSoundVI", key + "_vl"},
                        {"wordSoundEng", key + "_eng"},
                        {"objectSound", ""},
                        {"image", key},
                        {"listSoundByOrder", {key + "_vl", "gone"}},
                        {"templateObjects", engine::Json::array({{{"name", key + " path"}}})}};
}

// The two clips differ in length, 0.5 and 0.75, so a test can tell whether the Vietnamese and
// English sounds were swapped.
FakeBundle libraryBundle(const std::string& name, const std::vector<std::string>& keys) {
    FakeBundle bundle(name);
    engine::Json items = engine::Json::array();
    for (const std::string& key : keys) {
        items.push_back(item(key));
        bundle.audio(key + "_vl", 0.5).audio(key + "_eng", 0.75).image(key, 64, 32);
    }
    bundle.json("DataLibrary", engine::Json{{"items", items}});
    return bundle;
}

struct Library : ContentWorld {
    LibraryManager* library = nullptr;

    Library() {
        // "Ghost" is indexed but missing from its bundle.
        serve(libraryBundle("lib-animals", {"Cat", "dog"}));
        // The blocks use both item forms, a plain string and an object with "key". The second
        // block repeats "cat" in another case to provoke the duplicate.
        std::vector<KiboBlock> blocks = readBlockList(*engine::parseJson(R"({"blocks":[
            {"name":"animals","bundleName":"lib-animals","items":["Cat","dog","ghost"]},
            {"name":"more","bundleName":"lib-more","items":[{"key":"cat"},"bird"]}]})"));
        library = world.createObject("Library")->addComponent<LibraryManager>(std::move(blocks));
    }

    // The comma after the address makes the match end there, so a bundle whose name merely starts
    // with this one is not counted.
    int loadsOf(const std::string& bundle, const LogRecorder& log) const {
        return log.count("url=" + url(bundle) + ",");
    }

    // Run GetLibraryItems on a new host until it calls back.
    std::vector<LibraryItemPtr> items(std::vector<std::string> keys, int* calls = nullptr) {
        std::vector<LibraryItemPtr> out;
        int local = 0;
        int& n = calls ? *calls : local;
        // The callback writes to locals by reference, so this helper has to keep running the world
        // until the callback has come.
        host()->startRoutine(library->GetLibraryItems(std::move(keys), [&](std::vector<LibraryItemPtr> got) {
            ++n;
            out = std::move(got);
        }));
        world.runUntil([&] { return n > 0; }, 5);
        // Two more frames give a wrong second callback the chance to show up in the count.
        world.frames(2);
        return out;
    }
};

} // namespace

TEST_F(Library, IndexKeepsTheFirstBlockOfAKeyInAnyCase) {
    LogRecorder log;
    // This step runs start(), which builds the index; the recorder has to exist by then because
    // the duplicate is logged only during that one build.
    world.step();
    EXPECT_EQ(log.count("Duplicate key cat in more"), 1);
    EXPECT_EQ(library->GetAssetBundleName("CAT"), "lib-animals");
    EXPECT_EQ(library->GetAssetBundleName("cat"), "lib-animals");
    EXPECT_EQ(library->GetAssetBundleName("Bird"), "lib-more");
    EXPECT_EQ(library->GetAssetBundleName("cow"), std::nullopt);
}

TEST_F(Library, ListLoadsEachKnownKeyInOrderAndGivesNullWhereNoRecordCame) {
    LogRecorder log;
    int calls = 0;
    auto got = items({"cat", "nokey", "DOG", "ghost"}, &calls);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(got.size(), 4u);
    ASSERT_TRUE(got[0] && got[2]);
    EXPECT_EQ(got[0]->keyName, "Cat");
    EXPECT_EQ(got[1], nullptr);
    EXPECT_EQ(got[2]->keyName, "dog");
    EXPECT_EQ(got[3], nullptr);                // indexed, but the bundle lacks it
    // "cat", "DOG" and "ghost" make three loads, yet the source is asked once, since the later
    // loads find the bundle in the cache.
    EXPECT_EQ(loadsOf("lib-animals", log), 3); // one load per known key, none for "nokey"
    EXPECT_EQ(source->fetches().size(), 1u);
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    EXPECT_TRUE(bundles->loadedBundle.empty()); // every load was unloaded again
    EXPECT_TRUE(overlayBalanced());

    // The records carry the bundle's sounds and pictures by name.
    EXPECT_DOUBLE_EQ(engine::clipLength(got[0]->wordSoundVI), 0.5);
    EXPECT_DOUBLE_EQ(engine::clipLength(got[0]->wordSoundEng), 0.75);
    EXPECT_EQ(got[0]->objectSound, nullptr);
    ASSERT_TRUE(got[0]->image);
    EXPECT_EQ(got[0]->image->pixelWidth, 64);
    ASSERT_EQ(got[0]->listSoundByOrder.size(), 2u);
    // A sound that cannot be resolved keeps its place in the list as null, so the order of the
    // others is unaffected.
    EXPECT_TRUE(got[0]->listSoundByOrder[0]);
    EXPECT_FALSE(got[0]->listSoundByOrder[1]);
    ASSERT_EQ(got[0]->templateObjects.size(), 1u);
    EXPECT_EQ(got[0]->templateObjects[0]->name(), "Cat path");
}

// A routine runs up to its first wait inside startRoutine, and with no keys the loop that waits is
// never entered.
TEST_F(Library, AnEmptyListCallsBackBeforeTheStartReturns) {
    int calls = 0;
    host()->startRoutine(library->GetLibraryItems({}, [&](std::vector<LibraryItemPtr> got) {
        ++calls;
        EXPECT_TRUE(got.empty());
    }));
    EXPECT_EQ(calls, 1);
}

// Both keys live in the same bundle, but each starts its own load and fails on its own: two
// toasts, two log lines, and still one callback with two nulls.
TEST_F(Library, NetworkOffGivesOneToastPerKeyAndOneCallback) {
    source->script(url("lib-animals"), FakeBundleReply::connectionFailure());
    LogRecorder log;
    int calls = 0;
    auto got = items({"cat", "dog"}, &calls);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, (std::vector<LibraryItemPtr>{nullptr, nullptr}));
    EXPECT_EQ(toastsShown(), 2);
    EXPECT_EQ(log.count("system error happen"), 2);
    EXPECT_TRUE(overlayBalanced());
}

// Two mechanisms are covered: the list routine runs on the game and ends with it, while the single
// look-up runs on the library manager and drops its callback because the requester is gone.
TEST_F(Library, ALookUpWhoseRequesterIsDestroyedFirstNeverCallsBack) {
    source->script(url("lib-animals"), FakeBundleReply::serve(2));
    int listCalls = 0, itemCalls = 0;
    kibo::testing::Host* game = host("game");
    game->startRoutine(
        library->GetLibraryItems({"cat", "dog"}, [&](std::vector<LibraryItemPtr>) { ++listCalls; }));
    library->GetLibraryItem(game, "dog", [&](LibraryItemPtr) { ++itemCalls; });
    // One step gets the loads going before the game is destroyed.
    world.step();
    world.destroy(game->gameObject());
    world.advance(2);
    EXPECT_EQ(listCalls, 0);
    EXPECT_EQ(itemCalls, 0);
    // The loads already running finished on the library manager and let their bundles go.
    EXPECT_TRUE(AssetBundleManager::Instance()->loadedBundle.empty());
    EXPECT_FALSE(world.system<engine::BundleCache>().isLoaded("lib-animals"));
    EXPECT_TRUE(overlayBalanced());
}

TEST_F(Library, SingleLookUpCallsBackOnceInALaterFrame) {
    kibo::testing::Host* game = host("game");
    // The cases cover a key found in another case, a key missing from the index, which takes the
    // posted path without any load, and an indexed key that its bundle lacks.
    struct Case {
        const char* key;
        const char* found; // null: no record
    } cases[] = {{"DOG", "dog"}, {"nokey", nullptr}, {"ghost", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        int calls = 0;
        LibraryItemPtr got;
        library->GetLibraryItem(game, c.key, [&](LibraryItemPtr item) {
            ++calls;
            got = std::move(item);
        });
        // Even the key that needs no load must not call back from inside GetLibraryItem.
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(world.runUntil([&] { return calls > 0; }, 5));
        world.frames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got ? got->keyName : "(none)", c.found ? c.found : "(none)");
    }
    EXPECT_TRUE(AssetBundleManager::Instance()->loadedBundle.empty());
}

/*
 * Exercises BundleCache from a file base, a scripted source, a scripted HTTP client and a real
 * loopback server, checking both the reported outcome and what is left on disk. A test writes or
 * serves a FakeBundle, loads it through the fixture and steps the world until the completion
 * comes, as no load completes without frames. The fixture's two temporary directories keep the
 * content being fetched apart from the cache, so a test can damage or change either one alone.
 * Tests that mean to read from disk unload their handle first, because a copy still held is shared
 * without a look at the files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/content/BundleCache.h"
#include "engine/content/BundleDirectory.h"
#include "engine/data/Hash.h"
#include "engine/data/Image.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/VideoSystem.h"

using namespace engine;
using namespace engine::testing;
namespace fs = std::filesystem;

namespace {

struct Owner : Cloneable<Owner> {};

FakeBundle sampleBundle(std::string name = "g-a1") {
    FakeBundle b(std::move(name));
    b.json("DataGame", Json{{"template", "A1"}, {"levels", Json::array({1, 2})}})
        .image("apple", 4, 2, {255, 0, 0, 255}, 50, {0, 0})
        .audio("word", 0.5)
        .audio("unmeasured", 0.25, false)
        .text("note", "Xin chào");
    return b;
}

// A bundle whose one text asset lies at `path`, outside the bundle.
FakeBundle escapingBundle(std::string name, std::string path) {
    AssetEntry e;
    e.name = "escaping";
    e.type = AssetType::Text;
    e.path = std::move(path);
    return std::move(FakeBundle(std::move(name)).file(e, "owned"));
}

// A test world with a bundle cache in a temporary directory and one owner component.
struct BundleCacheTest : ::testing::Test {
    // Both directories are declared before the world and so outlive it: the cache's destructor
    // still deletes staging directories under cacheRoot.
    TempDirectory cacheRoot;
    TempDirectory content;
    TestWorld world;
    BundleCache& cache = world.system<BundleCache>();
    Owner* owner = world.createObject("owner")->addComponent<Owner>();
    const BundleVersion version = BundleVersion::fromText("1.0.0");

    void SetUp() override { useBase(content.fileUrl()); }

    // Replaces the whole set of options, so the time-out goes back to its default of 30 s and
    // cache hits compare sizes without digests.
    void useBase(std::string base) {
        cache.setOptions({.root = cacheRoot.path(), .baseUrl = std::move(base), .version = version});
    }

    // Start a load and run frames until its completion arrives.
    BundleResult loadNow(const std::string& name, double limitSeconds = 60) {
        // The limit of 60 s lies above the cache's 30 s time-out, so a hanging load ends with the
        // cache's own report. Should none come, the test is marked failed and the default result,
        // a connection failure without a bundle, is returned.
        std::optional<BundleResult> got;
        cache.load(owner, name, [&](BundleResult r) { got = std::move(r); });
        EXPECT_TRUE(world.runUntil([&] { return got.has_value(); }, limitSeconds)) << name;
        return got.value_or(BundleResult{});
    }

    // Nothing of `name` entered the cache and no staging directory is left.
    void expectNothingCached(const std::string& name) {
        EXPECT_FALSE(cache.isCached(name, version));
        std::error_code ec;
        // is_empty gives false for a path that does not exist, hence the second half: no .partial
        // at all is fine too.
        EXPECT_TRUE(fs::is_empty(cacheRoot / ".partial", ec) || !fs::exists(cacheRoot / ".partial"));
    }
};

} // namespace

// Follows one bundle through three loads: fetched, served from disk after its source changed, and
// fetched again under a new version.
TEST_F(BundleCacheTest, FileBundleIsCopiedOnceThenServedFromTheCache) {
    writeFakeBundle(content.path(), sampleBundle());
    BundleResult first = loadNow("g-a1");
    EXPECT_EQ(first.outcome, BundleOutcome::Downloaded);
    EXPECT_EQ(first.code, 200);
    EXPECT_EQ(first.url, content.fileUrl() + "g-a1");
    ASSERT_TRUE(first.bundle);
    EXPECT_EQ(first.bundle->name(), "g-a1");
    EXPECT_TRUE(cache.isCached("g-a1", version));
    EXPECT_TRUE(fs::is_directory(cacheRoot / "g-a1" / version.hex()));

    std::optional<Json> data = first.bundle->loadJson("DataGame");
    ASSERT_TRUE(data);
    EXPECT_EQ(getText(*data, "template"), "A1");
    auto apple = first.bundle->loadAsset("apple");
    ASSERT_TRUE(apple && apple->sprite());
    EXPECT_EQ(apple->sprite()->pixelWidth, 4);
    EXPECT_EQ(apple->sprite()->worldSize(), (Vec2{0.08f, 0.04f}));
    EXPECT_EQ(apple->sprite()->pivot, (Vec2{0, 0}));
    // The pixels stay in the file until drawn.
    EXPECT_FALSE(apple->sprite()->image);
    std::optional<std::string> bytes = readWholeFile(apple->sprite()->texturePath, 1 << 20);
    ASSERT_TRUE(bytes);
    auto picture = decodeImage(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->rgba[0], 255);
    EXPECT_EQ(apple->json(), nullptr);
    auto word = first.bundle->loadAsset("word");
    ASSERT_TRUE(word && word->audio());
    EXPECT_DOUBLE_EQ(word->audio()->length, 0.5);
    EXPECT_TRUE(fs::exists(word->audio()->path));
    EXPECT_NEAR(first.bundle->loadAsset("unmeasured")->audio()->length, 0.25, 1e-3); // read from the WAV
    EXPECT_EQ(*first.bundle->loadAsset("note")->text(), "Xin chào");
    EXPECT_EQ(first.bundle->loadAsset("missing"), nullptr);
    EXPECT_EQ(first.bundle->loadAsset("apple"), apple); // taken once, shared afterwards
    // Without this the next load would share the copy in memory and say nothing about the files on
    // disk.
    first.bundle->unload();

    // Changing the source does not matter within one version; a new version fetches again.
    writeFakeBundle(content.path(), FakeBundle("g-a1").text("note", "changed"));
    BundleResult second = loadNow("g-a1");
    EXPECT_EQ(second.outcome, BundleOutcome::FromCache);
    EXPECT_EQ(second.code, 0);
    ASSERT_TRUE(second.bundle);
    EXPECT_EQ(*second.bundle->loadAsset("note")->text(), "Xin chào");
    second.bundle->unload();

    // The version is part of the directory name, so 1.0.1 finds nothing on disk although 1.0.0 is
    // still there.
    cache.setOptions({.root = cacheRoot.path(),
                      .baseUrl = content.fileUrl(),
                      .version = BundleVersion::fromText("1.0.1")});
    BundleResult third = loadNow("g-a1");
    EXPECT_EQ(third.code, 200);
    EXPECT_EQ(*third.bundle->loadAsset("note")->text(), "changed");
}

// The second pass opens the bundle in a new world with a link table of its own, so the links found
// there have to come from the manifest in the cache directory.
TEST_F(BundleCacheTest, ManifestVideoLinksAreKnownBeforeTheLoadCompletes) {
    FakeBundle b = sampleBundle();
    b.video({"https://video.example/a1/ready", 1.5, false, 12.0, "videos/intro.webm"});
    // This link never becomes ready and has no file of its own, so it enters the table with an
    // empty source.
    b.video({"https://video.example/a1/never", std::nullopt, true, std::nullopt, {}});
    writeFakeBundle(content.path(), b);
    // Downloaded in this run, then opened from the cache in a later one (a new world, the same directory).
    for (const char* run : {"downloaded", "from the cache"}) {
        TestWorld later;
        TestWorld& w = std::string(run) == "downloaded" ? world : later;
        BundleCache& c = w.system<BundleCache>();
        c.setOptions({.root = cacheRoot.path(), .baseUrl = content.fileUrl(), .version = version});
        const VideoLinkTable& links = w.system<VideoSystem>().links();
        std::optional<BundleResult> got;
        bool knownAtCallback = false;
        c.load(nullptr, "g-a1", [&](BundleResult r) {
            knownAtCallback = links.find("https://video.example/a1/ready") != nullptr;
            got = std::move(r);
        });
        ASSERT_TRUE(w.runUntil([&] { return got.has_value(); }, 2)) << run;
        EXPECT_EQ(got->outcome,
                  std::string(run) == "downloaded" ? BundleOutcome::Downloaded : BundleOutcome::FromCache);
        EXPECT_TRUE(knownAtCallback) << run;
        const VideoLinkInfo ready = links.resolve("https://video.example/a1/ready");
        EXPECT_EQ(ready.readyAfter, 1.5) << run;
        EXPECT_EQ(ready.duration, 12.0) << run;
        // The video file plays from where the bundle came from.
        EXPECT_EQ(links.source("https://video.example/a1/ready"),
                  content.fileUrl() + "g-a1/videos/intro.webm")
            << run;
        EXPECT_EQ(links.source("https://video.example/a1/never"), "") << run;
        EXPECT_FALSE(links.resolve("https://video.example/a1/never").readyAfter.has_value()) << run;
        EXPECT_EQ(links.size(), 2u) << run;
    }
}

// No layout is set, so the default source has to accept an archive as well as a directory under a
// file base.
TEST_F(BundleCacheTest, ArchivesAreReadFromFileBases) {
    writeFakeBundleArchive(content.path(), sampleBundle("lib-animals"));
    BundleResult r = loadNow("lib-animals");
    EXPECT_EQ(r.code, 200);
    ASSERT_TRUE(r.bundle);
    EXPECT_TRUE(r.bundle->loadJson("DataGame"));
}

// Even with the bundle on disk, load must not call back from inside itself; delivered is still 0
// when it returns. Two frames are enough for asyncStep to post the completion and the world to run
// it.
TEST_F(BundleCacheTest, CompletionComesInALaterFrameFromTheCacheToo) {
    writeFakeBundle(content.path(), sampleBundle());
    loadNow("g-a1").bundle->unload();
    world.step();
    uint64_t requested = world.frameCount();
    uint64_t delivered = 0;
    auto op = cache.load(owner, "g-a1", [&](BundleResult r) {
        EXPECT_EQ(r.code, 0);
        delivered = world.frameCount();
    });
    EXPECT_EQ(delivered, 0u);
    EXPECT_FALSE(op->isDone());
    world.frames(2);
    EXPECT_GT(delivered, requested);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->signal.result());
    EXPECT_EQ(op->result.code, 0);
}

TEST_F(BundleCacheTest, ARoutineAwaitsTheLoad) {
    writeFakeBundle(content.path(), sampleBundle());
    std::vector<std::string> steps;
    // The lambda captures nothing and takes everything as parameters: it is a temporary that dies
    // with this statement, while the coroutine keeps its parameters in its own frame. Captures
    // would dangle at the first resume after that. The references point to objects that live until
    // the test ends.
    owner->startRoutine([](BundleCache& c, Owner* o, std::vector<std::string>& out) -> Routine {
        auto op = c.load(o, "g-a1");
        bool ok = co_await op->signal;
        out.push_back(std::to_string(op->result.code) + (ok ? " ok" : " failed"));
        op = c.load(o, "g-none");
        ok = co_await op->signal;
        out.push_back(std::to_string(op->result.code) + (ok ? " ok" : " failed"));
    }(cache, owner, steps));
    ASSERT_TRUE(world.runUntil([&] { return steps.size() == 2; }, 1));
    EXPECT_EQ(steps, (std::vector<std::string>{"200 ok", "404 failed"}));
}

// Bundle::open goes past the cache and reads the directory itself. The note grows from 9 bytes to
// 16, so the size recorded in the manifest no longer fits, and the error names the asset.
TEST_F(BundleCacheTest, ABundleDirectoryOpensInPlace) {
    fs::path dir = writeFakeBundle(content.path(), sampleBundle());
    BundlePtr bundle = Bundle::open(dir);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->directory(), dir);
    EXPECT_TRUE(bundle->loadJson("DataGame"));
    writeWholeFile(dir / "note.txt", "different length");
    std::string error;
    EXPECT_FALSE(Bundle::open(dir, &error));
    EXPECT_NE(error.find("note"), std::string::npos);
}

TEST_F(BundleCacheTest, MissingAndEscapingFileBundlesNeverEnterTheCache) {
    EXPECT_EQ(loadNow("g-none").code, 404);
    expectNothingCached("g-none");

    // The target really exists, so the refusal is due to the path and not to a missing file.
    writeWholeFile(content / "secret.txt", "secret");
    writeFakeBundle(content.path(), escapingBundle("g-up", "../secret.txt"));
    BundleResult r = loadNow("g-up");
    EXPECT_EQ(r.outcome, BundleOutcome::Invalid);
    EXPECT_FALSE(r.bundle);
    expectNothingCached("g-up");

    // A symbolic link inside the bundle that leads out of it.
    fs::path dir = writeFakeBundle(content.path(), FakeBundle("g-link").text("note", "secret"));
    fs::remove(dir / "note.txt");
    // The bundle's note has the same text as secret.txt, so size and digest still match through
    // the link; that it leads outside is the one thing left to refuse.
    fs::create_symlink(content / "secret.txt", dir / "note.txt");
    EXPECT_EQ(loadNow("g-link").outcome, BundleOutcome::Invalid);
    expectNothingCached("g-link");

    // Refused in load by its name, before a directory path is made from it.
    EXPECT_EQ(loadNow("../g-a1").outcome, BundleOutcome::Invalid);
}

TEST_F(BundleCacheTest, DamagedCacheEntryIsFetchedAgain) {
    writeFakeBundle(content.path(), sampleBundle());
    loadNow("g-a1").bundle->unload();
    // Cut from 9 bytes to 3, the file fails the size comparison that runs even with digests off.
    // openCached deletes the directory and load goes on to fetch, hence 200 and not 0.
    writeWholeFile(cacheRoot / "g-a1" / version.hex() / "note.txt", "cut");
    BundleResult r = loadNow("g-a1");
    EXPECT_EQ(r.code, 200);
    EXPECT_EQ(*r.bundle->loadAsset("note")->text(), "Xin chào");
}

TEST_F(BundleCacheTest, ConcurrentLoadsShareOneFetchAndOneCopy) {
    auto source = std::make_shared<FakeBundleSource>();
    cache.setSource(source);
    useBase("https://content.test/b/");
    source->add("https://content.test/b/g-a1", sampleBundle());
    // The reply is held back so that the second load, one frame later, still finds the fetch in
    // flight. Had it finished, that load would be served from the cache with code 0.
    source->script("https://content.test/b/g-a1", FakeBundleReply::serve(3));

    Owner* other = world.createObject("other")->addComponent<Owner>();
    std::vector<BundleResult> got;
    cache.load(owner, "g-a1", [&](BundleResult r) { got.push_back(std::move(r)); });
    world.step();
    cache.load(other, "g-a1", [&](BundleResult r) { got.push_back(std::move(r)); });
    ASSERT_TRUE(world.runUntil([&] { return got.size() == 2; }, 5));
    EXPECT_EQ(source->fetchCount("https://content.test/b/g-a1"), 1);
    EXPECT_EQ(got[0].code, 200);
    EXPECT_EQ(got[1].code, 200);
    ASSERT_TRUE(got[0].bundle && got[1].bundle);
    EXPECT_NE(got[0].bundle, got[1].bundle);                           // one handle each ...
    EXPECT_EQ(got[0].bundle->directory(), got[1].bundle->directory()); // ... on one copy

    // A load while the copy is loaded shares it without fetching.
    BundleResult third = loadNow("g-a1");
    EXPECT_EQ(third.code, 0);
    EXPECT_EQ(source->fetchCount("https://content.test/b/g-a1"), 1);

    // Three handles hold the copy here. isLoaded turns false only when the last of them lets go.
    got[0].bundle->unload();
    third.bundle->unload();
    EXPECT_TRUE(cache.isLoaded("g-a1"));
    got[0].bundle->unload(); // a second unload of one handle releases nothing more
    EXPECT_TRUE(cache.isLoaded("g-a1"));
    got[1].bundle->unload();
    EXPECT_FALSE(cache.isLoaded("g-a1"));
}

TEST_F(BundleCacheTest, UnloadKeepsTakenAssetsUnlessAskedNotTo) {
    writeFakeBundle(content.path(), sampleBundle());
    BundleResult r = loadNow("g-a1");
    auto data = r.bundle->loadAsset("DataGame");
    auto apple = r.bundle->loadAsset("apple");
    SpriteRef sprite = apple->sprite();
    r.bundle->unload();
    EXPECT_FALSE(r.bundle->isLoaded());
    EXPECT_FALSE(cache.isLoaded("g-a1"));
    EXPECT_EQ(r.bundle->loadAsset("note"), nullptr);
    ASSERT_TRUE(data->json());
    EXPECT_EQ(getInt(*data->json(), "levels[1]"), 2);
    EXPECT_EQ(apple->sprite(), sprite);

    BundleResult again = loadNow("g-a1");
    auto note = again.bundle->loadAsset("note");
    again.bundle->unload(false);
    EXPECT_FALSE(note->isLoaded());
    EXPECT_EQ(note->text(), nullptr);
    EXPECT_EQ(sprite->pixelWidth, 4); // what was copied out stays
}

// The owner dies before the first frame. The fetch still runs to its end and fills the cache; only
// the completion is dropped, and with it the one handle on the copy. The signal does not complete
// either, which is why op stays undone.
TEST_F(BundleCacheTest, CompletionForADestroyedOwnerIsDroppedAndItsBundleLetGo) {
    writeFakeBundle(content.path(), sampleBundle());
    bool called = false;
    auto op = cache.load(owner, "g-a1", [&](BundleResult) { called = true; });
    destroy(owner->gameObject());
    world.frames(5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(cache.isCached("g-a1", version));
    EXPECT_FALSE(cache.isLoaded("g-a1"));
}

// The names g-a1 and g-a10 share a prefix, to catch a clear or a loaded check that matches too
// much.
TEST_F(BundleCacheTest, ClearingOneBundleOrAllSparesLoadedCopies) {
    writeFakeBundle(content.path(), sampleBundle("g-a1"));
    writeFakeBundle(content.path(), sampleBundle("g-a10"));
    BundleResult a1 = loadNow("g-a1");
    loadNow("g-a10").bundle->unload();

    EXPECT_FALSE(cache.clearCachedVersions("g-a1")); // in use
    EXPECT_TRUE(cache.isCached("g-a1", version));
    EXPECT_TRUE(a1.bundle->loadAsset("note"));
    a1.bundle->unload();
    EXPECT_TRUE(cache.clearCachedVersions("g-a1"));
    EXPECT_FALSE(cache.isCached("g-a1", version));
    EXPECT_TRUE(cache.isCached("g-a10", version));
    // Nothing on disk counts as cleared, while a name that is not valid is refused with false.
    EXPECT_TRUE(cache.clearCachedVersions("g-never-loaded"));
    EXPECT_FALSE(cache.clearCachedVersions("../escape"));

    BundleResult held = loadNow("g-a10");
    EXPECT_FALSE(cache.clearAll());
    EXPECT_TRUE(cache.isCached("g-a10", version));
    held.bundle.reset(); // dropping the handle unloads it too
    EXPECT_TRUE(cache.clearAll());
    EXPECT_FALSE(cache.isCached("g-a10", version));
    EXPECT_EQ(loadNow("g-a10").code, 200);
}

// ---- over HTTP

namespace {

const std::string kBase = "https://content.test/bundles/";

struct HttpCase {
    const char* label;
    // Changes the scripted replies after the good bundle is served.
    std::function<void(FakeHttpClient&, const FakeBundle&)> script;
    BundleOutcome outcome;
    int code;
};

} // namespace

struct BundleCacheHttpTest : BundleCacheTest {
    FakeHttpClient http;
    void SetUp() override {
        cache.setSource(std::make_shared<HttpBundleSource>(http));
        useBase(kBase);
    }
};

TEST_F(BundleCacheHttpTest, DownloadsOnceThenServesFromTheCache) {
    FakeBundle bundle = sampleBundle();
    serveFakeBundle(http, kBase, bundle);
    BundleResult first = loadNow("g-a1");
    EXPECT_EQ(first.code, 200);
    ASSERT_TRUE(first.bundle);
    EXPECT_EQ(*first.bundle->loadAsset("note")->text(), "Xin chào");
    // One request for the manifest and one for each file it lists. The manifest goes first because
    // the others are known from it; the 30 s is the cache's default, handed on by startFetch.
    EXPECT_EQ(http.requests().size(), 1 + bundle.files.size());
    EXPECT_EQ(http.requests()[0].url, kBase + "g-a1/manifest.json");
    EXPECT_EQ(http.requests()[0].timeoutSeconds, 30.0f);
    first.bundle->unload();

    http.clearRequests();
    EXPECT_EQ(loadNow("g-a1").code, 0);
    EXPECT_TRUE(http.requests().empty());
}

// Each case spoils the replies of an otherwise good bundle, to show that one bad part keeps the
// whole bundle out. The two wrong notes fail different checks: "Xin" has 3 bytes for the recorded
// 9, while "Xin chàO" has all 9 and is caught by its digest.
TEST_F(BundleCacheHttpTest, FailedOrDamagedDownloadsReportTheirCodeAndCacheNothing) {
    const std::string manifestUrl = kBase + "g-a1/manifest.json";
    const std::string noteUrl = kBase + "g-a1/note.txt";
    const HttpCase cases[] = {
        {"manifest 404",
         [&](FakeHttpClient& h, const FakeBundle&) { h.on(manifestUrl, FakeHttpReply::text(404)); },
         BundleOutcome::HttpError, 404},
        {"file 500", [&](FakeHttpClient& h, const FakeBundle&) { h.on(noteUrl, FakeHttpReply::text(500)); },
         BundleOutcome::HttpError, 500},
        {"no connection",
         [&](FakeHttpClient& h, const FakeBundle&) { h.on(manifestUrl, FakeHttpReply::failure()); },
         BundleOutcome::ConnectionFailure, kBundleConnectionFailure},
        {"connection lost mid-bundle",
         [&](FakeHttpClient& h, const FakeBundle&) { h.on(noteUrl, FakeHttpReply::failure("reset")); },
         BundleOutcome::ConnectionFailure, kBundleConnectionFailure},
        {"partial body",
         [&](FakeHttpClient& h, const FakeBundle&) { h.on(noteUrl, FakeHttpReply::text(200, "Xin")); },
         BundleOutcome::Invalid, kBundleInvalid},
        {"same size, wrong bytes",
         [&](FakeHttpClient& h, const FakeBundle&) { h.on(noteUrl, FakeHttpReply::text(200, "Xin chàO")); },
         BundleOutcome::Invalid, kBundleInvalid},
        {"corrupt manifest",
         [&](FakeHttpClient& h, const FakeBundle& b) {
             h.on(manifestUrl, FakeHttpReply::text(200, b.manifestText().substr(0, 40)));
         },
         BundleOutcome::Invalid, kBundleInvalid},
        {"manifest of another bundle",
         [&](FakeHttpClient& h, const FakeBundle&) {
             h.on(manifestUrl, FakeHttpReply::text(200, FakeBundle("g-b2").manifestText()));
         },
         BundleOutcome::Invalid, kBundleInvalid},
        {"escaping path",
         [&](FakeHttpClient& h, const FakeBundle&) {
             h.on(manifestUrl,
                  FakeHttpReply::text(200, escapingBundle("g-a1", "../../outside.txt").manifestText()));
             h.on(kBase + "outside.txt", FakeHttpReply::text(200, "owned"));
         },
         BundleOutcome::Invalid, kBundleInvalid},
    };
    for (const HttpCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Replies from the last case would otherwise carry over. The spoiled reply is scripted
        // after the good ones, so that it replaces one of them.
        http.clearScript();
        FakeBundle bundle = sampleBundle();
        serveFakeBundle(http, kBase, bundle);
        c.script(http, bundle);
        BundleResult r = loadNow("g-a1");
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.code, c.code);
        EXPECT_FALSE(r.bundle);
        EXPECT_FALSE(r.error.empty());
        expectNothingCached("g-a1");
        // Two steps up from a staging directory, or from a version directory, is the cache root,
        // so that is where the file would land; the line below looks one level higher as well.
        EXPECT_FALSE(fs::exists(cacheRoot / "outside.txt"));
        EXPECT_FALSE(fs::exists(cacheRoot.path().parent_path() / "outside.txt"));
    }
}

TEST_F(BundleCacheHttpTest, AServerThatNeverAnswersTimesOutAsAConnectionFailure) {
    http.on(kBase + "g-a1/manifest.json", FakeHttpReply::never());
    double start = world.time();
    // The 40 s limit leaves room for the cache's 30 s. loadNow's fallback is a connection failure
    // too, so it is the elapsed time that shows the deadline ended the load.
    BundleResult r = loadNow("g-a1", 40);
    EXPECT_EQ(r.outcome, BundleOutcome::ConnectionFailure);
    EXPECT_NEAR(world.time() - start, 30.0, 0.1);
    expectNothingCached("g-a1");

    BundleRequest quick;
    quick.name = "g-a1";
    // The request's own time-out goes before the cache's 30 s. The earlier flight is gone, so this
    // load starts a fetch with its own deadline and does not join.
    quick.timeoutSeconds = 2;
    std::optional<BundleResult> got;
    start = world.time();
    cache.load(owner, quick, [&](BundleResult res) { got = std::move(res); });
    ASSERT_TRUE(world.runUntil([&] { return got.has_value(); }, 5));
    EXPECT_TRUE(got->isConnectionFailure());
    EXPECT_NEAR(world.time() - start, 2.0, 0.1);
}

TEST_F(BundleCacheHttpTest, ArchiveLayoutIsOneRequest) {
    cache.setSource(
        std::make_shared<HttpBundleSource>(http, HttpBundleSourceOptions{.layout = BundleLayout::Archive}));
    http.on(kBase + "g-a1", FakeHttpReply::text(200, sampleBundle().archive()));
    BundleResult r = loadNow("g-a1");
    EXPECT_EQ(r.code, 200);
    EXPECT_EQ(http.requests().size(), 1u);

    http.on(kBase + "g-a2", FakeHttpReply::text(200, sampleBundle("g-a2").archive().substr(0, 100)));
    EXPECT_EQ(loadNow("g-a2").outcome, BundleOutcome::Invalid);
    expectNothingCached("g-a2");
}

TEST_F(BundleCacheTest, RealHttpAgainstALoopbackServer) {
    LoopbackServer server;
    CurlHttpClient client;
    cache.setSource(makeBundleSource(&client));
    useBase(server.url("/bundles/"));
    FakeBundle good = sampleBundle("g-good");
    serveFakeBundle(server, "/bundles/", good);
    FakeBundle cut = sampleBundle("g-cut");
    serveFakeBundle(server, "/bundles/", cut);
    server.route("/bundles/g-cut/note.txt", LoopbackResponse::cutOff("Xin chào", 3));

    auto realTimeLoad = [&](const std::string& name) {
        std::optional<BundleResult> got;
        cache.load(owner, name, [&](BundleResult r) { got = std::move(r); });
        // Real sockets need real time, which stepping alone does not give. The 2000 rounds of 2 ms
        // wait at least 4 s in all before giving up.
        for (int i = 0; i < 2000 && !got; ++i) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return got.value_or(BundleResult{});
    };
    EXPECT_EQ(realTimeLoad("g-good").code, 200);
    EXPECT_EQ(realTimeLoad("g-missing").code, 404);
    BundleResult r = realTimeLoad("g-cut");
    EXPECT_FALSE(r.bundle);
    // Whether a body that breaks off reads as a lost connection or as a wrong size is left open;
    // both are accepted, as long as nothing is cached.
    EXPECT_TRUE(r.outcome == BundleOutcome::ConnectionFailure || r.outcome == BundleOutcome::Invalid);
    expectNothingCached("g-cut");
}

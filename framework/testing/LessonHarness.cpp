/*
 * Runs a whole lesson on the real runner and keeps one record for each game the runner reports as
 * created. The constructor registers the menu and game scenes, creates the runner and listens to
 * it; a test then adds bundles and videos, calls play and moves time on with the runUntil methods.
 * Later callbacks fill in the newest record, as long as its serial number is still the runner's
 * current one. The runUntil methods poll these records and the count of menu loads.
 */
#include "framework/testing/LessonHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/BundleCache.h"
#include "engine/content/BundleSource.h"
#include "engine/testing/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/video/VideoSystem.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/content/ContentReader.h"
#include "framework/lesson/GameEnumToGameBundleName.h"
#include "framework/lesson/GamesController.h"
#include "framework/lesson/SceneInstance.h"
#include "framework/video/GameSceneVideoManager.h"
#include "framework/video/PreLoadNextGameScript.h"

namespace kibo::testing {
namespace {

// A game type without a bundle name gives an empty string instead of an error.
std::string bundleOf(GAME_TYPE type) {
    return GameEnumToGameBundleName(type).value_or("");
}

} // namespace

HarnessWorldOptions LessonHarness::worldOptions(const LessonHarnessOptions& o) {
    // The values are matched by position, so their order must follow the fields of
    // HarnessWorldOptions.
    return {o.lang, o.seed, o.deviceModel, o.games};
}

namespace {
// The library index the app ships.
std::vector<KiboBlock> shippedLibraryIndex() {
    // The path is relative to the working directory. Text that does not parse gives an empty list,
    // which the constructor's expectation then reports.
    std::ifstream in("content/app/library-index.json");
    std::stringstream text;
    text << in.rdbuf();
    std::optional<engine::Json> json = engine::parseJson(text.str());
    return json ? readBlockList(*json) : std::vector<KiboBlock>{};
}
} // namespace

// The base class is built first and copies what it needs from the options; only then are they
// moved into options_. The games are therefore registered before this body runs.
LessonHarness::LessonHarness(LessonHarnessOptions options)
    : HarnessWorld(worldOptions(options)), options_(std::move(options)) {
    engine::testing::TestWorld& w = *world_;
    if (options_.shippedContent) {
        EXPECT_TRUE(std::filesystem::is_directory("content/uploads/kibo-test/Android"))
            << "run from the repository";
        options_.scene.libraryIndex = shippedLibraryIndex();
        EXPECT_FALSE(options_.scene.libraryIndex.empty());
        // The base class has already provided settings for the test server and a fake source; both
        // are replaced here, so bundle addresses become file addresses under the absolute content
        // directory.
        shippedSettings_ = std::make_unique<ContentSettings>(
            ContentSettings{"file://" + std::filesystem::absolute("content").string()});
        w.provide<ContentSettings>(shippedSettings_.get());
        w.system<engine::BundleCache>().setSource(engine::makeBundleSource());
    }
    // Runs on each load of the menu scene, which is how the harness learns that a lesson has
    // returned there.
    w.registerScene(kMenuScene, [this](engine::World& world) {
        world.createObject("Menu");
        menuLoadedAt_ = world.time();
        ++menuLoads_;
    });
    registerGameScene(w, options_.scene);
    KiboGameManager* runner = w.createObject("KiboGameManager")->addComponent<KiboGameManager>();
    runner->contractListener = this;
    runner_ = runner;
    w.loadScene(kMenuScene);
    w.step();
    // The menu loaded by this constructor must not count as the end of a lesson.
    menuLoads_ = 0;
}

LessonHarness::~LessonHarness() {
    // The runner lives in the world, which the base class destroys after this part of the object
    // is gone, so it must not keep a pointer to this listener.
    if (runner_) runner_->contractListener = nullptr;
}

void LessonHarness::addGame(GAME_TYPE type, const engine::Json& levelSets,
                            const engine::Json& templateParams) {
    // Each language is looked up on its own. An array has no such members and serves both
    // languages; an object with only ViLevel gives that member to Vietnamese and the whole object
    // to English.
    const engine::Json* vi = levelSets.is_object() ? engine::findMember(levelSets, "ViLevel") : nullptr;
    const engine::Json* eng = levelSets.is_object() ? engine::findMember(levelSets, "EngLevel") : nullptr;
    engine::Json data = engine::Json::object();
    data["template"] = std::string(gameTypeName(type));
    data["templateParams"] = templateParams;
    data["ViLevel"] = vi ? *vi : levelSets;
    data["EngLevel"] = eng ? *eng : levelSets;
    engine::testing::FakeBundle bundle(bundleOf(type));
    bundle.json(AssetBundleManager::DATA_GAME, data);
    // The address is built before the bundle is moved into the source, since it needs the bundle's
    // name.
    const std::string url = bundleUrl(bundle.name);
    source_->add(url, std::move(bundle));
}

void LessonHarness::addProbeGame(GAME_TYPE type, ProbeParams params, const engine::Json& levelSets) {
    const engine::Json* vi = levelSets.is_object() ? engine::findMember(levelSets, "ViLevel") : nullptr;
    const engine::Json* eng = levelSets.is_object() ? engine::findMember(levelSets, "EngLevel") : nullptr;
    // The level sets go into the parameters as well as the bundle data, because buildProbeTemplate
    // fills the probe's own sets from its parameters.
    params.ViLevel = vi ? *vi : levelSets;
    params.EngLevel = eng ? *eng : levelSets;
    addGame(type, levelSets, params.toJson());
}

void LessonHarness::scriptGameBundle(GAME_TYPE type, engine::testing::FakeBundleReply reply) {
    source_->script(bundleUrl(bundleOf(type)), reply);
}

void LessonHarness::setVideo(const std::string& link, engine::VideoLinkInfo info) {
    world_->system<engine::VideoSystem>().links().set(link, std::move(info));
}

void LessonHarness::setVideoNeverReady(const std::string& link, double duration) {
    // The empty ready time is what marks the link as never ready; the duration is still set.
    setVideo(link, engine::VideoLinkInfo{std::nullopt, duration, {}});
}

int LessonHarness::bundleFetches(GAME_TYPE type) const {
    return source_->fetchCount(bundleUrl(bundleOf(type)));
}

KiboLessonInfo::Lesson LessonHarness::lesson(std::vector<KiboLessonInfo::InfoCustomGame> entries,
                                             std::string name) {
    KiboLessonInfo::Lesson l;
    l.name = std::move(name);
    l.lessonList = std::move(entries);
    return l;
}

void LessonHarness::play(const KiboLessonInfo::Lesson& lesson) {
    // The lesson is handed over before the scene loads, and the old records and menu count are
    // cleared first as well, so what the load produces belongs to this run.
    runner_->SetLesson(lesson);
    games_.clear();
    menuLoads_ = 0;
    lessonStarted_ = true;
    world_->loadScene(kGameScene);
    world_->step();
}

bool LessonHarness::runUntilMenu(double limitSeconds) {
    return runUntil(
        [this] { return menuLoads_ > 0 && isLoaded(kMenuScene) && overlay() && !overlay()->isShown(); },
        limitSeconds);
}

bool LessonHarness::runUntilSetupGame(size_t n, double limitSeconds) {
    // The size test guards the index: with n = 1 the wait goes on until a second game has been
    // created and then set up.
    return runUntil([&] { return games_.size() > n && games_[n].setupGameCalls > 0; }, limitSeconds);
}

bool LessonHarness::runUntilDone(size_t n, double limitSeconds) {
    return runUntil([&] { return games_.size() > n && games_[n].doneCalls > 0; }, limitSeconds);
}

void LessonHarness::pressBack() {
    engine::GameObject* back = world_->find("GameControls/BtnBack");
    if (!back) {
        ADD_FAILURE() << "LessonHarness: no back button (is the game scene loaded?)";
        return;
    }
    // As a finger does: a press and release on the button's centre, through the input path, so whatever
    // covers the button takes the touch instead.
    engine::testing::tapScreen(*world_, engine::ui::RectTransform::of(*back).worldRect().center());
    world_->step();
}

void LessonHarness::pressBackKey() {
    auto* games = world_->findObjectOfType<GamesController>();
    if (!games) {
        ADD_FAILURE() << "LessonHarness: no game scene for the back key";
        return;
    }
    games->Back();
    world_->step();
}

bool LessonHarness::isLoaded(const std::string& scene) const {
    return world_->isLoaded(scene);
}

GameSceneVideoManager* LessonHarness::videoManager() const {
    return world_->findObjectOfType<GameSceneVideoManager>();
}

PreLoadNextGameScript* LessonHarness::preloader() const {
    return world_->findObjectOfType<PreLoadNextGameScript>();
}

engine::GameObject* LessonHarness::currentGame() const {
    return runner_ ? runner_->currentGame.get() : nullptr;
}

LessonGameRecord* LessonHarness::running() {
    // A record whose serial differs from the runner's belongs to an earlier game, so a late
    // callback finds no record and changes nothing.
    if (games_.empty() || !runner_ || games_.back().serial != runner_->gameSerial()) return nullptr;
    return &games_.back();
}

// Adds the record that later callbacks look up through running(), so the serial is taken from the
// runner at this moment.
void LessonHarness::onGameCreated(KiboGame&, int level) {
    LessonGameRecord r;
    r.type = runner_->gameType;
    r.level = level;
    r.serial = runner_->gameSerial();
    r.createdAt = now();
    games_.push_back(r);
}

void LessonHarness::onSetupVideos(const KiboCustomData*, const KiboAbstractLevel*) {
    if (LessonGameRecord* r = running()) {
        // The time is stored on the first call only, while the counter goes on: a second call
        // leaves setupVideosAt alone and makes the count 2. The ready and setup callbacks below
        // work the same way.
        if (r->setupVideosCalls++ == 0) r->setupVideosAt = now();
    }
}

void LessonHarness::onDownloadDataDone(bool) {
    if (LessonGameRecord* r = running()) {
        if (r->readyCalls++ == 0) r->readyAt = now();
    }
}

void LessonHarness::onSetupGame(int) {
    if (LessonGameRecord* r = running()) {
        if (r->setupGameCalls++ == 0) r->setupGameAt = now();
    }
}

void LessonHarness::onDoneGame(int index, bool, DoneGameOutcome outcome) {
    if (index != KiboGameManager::kGameWon || outcome == DoneGameOutcome::Honoured) return;
    if (LessonGameRecord* r = running()) {
        if (r->doneCalls++ == 0) r->doneAt = now();
    }
}

} // namespace kibo::testing

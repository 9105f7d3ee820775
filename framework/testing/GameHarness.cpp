/*
 * Runs a single game in a simulated world and records each call it makes to its runner, so tests
 * can check timing and the game contract. The constructor wraps the level sets and builds the
 * scene objects; library items may then be added until create serves the library, reads the
 * template and lets the runner copy it. The runner and the video manager report back through the
 * on... methods into one time-stamped list, from which the queries and contractViolations work.
 * The free functions at the end use the harness for checks that apply to any game type.
 */
#include "framework/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Pointer.h"
#include "engine/video/LocalVideoPlayer.h"
#include "framework/content/ContentReader.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/CustomToast.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/sound/GameSceneSoundManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/testing/HarnessVideoManager.h"
#include "framework/video/CongratScript.h"

namespace kibo::testing {
namespace {

constexpr const char* kLibraryBundle = "lib-harness";
// The phone layout's camera, so world points map to the screen as in the game scene.
constexpr engine::Vec3 kCameraPosition{2.5f, 0, -100};
// Side of each made picture, for template sprites and library images alike.
constexpr int kPictureSize = 64;
constexpr double kDefaultClipSeconds = 1.0;
constexpr double kPromptSeconds = 2.0;
// A level number no level set reaches.
constexpr int kBeyondEveryLevelSet = 1000;
// A game beyond its level set ends within this many seconds of SetupGame.
constexpr double kBeyondSetEndSeconds = 1.0;
// The early-input sweep: the intro's length, the pause between sweeps, the longest wait for SetupGame, and
// the step of each drag.
constexpr double kEarlyInputIntroSeconds = 6;
constexpr double kEarlySweepPauseSeconds = 0.4;
constexpr double kEarlyInputLimitSeconds = 30;
// In world units, like the points the drags start from.
constexpr float kEarlyDragStep = 1.2f;

// A parse error fails the test but returns an empty object, so that the constructor can finish
// with no levels.
engine::Json parseOrFail(std::string_view text) {
    std::string error;
    if (auto json = engine::parseJson(text, {}, &error)) return *json;
    ADD_FAILURE() << "GameHarness: level sets are no JSON: " << error;
    return engine::Json::object();
}

// Whether the runner took the end report (at once, or kept until SetupGame).
bool isEnd(DoneGameOutcome outcome) {
    return outcome == DoneGameOutcome::Accepted || outcome == DoneGameOutcome::Honoured;
}

} // namespace

// Any name that is not empty gets a picture, so a template that names an unknown asset still
// builds; an empty name stands for no sprite.
SpritePtr HarnessAssets::sprite(std::string_view name) const {
    if (name.empty()) return nullptr;
    return engine::makeSprite(std::string(name), kPictureSize, kPictureSize);
}

ClipPtr HarnessAssets::clip(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = seconds.find(std::string(name));
    // Names listed in clipSeconds get that length, others one second.
    return engine::makeClip(std::string(name), it == seconds.end() ? kDefaultClipSeconds : it->second);
}

GameHarness::GameHarness(GAME_TYPE type, std::string_view levelSetsJson, GameHarnessOptions options)
    : GameHarness(type, parseOrFail(levelSetsJson), std::move(options)) {}

// The base is initialised first, so worldOptions reads the options before the last initialiser
// moves them away. After that the body must use options_, not options.
GameHarness::GameHarness(GAME_TYPE type, const engine::Json& levelSets, GameHarnessOptions options)
    : HarnessWorld(worldOptions(options)), type_(type), options_(std::move(options)) {
    assets_.seconds = options_.clipSeconds;
    const engine::Json* vi = levelSets.is_object() ? engine::findMember(levelSets, "ViLevel") : nullptr;
    const engine::Json* eng = levelSets.is_object() ? engine::findMember(levelSets, "EngLevel") : nullptr;
    dataGame_ = engine::Json::object();
    dataGame_["template"] = std::string(gameTypeName(type));
    dataGame_["templateParams"] = options_.templateParams;
    // Input with neither ViLevel nor EngLevel is itself the level set and serves both languages.
    // When just one of them is given, the other becomes an empty object, so a test for one
    // language does not quietly run on the other's levels.
    dataGame_["ViLevel"] = vi ? *vi : (eng ? engine::Json::object() : levelSets);
    dataGame_["EngLevel"] = eng ? *eng : (vi ? engine::Json::object() : levelSets);
    setUpGameWorld();
}

HarnessWorldOptions GameHarness::worldOptions(const GameHarnessOptions& o) {
    // The values are matched by position, so their order must follow the fields of
    // HarnessWorldOptions.
    return {o.lang, o.seed, o.deviceModel, o.games};
}

// Builds the scene around the game: idle prompt, runner, videos, camera and the parent object for
// the game. The runner and the video manager get a plain pointer to this harness, which the
// destructor takes back.
void GameHarness::setUpGameWorld() {
    engine::testing::TestWorld& w = *world_;
    auto* prompt = w.createObject("GameSceneSoundManager")->addComponent<GameSceneSoundManager>();
    prompt->clipCherringViAudioList = {engine::makeClip(HarnessWorld::kIdlePromptVi, kPromptSeconds)};
    prompt->clipCherringEngAudioList = {engine::makeClip(HarnessWorld::kIdlePromptEng, kPromptSeconds)};

    KiboGameManager* runner = w.createObject("KiboGameManager")->addComponent<KiboGameManager>();
    runner->contractListener = this;
    runner_ = runner;
    engine::GameObject* videoObj = w.createObject("Videos");
    auto* videos = videoObj->addComponent<HarnessVideoManager>();
    videos->harness = this;
    videos->tutPlayer = videoObj->createChild("Tutorial")->addComponent<engine::LocalVideoPlayer>();
    videos_ = videos;
    engine::testing::addTestCamera(w, kCameraPosition);
    field_ = w.createObject("GameField");
}

// The contract is checked here so that each test gets the check without asking; checkContract
// turns it off. Then the back pointers are cleared, as the runner or the video manager may outlive
// this object and must not call into it. Both are tested first because a test may have destroyed
// them.
GameHarness::~GameHarness() {
    if (options_.checkContract)
        for (const std::string& v : contractViolations())
            ADD_FAILURE() << gameTypeName(type_) << " broke the game contract: " << v;
    if (runner_) runner_->contractListener = nullptr;
    if (videos_) videos_->harness = nullptr;
}

// Describes one item as library JSON and puts its assets into the bundle. The VI and English names
// default to the key.
void GameHarness::addLibraryItem(const FakeLibraryItem& item) {
    if (libraryServed_) {
        ADD_FAILURE() << "GameHarness: library items are added before create()";
        return;
    }
    engine::Json j = engine::Json::object();
    j["keyName"] = item.key;
    j["VIName"] = item.VIName.empty() ? item.key : item.VIName;
    j["EngName"] = item.EngName.empty() ? item.key : item.EngName;
    // The number is the count of items added before, so the first item's unnamed image is
    // item0_image and the second's is item1_image.
    const std::string base = "item" + std::to_string(libraryKeys_.size()) + "_";
    auto named = [&](const std::string& given, const std::string& own) {
        return given.empty() ? base + own : given;
    };
    // An asset named by an earlier item is shared, not made again.
    auto isNew = [&](const std::string& asset) { return libraryAssets_.insert(asset).second; };
    if (item.image) {
        const std::string asset = named(item.imageName, "image");
        if (isNew(asset)) libraryBundle_.image(asset, kPictureSize, kPictureSize);
        j["image"] = asset;
    }
    auto clip = [&](const char* field, double seconds, const std::string& asset) {
        // A length of zero or less means the item lacks this sound, and its field is left out of
        // the JSON.
        if (seconds <= 0) return;
        if (isNew(asset)) libraryBundle_.audio(asset, seconds);
        j[field] = asset;
    };
    clip("wordSoundVI", item.wordSoundVI, named(item.wordSoundVIName, "vi"));
    clip("wordSoundEng", item.wordSoundEng, named(item.wordSoundEngName, "eng"));
    clip("objectSound", item.objectSound, named(item.objectSoundName, "object"));
    engine::Json order = engine::Json::array();
    for (size_t i = 0; i < item.listSoundByOrder.size(); ++i) {
        // The names may be fewer than the sounds; a part without one gets its position, such as
        // item0_part1 for the second part of the first item.
        const std::string asset =
            named(i < item.listSoundNames.size() ? item.listSoundNames[i] : "", "part" + std::to_string(i));
        if (isNew(asset)) libraryBundle_.audio(asset, item.listSoundByOrder[i]);
        order.push_back(asset);
    }
    // An item without parts has no such field at all, rather than an empty list.
    if (!order.empty()) j["listSoundByOrder"] = order;
    libraryItems_.push_back(j);
    libraryKeys_.push_back(item.key);
}

void GameHarness::addLibraryItems(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        FakeLibraryItem item;
        item.key = key;
        addLibraryItem(item);
    }
}

// Closes the library to further items and serves it once; later calls return at once. Without
// items no bundle is served, but a LibraryManager with an empty index is still made.
void GameHarness::finishLibrary() {
    if (libraryServed_) return;
    libraryServed_ = true;
    std::vector<KiboBlock> index;
    if (!libraryKeys_.empty()) {
        engine::Json data = engine::Json::object();
        data["items"] = libraryItems_;
        libraryBundle_.json(AssetBundleManager::DATA_LIBRARY, data);
        source_->add(AssetBundleManager::KIBO_BASE_URL() + kLibraryBundle, libraryBundle_);
        KiboBlock block;
        block.name = "HarnessLibrary";
        // The block names the bundle served above, and its items are the keys in the order they
        // were added.
        block.bundleName = kLibraryBundle;
        for (const std::string& key : libraryKeys_)
            block.items.emplace_back(key);
        index.push_back(std::move(block));
    }
    library_ = world_->createObject("LibraryManager")->addComponent<LibraryManager>(std::move(index));
}

namespace {
// How many handles share each object's and component's life token in a template tree: a copy whose
// references were all remapped adds none.
struct TemplateHandle {
    // Path from the template's root, with the type name added for a component.
    std::string what;
    long count = 0;
};

// Walks the tree parent first: the object, its components, then its children. The fixed order lets
// two lists of the same tree be compared entry by entry.
void collectHandles(const engine::GameObject& obj, const std::string& path,
                    std::vector<TemplateHandle>& out) {
    out.push_back({path, obj.lifeToken().use_count()});
    for (const auto& c : obj.components())
        out.push_back({path + " (" + std::string(typeid(*c).name()) + ")", c->lifeToken().use_count()});
    for (const auto& child : obj.children())
        collectHandles(*child, path + "/" + child->name(), out);
}

std::vector<TemplateHandle> templateHandles(const engine::GameObject& root) {
    std::vector<TemplateHandle> out;
    collectHandles(root, root.name(), out);
    return out;
}

// The template's objects and components more handles point at than before the copy was made.
std::vector<std::string> handlesIntoTemplate(const std::vector<TemplateHandle>& before,
                                             const engine::GameObject& root) {
    std::vector<std::string> kept;
    const std::vector<TemplateHandle> after = templateHandles(root);
    // Entries are paired by position, which holds as long as making the copy leaves the template's
    // own tree unchanged. A count that rose from 1 to 2, say, names an object that something new
    // points at.
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (after[i].count > before[i].count) kept.push_back(after[i].what);
    return kept;
}
} // namespace

// Builds the game without waiting for it to be set up, which lets a test act during the intro.
// Returns false, with a test failure, when the template cannot be read or carries no game.
bool GameHarness::create(int level) {
    if (template_) {
        ADD_FAILURE() << "GameHarness: create() runs once";
        return false;
    }
    // The library has to be in the world before the template and the levels are read and the game
    // is made.
    finishLibrary();
    std::string error;
    template_ = readGameTemplate(dataGame_, registry_, assets_, &error);
    if (!template_) {
        ADD_FAILURE() << "GameHarness: cannot build " << gameTypeName(type_) << ": " << error;
        return false;
    }
    std::string levelError;
    levels_ = readLevelSet(dataGame_, options_.lang, registry_, assets_, &levelError);
    KiboGameManager* runner = runner_.get();
    // The lesson holds this one game, so the runner's counter starts at 0 and points at it. All
    // three fields are set before CreateGame.
    runner->curLesson = {KiboLessonInfo::InfoCustomGame(type_, level, true)};
    runner->gameCount = 0;
    runner->gameType = type_;
    // Counted before the copy is made; the difference afterwards is what the copy still holds.
    const std::vector<TemplateHandle> before = templateHandles(*template_);
    if (!runner->CreateGame(*template_, field_)) {
        ADD_FAILURE() << "GameHarness: the template of " << gameTypeName(type_) << " carries no KiboGame";
        return false;
    }
    // A leftover reference fails the test but does not stop it, so the rest of the run can still
    // show its effects.
    for (const std::string& kept : handlesIntoTemplate(before, *template_))
        ADD_FAILURE() << gameTypeName(type_) << ": its copy keeps a reference into its template (" << kept
                      << "); a remapReferences entry is missing";
    return true;
}

// Calls create and then steps the world until SetupGame. The counts in the failure message tell
// how far a stalled game came: no DownloadDataDone means that it did not report itself ready.
bool GameHarness::start(int level) {
    if (!create(level)) return false;
    if (isSetUp()) return true;
    if (runUntil([this] { return isSetUp(); }, options_.startLimit)) return true;
    ADD_FAILURE() << "GameHarness: " << gameTypeName(type_) << " was never set up ("
                  << count(ContractCall::Kind::SetupVideos) << " SetupVideos, "
                  << count(ContractCall::Kind::DownloadDataDone) << " DownloadDataDone in "
                  << options_.startLimit << " s)";
    return false;
}

// Reports its own failure, so callers can simply stop on false.
bool GameHarness::runUntilDone(double limitSeconds) {
    if (runUntil([this] { return isDone(); }, limitSeconds)) return true;
    ADD_FAILURE() << "GameHarness: " << gameTypeName(type_) << " made no end report in " << limitSeconds
                  << " s";
    return false;
}

bool GameHarness::runUntilCongratDone(double limitSeconds) {
    if (runUntil([this] { return count(ContractCall::Kind::CongratDone) > 0; }, limitSeconds)) return true;
    ADD_FAILURE() << "GameHarness: the congratulation did not end in " << limitSeconds << " s";
    return false;
}

void GameHarness::tap(const engine::GameObject* obj) {
    // Fails the test instead of passing null on, since a null here usually comes from a find that
    // matched nothing.
    if (!obj) {
        ADD_FAILURE() << "GameHarness: tap of no object";
        return;
    }
    engine::testing::tap(*world_, obj);
}

void GameHarness::tapAt(engine::Vec3 p) {
    engine::testing::tapAt(*world_, p);
}

void GameHarness::drag(const engine::GameObject* obj, engine::Vec3 to, int frames) {
    if (!obj) {
        ADD_FAILURE() << "GameHarness: drag of no object";
        return;
    }
    engine::testing::drag(*world_, obj, to, frames);
}

void GameHarness::press(engine::Vec3 p) {
    engine::testing::press(*world_, p);
}
void GameHarness::moveTo(engine::Vec3 p) {
    engine::testing::moveTo(*world_, p);
}
void GameHarness::release(engine::Vec3 p) {
    engine::testing::release(*world_, p);
}

// Null when the runner is gone.
KiboGame* GameHarness::game() const {
    return runner_ ? runner_->currentKiboGame() : nullptr;
}

engine::GameObject* GameHarness::root() const {
    return runner_ ? runner_->currentGame.get() : nullptr;
}

engine::GameObject* GameHarness::find(std::string_view nameOrPath) const {
    engine::GameObject* r = root();
    if (!r) return nullptr;
    // A direct match from the game's root wins over one deeper down, so a path or a top-level name
    // is not shadowed by a nested object with the same name.
    if (engine::GameObject* c = r->findChild(nameOrPath)) return c;
    return r->findDescendant(nameOrPath);
}

GameSceneVideoManager* GameHarness::videos() const {
    return videos_.get();
}

// All entries pass through here, so they stand in call order and share the world's clock. A time
// set by the caller is overwritten.
void GameHarness::record(ContractCall call) {
    call.time = world_ ? world_->time() : 0.0;
    calls_.push_back(call);
}

void GameHarness::onGameCreated(KiboGame&, int) {
    record({ContractCall::Kind::Created});
}

// The pointers are kept, not the data. contractViolations later compares the record and walks the
// level set, so the set must still be alive then.
void GameHarness::onSetupVideos(const KiboCustomData* data, const KiboAbstractLevel* dataParent) {
    ContractCall call{ContractCall::Kind::SetupVideos};
    call.record = data;
    call.levels = dataParent;
    record(call);
}

void GameHarness::onDownloadDataDone(bool accepted) {
    ContractCall call{ContractCall::Kind::DownloadDataDone};
    call.accepted = accepted;
    record(call);
}

void GameHarness::onSetupGame(int) {
    record({ContractCall::Kind::SetupGame});
}

// Each report is stored, including refused ones and the runner's later honouring of a deferred
// end; the outcome tells them apart.
void GameHarness::onDoneGame(int index, bool cheer, DoneGameOutcome outcome) {
    ContractCall call{ContractCall::Kind::DoneGame};
    call.index = index;
    call.cheer = cheer;
    call.outcome = outcome;
    record(call);
}

int GameHarness::count(ContractCall::Kind kind) const {
    int n = 0;
    for (const auto& c : calls_)
        n += c.kind == kind;
    return n;
}

std::optional<double> GameHarness::firstTime(ContractCall::Kind kind) const {
    for (const auto& c : calls_)
        if (c.kind == kind) return c.time;
    return std::nullopt;
}

// A deferred end does not count yet: it becomes the end when the runner honours it at SetupGame.
bool GameHarness::isDone() const {
    for (const auto& c : calls_)
        if (c.kind == ContractCall::Kind::DoneGame && isEnd(c.outcome)) return true;
    return false;
}

double GameHarness::setupGameAt() const {
    // NaN compares false with every number, so a timing check on a game that was not set up fails
    // instead of passing on a made-up zero.
    return firstTime(ContractCall::Kind::SetupGame).value_or(std::numeric_limits<double>::quiet_NaN());
}

double GameHarness::doneAt() const {
    for (const auto& c : calls_)
        if (c.kind == ContractCall::Kind::DoneGame && isEnd(c.outcome)) return c.time;
    return std::numeric_limits<double>::quiet_NaN();
}

// False also when there is no end yet, so check isDone first.
bool GameHarness::doneCheer() const {
    for (const auto& c : calls_)
        if (c.kind == ContractCall::Kind::DoneGame && isEnd(c.outcome)) return c.cheer;
    return false;
}

// Replays the recorded calls in order and returns one sentence per broken rule; an empty list
// means none was broken. Rules that depend on order are checked inside the loop, totals after it.
// If no game was created there is nothing to judge.
std::vector<std::string> GameHarness::contractViolations() const {
    std::vector<std::string> out;
    if (count(ContractCall::Kind::Created) == 0) return out;
    const int videos = count(ContractCall::Kind::SetupVideos);
    if (videos != 1)
        out.push_back("SetupVideos was called " + std::to_string(videos) + " times; once is the rule");
    const int ready = count(ContractCall::Kind::DownloadDataDone);
    // Zero is accepted here, as a test may stop before the game is ready.
    if (ready > 1)
        out.push_back("DownloadDataDone was called " + std::to_string(ready) + " times; once is the rule");
    bool readySeen = false, setupSeen = false;
    int ends = 0, deferred = 0, honoured = 0;
    bool honouredLate = false;
    for (const auto& c : calls_) {
        switch (c.kind) {
        case ContractCall::Kind::SetupVideos:
            if (readySeen) out.push_back("SetupVideos came after DownloadDataDone");
            if (c.record && c.levels) {
                // The cast is there to call LevelsCount and GetItem; the set is just searched for
                // the record by address.
                auto* set = const_cast<KiboAbstractLevel*>(c.levels);
                bool member = false;
                for (int i = 0; i < set->LevelsCount() && !member; ++i)
                    member = set->GetItem(i) == c.record;
                if (!member) out.push_back("SetupVideos was given a record that is not one of its level set");
            }
            break;
        case ContractCall::Kind::DownloadDataDone:
            readySeen = true;
            break;
        case ContractCall::Kind::SetupGame:
            setupSeen = true;
            break;
        case ContractCall::Kind::DoneGame:
            if (c.outcome == DoneGameOutcome::Honoured) { // the runner's, not the game's
                ++honoured;
                // Times are compared exactly, because SetupGame and the honoured end belong to the
                // same frame. Without any SetupGame the time is NaN, which differs from everything
                // and so counts as late.
                honouredLate = honouredLate || c.time != setupGameAt();
                break;
            }
            if (c.index != KiboGameManager::kGameWon) {
                out.push_back("DoneGame with index " + std::to_string(c.index) + "; games pass -20");
                // A report with another index is listed but not counted as an end, so it does not
                // also trigger the rule of one end.
                break;
            }
            ++ends;
            // An end during the intro is fine when the runner keeps it for SetupGame (checked below).
            if (c.outcome == DoneGameOutcome::Deferred)
                ++deferred;
            else if (!setupSeen)
                out.push_back("DoneGame came before SetupGame");
            if (!c.cheer && type_ != GAME_TYPE::INTRO_GAME)
                out.push_back("DoneGame(-20, false); only the intro game passes false");
            break;
        default:
            break;
        }
    }
    if (ends > 1) out.push_back("DoneGame was called " + std::to_string(ends) + " times; once is the rule");
    // Take an end deferred at 2 s, with SetupGame at 6 s and the honoured end also at 6 s: ends,
    // deferred and honoured are all 1 and nothing is listed. If the run stops before SetupGame,
    // the missing honour is not held against the game.
    if (deferred > 0 && setupSeen && honoured != 1)
        out.push_back("the end made before SetupGame was honoured " + std::to_string(honoured) +
                      " times after it; once is the rule");
    if (honouredLate) out.push_back("the end made before SetupGame was not honoured right after it");
    return out;
}

// Starts the game with an empty level set at a level number far past it, and expects a prompt end
// followed by the congratulation.
void expectEndsBeyondItsSet(GAME_TYPE type, const GameRegistration& games) {
    GameHarnessOptions options;
    options.games = games;
    GameHarness h(type, engine::Json::object(), options);
    ASSERT_TRUE(h.start(kBeyondEveryLevelSet)) << gameTypeName(type);
    // Waits one second longer than allowed, so a slightly late game is reported as late on the
    // next line and not as one that did not end.
    ASSERT_TRUE(h.runUntilDone(kBeyondSetEndSeconds + 1)) << gameTypeName(type);
    EXPECT_LE(h.doneTime(), kBeyondSetEndSeconds) << gameTypeName(type) << " ended late beyond its level set";
    EXPECT_TRUE(h.runUntilCongratDone()) << gameTypeName(type);
    EXPECT_TRUE(h.overlayBalanced()) << gameTypeName(type);
}

// Taps each collider of the game at its centre and then drags from there.
void touchEveryCollider(GameHarness& h) {
    engine::GameObject* root = h.root();
    if (!root) return;
    // All points are gathered before the first tap, because a tap may destroy or move colliders
    // while the list is being walked.
    std::vector<engine::Vec3> points;
    for (const engine::Collider* c : root->getComponentsInChildren<engine::Collider>()) {
        const engine::Rect r = c->worldBounds();
        // Colliders without area are left out, as they give no surface to hit.
        if (r.width > 0 && r.height > 0) points.push_back({r.x + r.width / 2, r.y + r.height / 2, 0});
    }
    for (const engine::Vec3& p : points) {
        h.tapAt(p);
        h.press(p);
        // From a centre at (0, 0) the drag goes to (1.2, 1.2) and on to (2.4, -1.2), where it is
        // released.
        h.moveTo(p + engine::Vec3{kEarlyDragStep, kEarlyDragStep, 0});
        h.moveTo(p + engine::Vec3{2 * kEarlyDragStep, -kEarlyDragStep, 0});
        h.release(p + engine::Vec3{2 * kEarlyDragStep, -kEarlyDragStep, 0});
    }
}

// Sweeps all colliders again and again during a long intro, then once more after SetupGame, and
// expects at most one end. The harness's own contract check follows when h goes out of scope.
void expectTakesEarlyInput(GAME_TYPE type, const GameRegistration& games, const engine::Json& dataGame,
                           const std::vector<std::string>& libraryKeys) {
    GameHarnessOptions options;
    options.games = games;
    options.introLength = kEarlyInputIntroSeconds;
    if (const engine::Json* params = engine::findMember(dataGame, "templateParams"))
        options.templateParams = *params;
    GameHarness h(type, dataGame, options);
    h.addLibraryItems(libraryKeys);
    // create and not start, since start would step right through the intro that the sweeps are
    // meant for.
    ASSERT_TRUE(h.create(1)) << gameTypeName(type);
    int sweeps = 0;
    // The time limit ends the loop for a game that does not get set up; the assertion below then
    // reports it.
    while (!h.isSetUp() && h.now() < kEarlyInputLimitSeconds) {
        touchEveryCollider(h);
        h.advance(kEarlySweepPauseSeconds);
        ++sweeps;
    }
    ASSERT_TRUE(h.isSetUp()) << gameTypeName(type) << " was never set up";
    // The first sweep comes right after creation, so a second is needed to show that input also
    // arrived later in the intro.
    EXPECT_GT(sweeps, 1) << gameTypeName(type) << ": no sweep came between the ready report and SetupGame";
    touchEveryCollider(h);
    h.advance(1);
    int ends = 0;
    for (const ContractCall& c : h.calls())
        ends += c.kind == ContractCall::Kind::DoneGame && c.outcome != DoneGameOutcome::Honoured;
    EXPECT_LE(ends, 1) << gameTypeName(type) << " ended more than once";
}

// Fills a registry of its own with the given registration, so no world is needed. An empty
// function registers nothing here.
std::vector<GAME_TYPE> registeredGameTypes(const GameRegistration& games) {
    GameRegistry registry;
    if (games) games(registry);
    return registry.types();
}

} // namespace kibo::testing

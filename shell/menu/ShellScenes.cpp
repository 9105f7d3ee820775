/*
 * Prepares what the splash and menu scenes are built from and handles the back key between their
 * screens. Registration completes a copy of the config with the shipped lessons and library, and
 * the scene builders keep that copy, so rebuilding the menu reads none of it again. The objects
 * that outlive a scene are made separately, each only when it is not there yet.
 */
#include "shell/menu/ShellScenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "framework/core/CustomToast.h"
#include "framework/core/LoadingScript.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/sound/SoundManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/LibraryViewStateManager.h"
#include "shell/menu/MenuBuild.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/SubLibraryScript.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/DBService.h"

namespace kibo {
namespace {

// Never gives null: a file that is missing, does not parse or is not a JSON object yields an empty
// set, so callers can read lessonList without a check.
std::shared_ptr<const KiboLessonInfo> readLessonSet(const std::filesystem::path& file) {
    auto bytes = menubuild::readBytes(file);
    auto json =
        bytes
            ? engine::parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
            : std::nullopt;
    if (!json || !json->is_object()) {
        engine::Log::error("lesson set missing or unreadable: " + file.string());
        return std::make_shared<KiboLessonInfo>();
    }
    return std::make_shared<KiboLessonInfo>(KiboLessonInfo::fromJson(*json));
}

// A clip that cannot be read is left out, so the list may be shorter than the names given, or
// empty.
std::vector<ClipPtr> shippedClips(const std::filesystem::path& dir,
                                  std::initializer_list<const char*> names) {
    std::vector<ClipPtr> clips;
    for (const char* name : names)
        if (ClipPtr clip = menubuild::clip(dir, name)) clips.push_back(clip);
    return clips;
}

} // namespace

LessonSets LessonSets::load(const std::filesystem::path& dir) {
    LessonSets sets;
    // Slot 0 is age 3, so "age5-eng.json" goes to eng[2].
    for (int age = 3; age <= 6; ++age) {
        sets.eng[age - 3] = readLessonSet(dir / ("age" + std::to_string(age) + "-eng.json"));
        sets.vi[age - 3] = readLessonSet(dir / ("age" + std::to_string(age) + "-vi.json"));
    }
    return sets;
}

void ensurePersistentObjects(engine::World& world, const ShellConfig& config) {
    if (!world.findObjectOfType<LoadingScript>()) LoadingScript::create(world);
    if (!world.findObjectOfType<CustomToast>()) CustomToast::create(world);
    // The clips are read only when no sound manager is found, which spares a later call the
    // loading.
    if (!SoundManager::Exists() && !world.findObjectOfType<SoundManager>()) {
        const std::filesystem::path sounds = config.contentDir / "sounds";
        SoundSetup setup;
        setup.backgroundM = shippedClips(sounds, {"music-menu"});
        setup.inGameM = shippedClips(sounds, {"music-game"});
        setup.correctSounds = shippedClips(sounds, {"correct-1", "correct-2"});
        setup.incorrectSounds = shippedClips(sounds, {"incorrect-1", "incorrect-2"});
        setup.wrongClipsEng = shippedClips(sounds, {"wrong-eng"});
        setup.wrongClipsVi = shippedClips(sounds, {"wrong-vi"});
        SoundManager::create(world, setup);
    }
    // Called for their effect alone: asking for the instance makes the object if there is none.
    DBService::Instance();
    KiboGameManager::Instance();
    OtherAppDataStorer::Instance();
    LibraryViewStateManager::Instance();
}

// Missing means a null pointer. A set that is present but has no lessons counts as given and
// stays.
void LessonSets::fillMissing(const std::filesystem::path& dir) {
    auto missing = [](const auto& group) {
        return std::any_of(group.begin(), group.end(), [](const auto& set) { return !set; });
    };
    if (!missing(eng) && !missing(vi)) return;
    // Reads all eight files even if one set is missing, but takes over only the missing ones: with
    // just vi[1] null, only the content of "age4-vi.json" is used.
    const LessonSets shipped = load(dir);
    for (int i = 0; i < 4; ++i) {
        if (!eng[i]) eng[i] = shipped.eng[i];
        if (!vi[i]) vi[i] = shipped.vi[i];
    }
}

void registerShellScenes(engine::World& world, const ShellConfig& config) {
    ShellConfig resolved = config;
    resolved.lessons.fillMissing(config.contentDir / "lessons");
    if (!resolved.library) resolved.library = LibraryContent::load(config.contentDir);
    // The builders hold the config by value because they run later, when the caller's config may
    // be gone. The copies share the lesson sets through their pointers.
    world.registerScene(kSplashScene, [resolved](engine::World& w) { buildSplashScene(w, resolved); });
    world.registerScene(kMenuScene, [resolved](engine::World& w) { buildMenuScene(w, resolved); });
}

void startAtSplash(engine::World& world) {
    world.loadScene(kSplashScene);
}

void handleMenuBackKey(engine::World& world) {
    // Without a view manager in the world the key does nothing.
    ViewManager* vm = world.findObjectOfType<ViewManager>() ? ViewManager::Find() : nullptr;
    if (!vm) return;
    // The map and the curriculum list have their own way back, which a plain ShowLastView would
    // skip; for the map this includes giving up a lesson about to start. With no current view both
    // casts give null and the last branch runs.
    if (auto* map = dynamic_cast<ChoseLessonScript*>(vm->currView.get()))
        map->OnBtnBackClick();
    else if (auto* list = dynamic_cast<SubLibraryScript*>(vm->currView.get()))
        list->OnBtnBackClick();
    else
        vm->ShowLastView();
}

} // namespace kibo

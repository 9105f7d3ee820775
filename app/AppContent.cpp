/*
 * Turns the --content and --lesson values into content places and a lesson, and reads the content
 * for the shell, the game scene and the congratulation from the app directory. The game scene and
 * the congratulation begin as placeholders, and a shipped file replaces its own part only when it
 * can be read, so incomplete content still gives a usable result. Bad command line values are
 * handled differently: they return none and leave the message to the caller. No state is kept
 * between calls.
 */
#include "app/AppContent.h"

#include <charconv>

#include "app/Options.h"
#include "app/SampleConfig.h"
#include "engine/content/BundleSource.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "framework/content/ContentReader.h"
#include "shell/menu/MenuBuild.h"

namespace app {

namespace {

// Files and directories of the shipped content.
constexpr const char* kAppDir = "app";
constexpr const char* kSoundsDir = "sounds";
constexpr const char* kLessonsDir = "lessons";
constexpr const char* kLibraryIndexFile = "library-index.json";
// Clip names carry no extension; menubuild::clip() takes the bare name with the sounds directory.
constexpr const char* kIdlePromptVi = "idle-vi";
constexpr const char* kIdlePromptEng = "idle-eng";
constexpr const char* kCheerVi = "cheer-vi";
constexpr const char* kCheerEng = "cheer-eng";
constexpr const char* kCongratsDir = "congrats";
constexpr const char* kVideosDir = "videos";
constexpr const char* kIdleVideosFile = "idle.json";

std::string withoutTrailingSlash(std::string url) {
    while (url.ends_with('/'))
        url.pop_back();
    return url;
}

std::filesystem::path appDir(const std::filesystem::path& contentDir) {
    // Without a content directory the path is relative, so files are looked for from the working
    // directory.
    return contentDir.empty() ? std::filesystem::path(kAppDir) : contentDir / kAppDir;
}

// The shipped clip `name` as the only entry of a list, or `fallback` when it is missing.
std::vector<kibo::ClipPtr> shippedOr(const std::filesystem::path& sounds, const char* name,
                                     std::vector<kibo::ClipPtr> fallback) {
    // One shipped clip replaces the whole fallback list. The fallback is taken by value, so
    // callers can pass the same field they assign the result to.
    if (kibo::ClipPtr clip = kibo::menubuild::clip(sounds, name)) return {clip};
    return fallback;
}

} // namespace

std::optional<ContentPlaces> resolveContent(std::string_view option, const std::filesystem::path& shipped,
                                            const kibo::ServerSettings& settings) {
    ContentPlaces places;
    if (!option.empty()) {
        std::optional<std::string> url = contentBaseUrl(option);
        // None means the value was neither a URL nor a directory; the caller reports it.
        if (!url) return std::nullopt;
        places.server = withoutTrailingSlash(*url);
        // A file URL yields its directory, so content and server are the same place. A web address
        // yields an empty path, and the shipped directory then supplies the local files.
        places.dir = engine::FileBundleSource::pathOfUrl(*url);
        if (places.dir.empty()) places.dir = shipped;
        return places;
    }
    places.dir = shipped;
    // The built-in settings name an .invalid host: no server, the shipped bundles are served from disk.
    if (isContentUrl(settings.contentBaseUrl) && !isUnreachableBase(settings.contentBaseUrl))
        places.server = withoutTrailingSlash(settings.contentBaseUrl);
    else if (!shipped.empty())
        places.server = withoutTrailingSlash(fileUrlOf(shipped));
    return places;
}

// Reads one item per pass. For "B59,B60:2" the first pass takes "B59" at level 1 and drops four
// characters; the second splits "B60:2" at the colon, reads level 2, finds no further comma and
// returns both entries in that order. The first bad item rejects the whole list.
std::optional<kibo::KiboLessonInfo::Lesson> lessonOf(std::string_view codes, std::string* error) {
    kibo::KiboLessonInfo::Lesson lesson;
    lesson.name = "Lesson";
    while (true) {
        const size_t comma = codes.find(',');
        // With no comma left, the position is npos and the item is the whole remainder.
        std::string_view item = codes.substr(0, comma);
        int level = 1;
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            const std::string_view digits = item.substr(colon + 1);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
            // The three tests cover different mistakes: ec catches "x", an empty level and a
            // number too large for int; the end check catches leftovers such as ":3" in "2:3"; the
            // last refuses 0 and negative levels.
            if (ec != std::errc() || end != digits.data() + digits.size() || level < 1) {
                if (error) *error = "bad level in \"" + std::string(item) + "\"";
                return std::nullopt;
            }
            item = item.substr(0, colon);
        }
        // An empty item fails here too, so an empty value and a trailing comma as in "B59," are
        // both refused. Case matters: "b59" is not a code.
        const std::optional<kibo::GAME_TYPE> type = kibo::gameTypeFromName(item);
        if (!type) {
            if (error) *error = "no game code \"" + std::string(item) + "\"";
            return std::nullopt;
        }
        lesson.lessonList.emplace_back(*type, level, true);
        if (comma == std::string_view::npos) return lesson;
        codes.remove_prefix(comma + 1);
    }
}

kibo::ShellConfig shellConfigFor(const std::filesystem::path& contentDir) {
    kibo::ShellConfig config;
    config.contentDir = appDir(contentDir);
    config.lessons.fillMissing(config.contentDir / kLessonsDir);
    // Read once, so the library's saved state names the same categories in every menu scene.
    config.library = kibo::LibraryContent::load(config.contentDir);
    return config;
}

namespace {

// The teacher's idle loops of one language from the shipped index (`{"English": [{"name", "path",
// "length"}], ...}`), or `fallback` when it lists none.
std::vector<engine::VideoClipPtr> idleClipsOr(const std::filesystem::path& dir, const engine::Json& index,
                                              const char* language,
                                              std::vector<engine::VideoClipPtr> fallback) {
    // An index that is not an object is treated like one without this language.
    const engine::Json* list = index.is_object() ? engine::findMember(index, language) : nullptr;
    if (!list || !list->is_array()) return fallback;
    std::vector<engine::VideoClipPtr> clips;
    for (const engine::Json& e : *list) {
        const engine::Json* name = engine::findMember(e, "name");
        const engine::Json* path = engine::findMember(e, "path");
        const engine::Json* length = engine::findMember(e, "length");
        // An entry with a missing or mistyped field is skipped by itself; the others still count.
        if (!name || !name->is_string() || !path || !path->is_string() || !length || !length->is_number())
            continue;
        const std::string file = path->get<std::string>();
        // Only a plain name directly inside dir is accepted. "sub/a.mp4" is skipped, and so is any
        // name containing two dots in a row.
        if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos)
            continue;
        clips.push_back(
            engine::makeVideoClip(name->get<std::string>(), length->get<double>(), (dir / file).string()));
    }
    // When no entry survives, the placeholders stay, so the teacher is not left with an empty
    // list.
    return clips.empty() ? fallback : clips;
}

} // namespace

kibo::GameSceneContent gameSceneContentFor(const std::filesystem::path& contentDir) {
    kibo::GameSceneContent content = kibo::GameSceneContent::placeholder();
    const std::filesystem::path app = appDir(contentDir);
    const std::filesystem::path sounds = app / kSoundsDir;
    content.idlePromptsVi = shippedOr(sounds, kIdlePromptVi, content.idlePromptsVi);
    content.idlePromptsEng = shippedOr(sounds, kIdlePromptEng, content.idlePromptsEng);
    const std::filesystem::path videos = app / kVideosDir;
    // A missing or unparsable index leaves both languages' placeholder clips in place without a
    // warning.
    if (const auto indexBytes = kibo::menubuild::readBytes(videos / kIdleVideosFile)) {
        const auto idle = engine::parseJson(
            std::string_view(reinterpret_cast<const char*>(indexBytes->data()), indexBytes->size()));
        if (idle) {
            // Each language falls back separately, so an index that lists only English still
            // leaves the Vietnamese placeholders.
            content.teacherIdleClipsVi = idleClipsOr(videos, *idle, "Vietnamese", content.teacherIdleClipsVi);
            content.teacherIdleClipsEng = idleClipsOr(videos, *idle, "English", content.teacherIdleClipsEng);
        }
    }

    const std::filesystem::path index = app / kLibraryIndexFile;
    const auto bytes = kibo::menubuild::readBytes(index);
    // An unreadable file and invalid JSON both end as none, so the single warning below covers
    // them as well as JSON that is not an object.
    const auto json =
        bytes
            ? engine::parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
            : std::nullopt;
    if (json && json->is_object())
        content.libraryIndex = kibo::readBlockList(*json);
    else
        engine::Log::warning("content: no library index at " + index.string() + "; library look-ups fail");
    return content;
}

kibo::CongratContent congratContentFor(const std::filesystem::path& contentDir) {
    kibo::CongratContent content = kibo::CongratContent::placeholder();
    const std::filesystem::path sounds = appDir(contentDir) / kSoundsDir;
    content.engCheers = shippedOr(sounds, kCheerEng, content.engCheers);
    content.viCheers = shippedOr(sounds, kCheerVi, content.viCheers);
    // Each animation's backdrop and sound, where the content ships them under its name.
    const std::filesystem::path backdrops = appDir(contentDir) / kCongratsDir;
    // The three lists run in parallel: entry i of backgrounds and of sounds belongs to animation
    // i. The size checks allow either list to be shorter than anims.
    for (size_t i = 0; i < content.anims.size(); ++i) {
        // One name finds both files: the picture in the congrats directory and the clip in the
        // sounds directory. Each is replaced independently, so an animation can have a shipped
        // sound over a placeholder backdrop.
        const std::string& name = content.anims[i].name;
        if (i < content.backgrounds.size())
            if (engine::SpriteRef picture = kibo::menubuild::picture(backdrops, name))
                content.backgrounds[i] = picture;
        if (i < content.sounds.size())
            if (kibo::ClipPtr clip = kibo::menubuild::clip(sounds, name)) content.sounds[i] = clip;
    }
    return content;
}

} // namespace app

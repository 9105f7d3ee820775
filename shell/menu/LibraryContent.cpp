/*
 * Reads the category file and turns it into game data, resolving the names in it on the way:
 * pictures through an AssetResolver, lesson sets through a callback that reads one more file per
 * name. A bad category file gives an empty library, while an unusable picture or lesson set name
 * gives only a null for that entry. The terms are kept aside until addTerms merges them into the
 * interface's texts.
 */
#include "shell/menu/LibraryContent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/Services.h"
#include "shell/menu/MenuBuild.h"

namespace kibo {
namespace {

// Names in the file are plain file names without extension: nothing that could leave their directory.
bool plainName(std::string_view name) {
    // "unit_1-a" passes, while "../x", "a.json" and an empty name do not. The unsigned char
    // parameter matters because isalnum is undefined for negative values.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::optional<engine::Json> readJson(const std::filesystem::path& file) {
    // A missing file, broken JSON and a root that is not an object all give the same empty result,
    // so callers need one test only.
    auto bytes = menubuild::readBytes(file);
    if (!bytes) return std::nullopt;
    auto json =
        engine::parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

// The pictures of library/ by name.
class LibraryPictures : public AssetResolver {
public:
    explicit LibraryPictures(std::filesystem::path dir) : dir_(std::move(dir)) {}
    SpritePtr sprite(std::string_view name) const override {
        return plainName(name) ? menubuild::picture(dir_, std::string(name)) : nullptr;
    }

private:
    std::filesystem::path dir_;
};

} // namespace

LibraryContent LibraryContent::load(const std::filesystem::path& contentDir) {
    LibraryContent content;
    const std::filesystem::path file = contentDir / "library" / "categories.json";
    const std::optional<engine::Json> json = readJson(file);
    if (!json) {
        engine::Log::error("library categories missing or unreadable: " + file.string());
        return content;
    }
    const LibraryPictures pictures(contentDir / "library");
    const std::filesystem::path lessons = contentDir / "lessons";
    // The callback refers to local variables of load, so it may be used only while load runs.
    LessonSetResolver sets = [&](std::string_view name) -> std::shared_ptr<KiboLessonInfo> {
        if (!plainName(name)) return nullptr;
        const std::optional<engine::Json> set = readJson(lessons / (std::string(name) + ".json"));
        if (!set) return nullptr;
        auto info = std::make_shared<KiboLessonInfo>(KiboLessonInfo::fromJson(*set));
        // Parsing the set yields picture names only; the pictures for the set and for each of its
        // lessons are filled in here.
        info->img = pictures.sprite(info->imgName);
        for (auto& lesson : info->lessonList)
            lesson.banner = pictures.sprite(lesson.bannerName);
        return info;
    };
    if (const engine::Json* list = engine::findMember(*json, "categories"); list && list->is_array())
        for (const auto& c : *list)
            content.categories.push_back(
                std::make_shared<KiboGameCategory>(KiboGameCategory::fromJson(c, pictures, sets)));
    // The table is wrapped under "terms" again, the shape that addTerms looks for and that
    // Localization::load is given.
    if (const engine::Json* terms = engine::findMember(*json, "terms"); terms && terms->is_object())
        content.terms["terms"] = *terms;
    return content;
}

void LibraryContent::addTerms() const {
    const engine::Json* table = engine::findMember(terms, "terms");
    if (!table || !table->is_object()) return;
    engine::Localization& texts = localization();
    // Terms are kept or added whole: if the interface knows "a" and the file has "a" and "b", only
    // "b" is loaded, even if the file's "a" has more languages.
    engine::Json missing = engine::Json::object();
    for (const auto& [term, byLanguage] : table->items())
        if (!texts.has(term)) missing[term] = byLanguage;
    engine::Json doc = engine::Json::object();
    doc["terms"] = missing;
    texts.load(doc);
}

} // namespace kibo

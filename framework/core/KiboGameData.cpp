/*
 * Builds lesson sets, library games and categories from parsed JSON. A category reads its games
 * through LibraryGame and fetches its lesson sets by name from the resolver it is given, while
 * game codes in lessons and library games go through one shared reader. Bad entries are dropped
 * one at a time, so the rest of the content still loads.
 */
#include "framework/core/KiboGameData.h"

#include "engine/core/Log.h"

namespace kibo {
namespace {

// A game code stored as its integer or its name.
std::optional<GAME_TYPE> readGameType(const engine::Json* t) {
    // The integer is tried first, and the name only if that gave no known code: 0 becomes A1 at
    // once, "A1Z" is found by name, and 999 matches neither and yields nothing.
    std::optional<GAME_TYPE> type;
    if (auto n = engine::asInt(t)) type = gameTypeFromInt(*n);
    if (!type)
        if (auto s = engine::asText(t)) type = gameTypeFromName(*s);
    return type;
}

// Treats a member of another type like a missing one, so callers need a single null check.
const engine::Json* arrayMember(const engine::Json& j, std::string_view name) {
    const engine::Json* member = engine::findMember(j, name);
    return member && member->is_array() ? member : nullptr;
}

} // namespace

// Pictures are kept by name only, in imgName and bannerName; no resolver is passed in, so the
// sprite pointers stay null.
KiboLessonInfo KiboLessonInfo::fromJson(const engine::Json& j) {
    KiboLessonInfo info;
    info.assetName = engine::getText(j, "name");
    info.label = engine::getText(j, "label");
    info.imgName = engine::getText(j, "img");
    if (const engine::Json* lessons = engine::findMember(j, "lessonList"); lessons && lessons->is_array()) {
        for (const auto& l : *lessons) {
            Lesson lesson;
            lesson.name = engine::getText(l, "name");
            lesson.bannerName = engine::getText(l, "banner");
            if (const engine::Json* games = engine::findMember(l, "lessonList"); games && games->is_array()) {
                for (const auto& g : *games) {
                    const std::optional<GAME_TYPE> type = readGameType(engine::findMember(g, "gameType"));
                    if (!type) continue;
                    // A game without a level starts at level 1, since levels are 1-based.
                    lesson.lessonList.emplace_back(*type, engine::getInt(g, "level", 1),
                                                   engine::getBool(g, "staticPos"));
                }
            }
            // The lesson is added even if all its games were skipped, so the positions of later
            // lessons do not shift.
            info.lessonList.push_back(std::move(lesson));
        }
    }
    return info;
}

std::optional<LibraryGame> LibraryGame::fromJson(const engine::Json& j, const AssetResolver& assets) {
    const engine::Json* game = engine::findMember(j, "game");
    const std::optional<GAME_TYPE> type =
        game ? readGameType(engine::findMember(*game, "type")) : std::nullopt;
    // This check also guards the uses of *game below: a type can only be present when `game` was
    // found.
    if (!type) return std::nullopt;
    // levelProgress is left empty because it belongs to the player, not to the content.
    LibraryGame g;
    g.assetName = engine::getText(j, "name");
    g.game.type = *type;
    g.game.name = engine::getText(*game, "name");
    g.game.bannerPic = assets.sprite(engine::getText(*game, "bannerPic"));
    g.isPlayRandomly = engine::getBool(j, "isPlayRandomly");
    g.isNotShowInEngLang = engine::getBool(j, "isNotShowInEngLang");
    g.isNotShowInViLang = engine::getBool(j, "isNotShowInViLang");
    return g;
}

KiboGameCategory KiboGameCategory::fromJson(const engine::Json& j, const AssetResolver& assets,
                                            const LessonSetResolver& lessonSets) {
    KiboGameCategory c;
    c.category.categoryName = engine::getText(j, "categoryName");
    c.category.isCustomCategoryName = engine::getBool(j, "isCustomCategoryName");
    c.category.isShowOnDebugMode = engine::getBool(j, "isShowOnDebugMode");
    c.category.categoryNameEng = engine::getText(j, "categoryNameEng");
    c.category.categoryNameVi = engine::getText(j, "categoryNameVi");
    c.category.categoryImage = assets.sprite(engine::getText(j, "categoryImage"));
    c.isPlayedByCurriculum = engine::getBool(j, "isPlayedByCurriculum");
    if (const engine::Json* games = arrayMember(j, "games")) {
        for (const auto& g : *games) {
            // A dropped game is logged with the category name, which is why that name is read
            // before the games.
            if (auto game = LibraryGame::fromJson(g, assets))
                c.category.games.push_back(std::make_shared<LibraryGame>(std::move(*game)));
            else
                engine::Log::warning("library game without a known type in " + c.category.categoryName);
        }
    }
    // Appends the sets in the order they are named, so the JSON decides their order.
    auto readSets = [&](std::string_view member, std::vector<std::shared_ptr<KiboLessonInfo>>& out) {
        const engine::Json* names = arrayMember(j, member);
        if (!names) return;
        for (const auto& n : *names) {
            const std::string name = engine::asText(&n).value_or("");
            // An empty resolver is handled like one that finds nothing: each name is logged as
            // missing and the list stays empty. Calling an empty std::function would throw.
            if (auto set = lessonSets ? lessonSets(name) : nullptr)
                out.push_back(std::move(set));
            else
                engine::Log::warning("library lesson set missing: " + name);
        }
    };
    readSets("lessonInfoEng", c.lessonInfoEng);
    // This member starts with a capital letter, unlike "lessonInfoEng"; the content has to use the
    // same spelling.
    readSets("LessonInfoVi", c.LessonInfoVi);
    return c;
}

} // namespace kibo

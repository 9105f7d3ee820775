// A game bundle's "DataGame" asset, and the authored lesson and category types.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/GameType.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Lang.h"

namespace kibo {

// The asset "DataGame": the game's template and its level sets per content language.
struct KiboGameData {
    std::shared_ptr<engine::GameObject> templateObject;
    std::shared_ptr<KiboAbstractLevel> ViLevel;
    std::shared_ptr<KiboAbstractLevel> EngLevel;
    // The level set for the learning language (Vietnamese content only for VI).
    std::shared_ptr<KiboAbstractLevel> levelsFor(Lang lang) const {
        return usesVietnameseContent(lang) ? ViLevel : EngLevel;
    }
};

// A lesson set and its lessons.
struct KiboLessonInfo {
    struct InfoCustomGame {
        InfoCustomGame() = default;
        InfoCustomGame(GAME_TYPE type, int lvl, bool isStatic)
            : gameType(type), level(lvl), staticPos(isStatic) {}
        GAME_TYPE gameType = GAME_TYPE::A1;
        int level = 1;
        bool staticPos = false;
        friend bool operator==(const InfoCustomGame&, const InfoCustomGame&) = default;
    };
    struct Lesson {
        SpritePtr banner;
        std::string bannerName;
        std::string name;
        std::vector<InfoCustomGame> lessonList;
    };
    std::string assetName;
    std::string label;
    SpritePtr img;
    std::string imgName;
    std::vector<Lesson> lessonList;

    // Read a lesson set from JSON; `gameType` entries are integers or code names. Unknown codes are skipped.
    static KiboLessonInfo fromJson(const engine::Json& json);
};

// Resolves a lesson set that library content names ("age3-eng"); null when there is none.
using LessonSetResolver = std::function<std::shared_ptr<KiboLessonInfo>(std::string_view name)>;

// A game as the library shows it, with its level progress.
struct LibraryGame {
    struct Game {
        GAME_TYPE type = GAME_TYPE::A1;
        // Localization term of the game's title.
        std::string name;
        SpritePtr bannerPic;
    };
    // The asset's name: progress is stored under "List Progress Game " + assetName.
    std::string assetName;
    Game game;
    // The ten levels of a library lesson are random unplayed levels; otherwise the next ones in order.
    bool isPlayRandomly = false;
    // No tile while the learning language is ENG / VI.
    bool isNotShowInEngLang = false;
    bool isNotShowInViLang = false;
    // Levels already played (1-based), in the order played; filled at run time.
    std::vector<int> levelProgress;

    // Read from JSON ({"name", "game": {"type", "name", "bannerPic"}, the three flags}); `type` is an
    // integer or a code name. None when the type is missing or unknown.
    static std::optional<LibraryGame> fromJson(const engine::Json& json, const AssetResolver& assets);
};

// A learning category of the game library.
struct KiboGameCategory {
    struct Category {
        std::string categoryName;
        bool isCustomCategoryName = false;
        bool isShowOnDebugMode = false;
        std::string categoryNameEng;
        std::string categoryNameVi;
        SpritePtr categoryImage;
        std::vector<std::shared_ptr<LibraryGame>> games;
    };
    Category category;
    bool isPlayedByCurriculum = false;
    std::vector<std::shared_ptr<KiboLessonInfo>> lessonInfoEng;
    std::vector<std::shared_ptr<KiboLessonInfo>> LessonInfoVi;
    // The lesson sets for the learning language (Vietnamese only for VI).
    const std::vector<std::shared_ptr<KiboLessonInfo>>& getLessonInfo(Lang lang) const {
        return usesVietnameseContent(lang) ? LessonInfoVi : lessonInfoEng;
    }

    // Read from JSON: the category's fields at the top level ("categoryImage" a picture name, "games" a list
    // of library games, "lessonInfoEng" and "LessonInfoVi" lists of lesson-set names). Games and sets that
    // cannot be read are left out (logged).
    static KiboGameCategory fromJson(const engine::Json& json, const AssetResolver& assets,
                                     const LessonSetResolver& lessonSets);
};

} // namespace kibo

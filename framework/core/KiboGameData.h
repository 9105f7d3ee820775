// A game bundle's "DataGame" asset, and the authored lesson and category types.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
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

// A game as the library shows it, with its level progress (completed by the library screens).
struct LibraryGame {
    std::string name; // the asset's name: progress is stored under "List Progress Game " + name
    GAME_TYPE gameType = GAME_TYPE::A1;
    std::string gameName;
    SpritePtr banner;
    bool isRandomLevel = false;
    bool hideVi = false;
    bool hideEng = false;
    std::vector<int> levelProgress;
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
};

} // namespace kibo

#include "framework/core/KiboGameData.h"

namespace kibo {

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
                    const engine::Json* t = engine::findMember(g, "gameType");
                    std::optional<GAME_TYPE> type;
                    if (auto n = engine::asInt(t)) type = gameTypeFromInt(*n);
                    if (!type)
                        if (auto s = engine::asText(t)) type = gameTypeFromName(*s);
                    if (!type) continue;
                    lesson.lessonList.emplace_back(*type, engine::getInt(g, "level", 1),
                                                   engine::getBool(g, "staticPos"));
                }
            }
            info.lessonList.push_back(std::move(lesson));
        }
    }
    return info;
}

} // namespace kibo

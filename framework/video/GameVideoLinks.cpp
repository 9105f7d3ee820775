/*
 * Turns a level record into intro, tutorial and end links with their timers for one learning
 * language, and draws a tutorial from the level set where the record has none. The result is
 * indexed by role. A link left empty drops out of the count, which is how callers learn that there
 * is nothing to load.
 */
#include "framework/video/GameVideoLinks.h"

#include <algorithm>

namespace kibo {

const char* roleName(VideoRole role) {
    switch (role) {
    case VideoRole::Intro:
        return "intro";
    case VideoRole::Tutorial:
        return "tutorial";
    case VideoRole::End:
        return "end";
    }
    return "?";
}

int GameVideoLinks::count() const {
    return static_cast<int>(
        std::count_if(link.begin(), link.end(), [](const std::string& l) { return !l.empty(); }));
}

GameVideoLinks GetAllLinks(const KiboCustomData& data, const KiboAbstractLevel* dataParent, Lang lang,
                           engine::Rng& rng, const std::string& heldTutorial) {
    GameVideoLinks out;
    // Chooses the record's fields only. The random list below goes by usesEnglishVoices instead,
    // so INDO gets the English intro but a tutorial from randomTutVidList2.
    const bool vi = usesVietnameseContent(lang);
    out.of(VideoRole::Intro) = vi ? data.introVidVi : data.introVidEng;
    out.of(VideoRole::Tutorial) = vi ? data.tutVidVi : data.tutVidEng;
    out.of(VideoRole::End) = vi ? data.endVidVi : data.endVidEng;
    out.timer = {vi ? data.introVidViTimer : data.introVidEngTimer,
                 vi ? data.tutVidViTimer : data.tutVidEngTimer,
                 vi ? data.endVidViTimer : data.endVidEngTimer};
    // Only the link is filled in: the timer stays the record's own, and an empty list leaves the
    // tutorial skipped.
    if (dataParent && dataParent->isRandomTutVidForAllLevels && out.of(VideoRole::Tutorial).empty()) {
        const auto& list =
            usesEnglishVoices(lang) ? dataParent->randomTutVidList : dataParent->randomTutVidList2;
        if (!heldTutorial.empty() && std::find(list.begin(), list.end(), heldTutorial) != list.end())
            out.of(VideoRole::Tutorial) = heldTutorial;
        else if (!list.empty())
            out.of(VideoRole::Tutorial) = list[static_cast<size_t>(rng.index(static_cast<int>(list.size())))];
    }
    return out;
}

} // namespace kibo

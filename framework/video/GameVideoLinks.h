// The teacher-video links of one level record for the learning language.
#pragma once

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"
#include "framework/core/Lang.h"

namespace kibo {

// The three teacher videos around a game, in the order their players are named.
enum class VideoRole { Intro = 0, Tutorial = 1, End = 2 };
// Number of teacher videos per game.
constexpr int kVideoRoleCount = 3;
// Short name of a role for log lines ("intro", "tutorial", "end").
const char* roleName(VideoRole role);

// A record's intro, tutorial and end links (empty: skip that video) and their cut timers (0: play to the
// end).
struct GameVideoLinks {
    std::array<std::string, kVideoRoleCount> link;
    std::array<double, kVideoRoleCount> timer{};

    const std::string& of(VideoRole r) const { return link[static_cast<int>(r)]; }
    std::string& of(VideoRole r) { return link[static_cast<int>(r)]; }
    double timerOf(VideoRole r) const { return timer[static_cast<int>(r)]; }
    // Number of links that are not empty.
    int count() const;
    friend bool operator==(const GameVideoLinks&, const GameVideoLinks&) = default;
};

// Links and timers of `data` for `lang`: the Vietnamese fields for VI, the English ones otherwise. When the
// level set asks for random tutorials and the record has none, a random link of the list for the voices of
// `lang` is drawn from `rng`; `heldTutorial`, when it is in that list, is taken instead of a draw, so a
// video already preloaded for this record is not fetched again.
GameVideoLinks GetAllLinks(const KiboCustomData& data, const KiboAbstractLevel* dataParent, Lang lang,
                           engine::Rng& rng, const std::string& heldTutorial = {});

} // namespace kibo

// The lesson map's parts: the scroll view's references, a segment of three points, a point, and the
// animated decorations.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace kibo {

class ChoseLessonScript;
class ChoseLessonPoint;

// On the map's scroll-view template: the parts Setup takes from each fresh copy.
class ChoseLessonScroll : public engine::Cloneable<ChoseLessonScroll> {
public:
    engine::Ref<engine::GameObject> content, progress, waveContainer, skele;
    void remapReferences(const engine::Remap& r) override {
        r(content);
        r(progress);
        r(waveContainer);
        r(skele);
    }
};

// One map segment: three points in map order, the end marker and a star decoration.
class ChoseLessonWave : public engine::Cloneable<ChoseLessonWave> {
public:
    std::vector<engine::Ref<ChoseLessonPoint>> points;
    // Off until this is the last segment.
    engine::Ref<engine::GameObject> endPos;
    // A decoration whose first child is a picture.
    engine::Ref<engine::GameObject> star;
    void remapReferences(const engine::Remap& r) override {
        r(points);
        r(endPos);
        r(star);
    }
};

// One numbered point of the map; a tap chooses its lesson.
class ChoseLessonPoint : public engine::Cloneable<ChoseLessonPoint> {
public:
    // Scale of the number label when the point is tapped.
    static constexpr float kTappedNumberScale = 1.4f;

    // The open look, the selection mark, and the reward (three star pictures as children 0 to 2).
    engine::Ref<engine::GameObject> unLocked, unLockedChosen, starReward;
    // 0-based position among the map's points.
    int index = 0;
    // The point's number, and the transform of its label.
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::GameObject> num;
    // Its map.
    engine::Ref<ChoseLessonScript> choseLesScr;
    // The grade letter followed by the 1-based position ("B7").
    std::string LessonName;

    void Unlock();
    void Rewarded();
    void NonRewarded();
    void Selected();
    void Nonselected();
    void SetNum(int number);
    void DeAvtivepoint();

    // The tap: select, store the last lesson and map position, set the origin flags, play after a wait.
    void OnThisPointClick();
    // The three stars pop in turn.
    engine::Routine RewardThisLesson();

    // Connects the point's button to OnThisPointClick.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;
};

// A decoration that plays a random one of its animation states "0" to "5" when it first shows.
class ChoseLessonPlanet : public engine::Cloneable<ChoseLessonPlanet> {
public:
    static constexpr int kStateCount = 6;
    void start() override;
};

} // namespace kibo

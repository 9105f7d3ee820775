// The lesson map: the lessons of the current set as numbered points along a scrolling track of segments,
// stars on the rewarded ones, a counter, and the ship at the last chosen point.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/core/KiboGameData.h"
#include "shell/menu/ChoseLessonPoint.h"
#include "shell/menu/View.h"

namespace kibo {

class homeScript;

class ChoseLessonScript : public engine::Cloneable<ChoseLessonScript, View> {
public:
    // Distance between segments, points per segment.
    static constexpr float kSegmentSpacing = 950;
    static constexpr int kPointsPerSegment = 3;
    // Random place of a segment's star: x in [-200, 199], y in [-200, 399].
    static constexpr int kStarMinX = -200, kStarEndX = 200, kStarMinY = -200, kStarEndY = 400;
    // Seconds before the progress layer joins the scrolled content and the position is restored.
    static constexpr double kSetParentDelaySeconds = 0.1;
    // The ship's fly-in: start place and height reached, over kShipShowUpSeconds.
    static constexpr engine::Vec3 kShipStart{286, -55, 0};
    static constexpr float kShipShowUpY = -10;
    static constexpr float kShipShowUpSeconds = 1;
    // Seconds the ship takes to reach a tapped point, and the wait before its lesson starts.
    static constexpr float kShipMoveSeconds = 1;
    static constexpr double kPlayDelaySeconds = 2;
    // Wait between starting a point's star pop and counting it.
    static constexpr double kRewardCountDelaySeconds = 3;

    // Templates: the scroll view (carrying a ChoseLessonScroll), one segment (carrying a ChoseLessonWave) and
    // one background tile.
    std::shared_ptr<engine::GameObject> scrollViewTemplate, wave, bg;
    // Taken from the current scroll view.
    engine::Ref<engine::GameObject> content, progress, waveContainer, skele;
    // The current copy of scrollViewTemplate.
    engine::Ref<engine::GameObject> currScroll;
    // The points of all segments, segment by segment.
    std::vector<engine::Ref<ChoseLessonPoint>> lessonPoint;
    engine::Ref<ChoseLessonPoint> currPoint;
    engine::Ref<homeScript> homeScr;
    // Pictures for the segments' star decorations.
    std::vector<engine::SpriteRef> planetList;
    // Grade letter of the current map.
    std::string lessonCode;
    // No last lesson is known: the ship flies in when the map is shown.
    bool isLeanedLessonsNull = false;
    engine::Ref<engine::ui::Text> textLessonCount;
    // Switched on when a point is chosen, so the map takes no more input.
    engine::Ref<engine::GameObject> preventScroll;
    int rewardedLesson = 0;
    std::string totalLessonCount;
    // The back button.
    engine::Ref<engine::ui::Button> btnBack;

    // Builds the map for the current lesson set (the account screen and the settings rebuild it later).
    void Initialize() override;
    // Ship fly-in when no last lesson is known; the first child on; menu bar off.
    void Show() override;
    // First child off; menu bar off.
    void Hide() override;
    using View::LoadState;

    // Rebuild the map from scratch for `lesson`.
    void Setup(const KiboLessonInfo& lesson);
    // Select `point` and move the ship to it; when `isPlaying`, its lesson starts after kPlayDelaySeconds.
    void SelectAPointMove(ChoseLessonPoint* point, int index, bool isPlaying);
    // Select `point` and put the ship there at once; when `isPlaying`, its lesson starts at once.
    void SelectAPointTele(ChoseLessonPoint* point, int index, bool isPlaying);
    // Store the map position (and, signed in, send it with `lessonName` to the selected profile).
    void SaveState(const std::string& lessonName);
    // Place the content at the position stored for `state` (3 signed in, 2 English, 1 Vietnamese; else 0).
    void LoadState(int state);
    // The star animation on KiboGameManager.currentLessonName, then the counter rises by one.
    engine::Routine RewardLesson();
    // Back to the previous screen, with the menu bar on home.
    void OnBtnBackClick();

    // Whether a tapped point's lesson is being handed over (further taps are ignored).
    bool isHandingOver() const { return handingOver_; }
    // The world x of the scrolled content.
    float contentX() const;

    void awake() override;
    void remapReferences(const engine::Remap& r) override;

private:
    friend class ChoseLessonPoint;
    engine::Routine DelaySetParent();
    engine::Routine ShipShowUp();
    engine::Routine PlayAfterWait(int index, int serial);
    void markProgress();
    void writeCounter();

    engine::RoutineHandle setParentRoutine_;
    engine::RoutineHandle shipRoutine_;
    bool handingOver_ = false;
    // Counts hand-overs begun and cancelled: leaving the map during the wait cancels the lesson it was
    // about to start.
    int handOverSerial_ = 0;
};

} // namespace kibo

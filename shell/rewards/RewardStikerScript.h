// The reward screen: a figure presents the lesson's sticker, which then jumps into its box; the lesson map
// and its star follow.
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "shell/menu/View.h"

namespace kibo {

class menuBarScript;

class RewardStikerScript : public engine::Cloneable<RewardStikerScript, View> {
public:
    // The figure's two animations: presenting the sticker, then letting it go.
    static constexpr const char* kActionAnimation = "action";
    static constexpr const char* kReleaseAnimation = "mat xuong duoi";
    // The presentation's timing: the figure alone, the sticker's growth and rise, its stay, and its jump
    // (the jump's height and length, and the wait that covers it).
    static constexpr double kFigureSeconds = 2;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kRaisedY = 108;
    static constexpr double kStaySeconds = 2;
    static constexpr float kJumpPower = 600;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kTurnDegrees = -360;
    static constexpr double kJumpWaitSeconds = 0.6;

    // The figure presenting the sticker.
    engine::Ref<engine::SkeletonAnimation> skele;
    // The sticker (a UI image); it shows the screen's default picture until a downloaded one replaces it.
    engine::Ref<engine::GameObject> thisStiker;
    // The sticker's parent while presented, and the box it jumps into at the end.
    engine::Ref<engine::GameObject> stikerContainer_box;
    engine::Ref<engine::GameObject> stikerContainer_endBox;
    // The sticker's local position when the presentation starts.
    engine::Vec3 stikerPos{47, -25, 0};
    // The menu bar, whose home action ends the presentation.
    engine::Ref<menuBarScript> menubar;

    // Nothing to build.
    void Initialize() override {}
    // The first child on; the menu bar is left as it is.
    void Show() override { setFirstChild(true); }
    // The first child off; the menu bar is left as it is.
    void Hide() override { setFirstChild(false); }

    // Present `stiker` (null: the picture the sticker shows already), then RewardStikerDone.
    void RewardStiker(engine::SpriteRef stiker);
    // The end of the presentation: home, the star on the map, the map over home, the album fetched again.
    void RewardStikerDone();
    // Whether a presentation is running.
    bool isPresenting() const { return presentation_.isRunning(); }

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine Present();
    engine::RoutineHandle presentation_;
};

} // namespace kibo

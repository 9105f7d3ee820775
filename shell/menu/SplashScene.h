// The splash scene: the splash figure's animation and sound while the remote configuration is fetched,
// then one decision: the menu scene, the forced-update panel or the no-network panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kibo {

// A version as its dotted whole-number parts ("1.10.0" is 1, 10, 0); none when a part is not a number.
std::optional<std::vector<int>> parseVersion(std::string_view text);
// Whether the version `required` is newer than `current`, part by part (missing parts read 0); false when
// either cannot be read.
bool isNewerVersion(std::string_view required, std::string_view current);
// Whether a configuration reply demands a newer app than `appVersion` (config.force_update_appversion).
bool configForcesUpdate(std::string_view configText, std::string_view appVersion);

class SplashScene : public engine::Cloneable<SplashScene> {
public:
    // Frame rate asked for at start.
    static constexpr int kFrameRate = 60;
    // The splash figure's animation played once.
    static constexpr int kSplashAnimation = 5;
    // The scene loaded when the splash lets the app go on.
    static constexpr const char* kMenuSceneName = "MenuScenes";

    // A configuration reply has been received and stored.
    bool isGetConfigDone = false;
    // The configuration demands a newer app version.
    bool isForceUpdate = false;
    // The splash figure; its skeleton holds at least six animations.
    engine::Ref<engine::SkeletonAnimation> splashFigure;
    // The forced-update panel, hidden until needed.
    engine::Ref<engine::GameObject> goForceUpdate;
    engine::AudioClipPtr SplashAudio;

    // Whether the decision has been taken.
    bool isDecided() const { return decided_; }

    // Ask for the remote configuration.
    void GetConfig();
    // The splash animation and sound, then the decision.
    engine::Routine DelaySplash();
    // Ask for the microphone, then (after 1 s) the camera permission, each only when not granted.
    engine::Routine RequestPermission();
    // The configuration reply.
    void OnConfig(bool ok, const std::string& reply);

    // 60 fps, the splash routine, the configuration request.
    void start() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void decide();
    bool decided_ = false;
};

} // namespace kibo

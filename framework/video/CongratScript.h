// The congratulation shown when a game is won, before the end video.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Authored content of a congratulation: one background and one sound per animation (each animation has
// its name and the length of its first animation), and the cheering voices per language.
struct CongratContent {
    struct Anim {
        std::string name;
        float seconds = 0;
    };
    std::vector<Anim> anims;
    std::vector<SpritePtr> backgrounds;
    std::vector<ClipPtr> sounds;
    std::vector<ClipPtr> engCheers;
    std::vector<ClipPtr> viCheers;
    // A small default: placeholder animations with generated backgrounds and silent clips.
    static CongratContent placeholder();
};

// Plays a random congratulation animation over everything (kept across scene changes), then tells the game
// scene's video manager; a congratulation that ends after the game scene was left tells nobody.
class CongratScript : public engine::Cloneable<CongratScript, Singleton<CongratScript>> {
public:
    // Sorting order of its canvas: over the game and the video panel (the game scene's back button stands
    // over it, so the child can leave during it).
    static constexpr int kSortingOrder = 800;
    // The overlay.
    engine::Ref<engine::GameObject> goCongrats;
    // The animations; each carries a skeleton whose first animation is played once.
    std::vector<engine::Ref<engine::GameObject>> goAnims;
    // Backgrounds and sounds, one per animation, same order.
    std::vector<SpritePtr> bgList;
    std::vector<ClipPtr> soundList;
    // The overlay's background image.
    engine::Ref<engine::ui::Image> bgImage;
    // Cheering voices for ENG, and for every other learning language.
    std::vector<ClipPtr> engSoundList;
    std::vector<ClipPtr> viSoundList;

    // The authored congratulation: a screen-space canvas above the game with the overlay and one skeleton
    // per animation, kept across scene changes.
    static CongratScript* create(engine::World& world,
                                 const CongratContent& content = CongratContent::placeholder());

    // Start the congratulation, with a random cheering voice when asked.
    void PlayCongratAnim(bool isPlayCherringSound);
    // Whether a congratulation is showing.
    bool isPlaying() const { return playing_; }

    // Keeps its object across scene changes.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine run(bool cheer);
    bool playing_ = false;
};

} // namespace kibo

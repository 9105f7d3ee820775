/*
 * Builds a hidden full-screen overlay with one skeleton object per animation, and plays a randomly
 * chosen one on request. create() assembles everything under an inactive root; PlayCongratAnim
 * then starts a routine that shows the overlay, waits for the animation's length, hides it again
 * and reports to the video manager found at the start. The animation, background and sound lists
 * are matched by index, so one random number picks all three.
 */
#include "framework/video/CongratScript.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/LanguageScript.h"
#include "framework/sound/SoundManager.h"
#include "framework/video/GameSceneVideoManager.h"

namespace kibo {
namespace {

// Above the game and the video panel, below the loading overlay.
constexpr int kCongratSortingOrder = CongratScript::kSortingOrder;
// The placeholder congratulation.
constexpr float kPlaceholderAnimSeconds = 3.0f;
// Shorter than the placeholder animation, so the sound ends before the picture goes.
constexpr double kPlaceholderSoundSeconds = 2.0;
constexpr double kPlaceholderCheerSeconds = 1.5;
constexpr int kPlaceholderBackgroundWidth = 1280;
constexpr int kPlaceholderBackgroundHeight = 720;
constexpr engine::Vec2 kAnimSize{600, 600};

void show(const engine::Ref<engine::GameObject>& obj, bool visible) {
    if (obj) obj->setActive(visible);
}

} // namespace

CongratContent CongratContent::placeholder() {
    CongratContent c;
    // One loop fills the three lists together, which keeps entry i of each belonging to the same
    // animation.
    for (const char* name : {"congrats_stars", "congrats_balloons", "congrats_confetti"}) {
        c.anims.push_back({name, kPlaceholderAnimSeconds});
        c.backgrounds.push_back(engine::makeSprite(std::string(name) + "_bg", kPlaceholderBackgroundWidth,
                                                   kPlaceholderBackgroundHeight));
        c.sounds.push_back(engine::makeClip(std::string(name) + "_sound", kPlaceholderSoundSeconds));
    }
    for (const char* name : {"cheer_eng_1", "cheer_eng_2"})
        c.engCheers.push_back(engine::makeClip(name, kPlaceholderCheerSeconds));
    for (const char* name : {"cheer_vi_1", "cheer_vi_2"})
        c.viCheers.push_back(engine::makeClip(name, kPlaceholderCheerSeconds));
    return c;
}

CongratScript* CongratScript::create(engine::World& world, const CongratContent& content) {
    engine::GameObject* root = engine::ui::createCanvas(world, "CongratCanvas", kCongratSortingOrder);
    root->setActive(false); // the script starts once its references are set

    engine::GameObject* overlay = engine::ui::createUiChild(*root, "Congrats");
    engine::ui::RectTransform::of(*overlay).stretchToParent();
    auto* background = overlay->addComponent<engine::ui::Image>();
    background->setRaycastTarget(true); // the congratulation takes every touch while it shows

    std::vector<engine::Ref<engine::GameObject>> anims;
    for (const auto& anim : content.anims) {
        engine::GameObject* obj = engine::ui::createUiChild(*overlay, anim.name);
        engine::ui::RectTransform::of(*obj).setSizeDelta(kAnimSize);
        auto* skeleton = obj->addComponent<engine::SkeletonAnimation>();
        skeleton->setAnimations({engine::SkeletonClip{anim.name, anim.seconds}});
        obj->setActive(false);
        anims.emplace_back(obj);
    }
    // The overlay is hidden instead of the root, because the script sits on the root and its
    // object has to stay active to run the routine.
    overlay->setActive(false);

    auto* script = root->addComponent<CongratScript>();
    script->goCongrats = overlay;
    script->goAnims = std::move(anims);
    script->bgList = content.backgrounds;
    script->soundList = content.sounds;
    script->bgImage = background;
    script->engSoundList = content.engCheers;
    script->viSoundList = content.viCheers;
    root->setActive(true);
    return script;
}

void CongratScript::PlayCongratAnim(bool isPlayCherringSound) {
    startRoutine(run(isPlayCherringSound));
}

engine::Routine CongratScript::run(bool cheer) {
    // The video manager that asked; gone when the game scene is left before the end.
    engine::World* w = world();
    // Held as a Ref so that a manager destroyed during the waits below reads as null and is not
    // called.
    engine::Ref<GameSceneVideoManager> target(w ? w->findObjectOfType<GameSceneVideoManager>() : nullptr);
    playing_ = true;
    if (cheer) {
        bool english = usesEnglishVoices(LanguageScript::current());
        if (ClipPtr clip = randomClip(english ? engSoundList : viSoundList, "cheering voices"))
            SoundManager::Instance()->PlayEffect(clip);
    }
    if (goAnims.empty()) {
        engine::Log::warning("CongratScript: no congratulation animation");
        // Waits a frame so that OnCongratDone is not called from inside PlayCongratAnim, as the
        // routine runs up to its first wait straight away.
        co_await engine::nextFrame();
    } else {
        const auto r = static_cast<size_t>(engine::Random::shared().index(static_cast<int>(goAnims.size())));
        // The background and sound lists may be shorter than the animation list; an index past
        // their end just leaves that part out.
        if (bgImage && r < bgList.size()) bgImage->setSprite(bgList[r]);
        show(goCongrats, true);
        if (r < soundList.size()) SoundManager::Instance()->PlaySound(soundList[r]);
        for (const auto& anim : goAnims)
            show(anim, false);
        show(goAnims[r], true);
        // Stays 0 when the object has no skeleton or no animation, and the congratulation then
        // ends without a real wait.
        float seconds = 0;
        if (goAnims[r])
            if (auto* skeleton = goAnims[r]->getComponent<engine::SkeletonAnimation>();
                skeleton && skeleton->animationCount() > 0) {
                skeleton->setAnimation(0, false);
                seconds = skeleton->duration(0);
            }
        // Leaving the game scene takes the overlay away at once (it must not cover the menu); the
        // congratulation still ends at its normal time.
        const bool forScene = static_cast<bool>(target);
        const double end = w ? w->time() + seconds : 0;
        co_await engine::until([&] { return !w || w->time() >= end || (forScene && !target); });
        show(goCongrats, false);
        show(goAnims[r], false);
        // With a start at 10 s and a length of 2 s, a scene left at 10.5 s hides the overlay then,
        // but isPlaying() stays true until 12 s.
        if (w && w->time() < end) co_await engine::until([&] { return w->time() >= end; });
    }
    // Cleared before the manager is told, so isPlaying() is already false inside OnCongratDone.
    playing_ = false;
    if (GameSceneVideoManager* manager = target.get())
        manager->OnCongratDone();
    else
        engine::Log::info("Congratulation ended after the game scene was left");
}

void CongratScript::awake() {
    keepAcrossScenes(*this);
}

// Covers the references to objects and components; the sprite and clip lists are assets and need
// no remapping.
void CongratScript::remapReferences(const engine::Remap& r) {
    r(goCongrats);
    r(goAnims);
    r(bgImage);
}

} // namespace kibo

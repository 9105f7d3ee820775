// Big and small balloons (B46): the child drags big balloons to the deer's hands and small ones to the
// mouse's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b46/B46Level.h"

namespace kibo {

// The balloons controller: lays out the balloons, reacts to drops through the animals and ends once every
// balloon is held.
class B46GameController : public engine::Cloneable<B46GameController, KiboGame> {
public:
    // Where the built-in held pictures of big balloons lie, followed by the picture's name.
    static constexpr const char* kHeldPicturePath = "Games/B46/B46/Bong/";

    std::shared_ptr<B46Level> B46data;
    std::vector<engine::Ref<engine::GameObject>> bongTo;
    std::vector<engine::Ref<engine::GameObject>> bongNho;
    engine::Ref<engine::GameObject> balloon;
    // The deer (0 idle, 1 wrong, 2 right) and the mouse (0 right, 1 idle, 2 wrong).
    engine::Ref<engine::SkeletonAnimation> huou;
    engine::Ref<engine::SkeletonAnimation> chuot;
    // Duration of the right-answer animation played last.
    float lastAni = 0;
    int corectLeft = -1;
    int am = 0;
    int duong = 50;
    int tren = 35;
    int duoi = 20;
    engine::FrameEvent frameEvent;
    engine::Ref<engine::AudioSource> huoudung, huousai, chuotdung, chuotsai;
    std::vector<SpritePtr> SpriteBongTo;
    std::vector<SpritePtr> SpriteBongNho;
    std::vector<SpritePtr> SpriteBong;
    std::vector<std::string> NameBong;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // The win check, each frame until every balloon is held.
    void Checking();
    // The end: the last right animation, 2 s, then the end report.
    engine::Routine DoneGame();
    // A balloon of `type` was held, or dropped elsewhere: its animal reacts.
    void Right(const std::string& type);
    void Wrong(const std::string& type);

    bool checkGame() const { return flow_.checkGame(); }
    engine::Rng& ran() { return flow_.ran; }

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    // Why record and template cannot make the level, or "" when they can.
    std::string unplayableBecause(int n) const;
    void makeBalloon(int i, bool big);

    GameFlow flow_;
    engine::FrameEvent::Id checkId_ = 0;
};

} // namespace kibo

// Two topics (B52): the child drags each strip item onto its shadow in the right topic picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/KiboGame.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b52/B52Level.h"

namespace kibo {

class B52Item;

// The two-topics controller: copies two topics under their holders, lays out the strip, slides everything
// in and ends once the strip is empty.
class B52GameController : public engine::Cloneable<B52GameController, KiboGame> {
public:
    std::shared_ptr<B52Level> B52data;
    // The topic picture templates; each topic's children are its shadows, named like their items.
    std::vector<engine::Ref<engine::GameObject>> topics;
    std::vector<std::string> shadows1;
    std::vector<std::string> shadows2;
    // The strip items in play, in strip order.
    std::vector<engine::Ref<B52Item>> items;
    // The strip: a scroll view whose "Content" holds the authored items and the place marker "Pos1".
    engine::Ref<engine::ui::ScrollRect> slider;
    int currentCorrect = 0;
    bool itemIsAble = false;
    engine::Vec3 PicsPos;
    engine::Vec3 CanPos;
    engine::Ref<engine::AudioSource> bang1, bang2;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    void SetupItem();
    engine::Routine Opening();
    // Close the strip's gap left by `obj`.
    void Pushing(B52Item& obj);
    // Count a placed item; the end after the last.
    void Check();
    engine::Routine DoneGame();
    // The holder "GameZone/Pics/<type>".
    engine::GameObject* holder(const std::string& type) const;
    // The strip's "Content".
    engine::GameObject* content() const;

    // An item of the strip takes touches only while it lies in the strip's view (the rest are hidden by its
    // mask).
    void lateUpdate() override;
    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
};

} // namespace kibo

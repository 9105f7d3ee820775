// What the matching-picture controllers C32 and C32Z share: the layout of two or three pictures, the mixing
// of the targets, the drop's verdict and the end. The leaves say where the pictures and words come from.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"

namespace kibo {

// Base of C32Controller and C32ZController (fields in their authored order, `data` in the leaves).
class MatchPicturesController : public KiboGame {
public:
    // The level's pictures in key order.
    std::vector<SpritePtr> ItemsSprites;
    // The target pictures, each inside its frame (its parent); the third frame is inactive in the template.
    std::vector<engine::Ref<engine::GameObject>> Items;
    // The loose pictures: the two children of the root's second child ("1" first), then the third, inactive.
    std::vector<engine::Ref<engine::GameObject>> Answers;
    // Right drops still needed.
    int wingame = 2;
    // Appearance sounds.
    std::vector<ClipPtr> AudioRandom;
    // The level being played.
    int level = 0;
    // The words by picture name (`NameSounds` and `Sounds`).
    WordBank words;
    // Size of a loose picture once grown, and of a placed one.
    float looseScale = 0.75f;
    float placedScale = 0.5f;

    // Nothing is fetched here: ready at once, for every level.
    void SetupGameData(int level) override;
    // End a level that cannot be played; else hide the loose pictures and start SetUpPos.
    void SetupGame(int level) override;

    // The set-up: the pictures, the three-picture layout, the mixing, the places stored.
    engine::Routine SetUpPos();
    // After a right drop (run on the dropped picture): the right sound, the word 1 s later, the end after the
    // last.
    engine::Routine CheckWin(std::string NameObj);
    // The target that takes a release at `point` of a picture named `pictureName`, or null.
    engine::GameObject* targetFor(const std::string& pictureName, engine::Vec2 point) const;
    // The level has been laid out and its pictures take drags.
    bool isLaidOut() const { return laidOut_; }

    void remapReferences(const engine::Remap& r) override;

protected:
    // Whether the level has a third picture, and what SetupGame logs of it.
    virtual bool hasThirdPicture(int level) const = 0;
    virtual std::string thirdPictureLog(int level) const = 0;
    // Puts the pictures on the targets and the words in `words`, then calls showLoosePictures(); a missing
    // picture ends the game instead (run on the controller, awaited by SetUpPos).
    virtual engine::Routine loadPictures() = 0;
    // The first two loose pictures show pictures 1 and 2 and grow; an appearance sound plays.
    void showLoosePictures();
    // Show `sprite` on target i and take its name and word.
    void takePicture(size_t i, const SpritePtr& sprite, ClipPtr word);

    GameFlow flow_;

private:
    bool loaded_ = false;
    bool laidOut_ = false;
};

} // namespace kibo

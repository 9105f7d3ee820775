// Body parts (B55): a body-part word is typed out and spoken, and the child taps that part of the figure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b55/B55Level.h"

namespace kibo {

class B55PartOnClick;

// The body-parts controller: copies the record's figure, types each word and ends after the last part.
class B55Controller : public engine::Cloneable<B55Controller, KiboGame> {
public:
    // The level set (with the figures).
    std::shared_ptr<B55Level> data;
    // The figure shown: a copy of data->Parts[Part].
    engine::Ref<engine::GameObject> Human;
    // The backdrop; its child 0 is an overlay shown except with figure 0.
    engine::Ref<engine::GameObject> BG;
    // Backdrop choices for figure 0.
    std::vector<SpritePtr> SpritesBG;
    // The part names still to find (the first is the target) and the words still to show, same order.
    std::vector<std::string> PartNames;
    std::vector<std::string> PartNamesGame;
    // The word display (a world text).
    engine::Ref<engine::GameObject> Text;
    // The key click of the typing.
    ClipPtr Danhchu;
    // Word clips named as their words: English (every language but VI) and Vietnamese.
    std::vector<ClipPtr> SoundEngs;
    std::vector<ClipPtr> SoundVis;
    // The clips of the learning language and their names.
    std::vector<ClipPtr> Sounds;
    std::vector<std::string> nameSounds;
    // Set at the tutorial-end moment; a finished typing speaks its word only while it is set.
    bool SoundAfterVid = false;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // Type the current word (the first of PartNamesGame), then speak it once the tutorial-end moment passed.
    engine::Routine EffetText();
    // At the tutorial-end moment (after `wait` s): allow spoken typings and speak `clip`, the first word.
    engine::Routine AfterVid(double wait, ClipPtr clip);
    // Figure 0 wobbles about its rest angle.
    engine::Routine EffectHuman();

    // The clip named `word` in Sounds, or null.
    ClipPtr clipOf(std::string_view word) const;
    // Drop the first target and word (a right answer); true when words remain.
    bool takeWord();
    // Switch every part's collider of the figure on or off.
    void setPartsTappable(bool on);
    // Seconds the parts stay shut for the current word: 0.8 s per character.
    double openingSeconds() const;
    // A routine that waits `seconds` and ends the level.
    engine::Routine endAfter(double seconds) { return flow_.endAfter(seconds); }

    void remapReferences(const engine::Remap& r) override;

private:
    // Why a record cannot be played ("" when it can).
    std::string whyUnplayable(const B55CustomData& record) const;
    // The text shown: the working text with the tail that keeps trailing blanks.
    void show(const std::string& working);
    void setText(const std::string& text);

    GameFlow flow_;
};

} // namespace kibo

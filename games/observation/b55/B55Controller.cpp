/*
 * Checks a level's record against the figures, then shows a copy of the chosen figure while the
 * current word is typed out. PartNames holds the targets and PartNamesGame the words to display;
 * takeWord shortens both together, so their first entries always belong to each other. SetupGame
 * starts the typing and the tutorial timer side by side, and they share SoundAfterVid: the timer
 * speaks the first word and sets the flag, and a typing that finishes with the flag set speaks its
 * own word.
 */
#include "games/observation/b55/B55Controller.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/games/TutorialEnd.h"
#include "framework/sound/SoundManager.h"
#include "framework/video/GameSceneVideoManager.h"
#include "games/observation/b55/B55Part.h"
#include "games/observation/b55/B55PartOnClick.h"

namespace kibo {
namespace {
// Each character of the typing: blanks, cursor, then the letter with its click.
constexpr double kTypingStepSeconds = 0.25;
// The parts stay shut this long per character of the current word.
constexpr double kOpeningSecondsPerChar = 0.8;
// The first word is spoken this long before the tutorial ends.
constexpr double kFirstWordBeforeTutorialEnd = 0.25;
// The invisible dot that keeps trailing blanks of the typing in place.
constexpr const char* kTail = "<size=0>.</size>";
// The wobble of figure 0: degrees either side of its rest angle, seconds per swing.
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.5f;
} // namespace

void B55Controller::remapReferences(const engine::Remap& r) {
    r(Human);
    r(BG);
    r(Text);
}

// Marking the level here lets SetupGameData and SetupGame leave before they touch a record.
void B55Controller::SetupVid(int level) {
    if (!setupVideosFor(data.get(), level, emptyWhenZero<B55CustomData>())) flow_.markCannotPlay();
}

// The order matters: the index is checked before the figure is used. Part names are looked up on
// the figure, while the Vietnamese names are only for display and need just the same count.
std::string B55Controller::whyUnplayable(const B55CustomData& record) const {
    if (record.PartNames.empty()) return "No part names";
    if (record.PartNameVis.size() != record.PartNames.size()) return "PartNameVis does not match PartNames";
    if (record.Part < 0 || record.Part >= static_cast<int>(data->Parts.size()) ||
        !data->Parts[static_cast<size_t>(record.Part)])
        return "No figure " + std::to_string(record.Part);
    const engine::GameObject& figure = *data->Parts[static_cast<size_t>(record.Part)];
    for (const std::string& name : record.PartNames)
        if (!figure.findChild(name)) return "The figure has no part " + name;
    return {};
}

// Validates before reporting ready, so SetupGame can use the record and the figure without
// checking them again.
void B55Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const std::string why = whyUnplayable(*levelRecord<B55CustomData>(data.get(), level));
    if (!why.empty()) {
        flow_.cannotPlay(why);
        return;
    }
    Sounds = usesVietnameseContent(LanguageScript::current()) ? SoundVis : SoundEngs;
    nameSounds.clear();
    for (const ClipPtr& clip : Sounds)
        nameSounds.emplace_back(clip ? clip->name : "");
    flow_.ready();
}

void B55Controller::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const B55CustomData* record = levelRecord<B55CustomData>(data.get(), level);
    // Only the displayed words follow the language; the targets stay the names of the figure's
    // parts. Both must be set before the parts are started below, since openingSeconds reads the
    // first displayed word.
    PartNamesGame =
        usesVietnameseContent(LanguageScript::current()) ? record->PartNameVis : record->PartNames;
    PartNames = record->PartNames;

    engine::World* w = world();
    Human = w->instantiateKeepWorld(*data->Parts[static_cast<size_t>(record->Part)], gameObject());
    if (auto* figure = Human->getComponent<B55Part>()) {
        // Called before the figure's Parts are read.
        figure->take();
        for (const auto& part : figure->Parts)
            if (auto* onClick = part ? part->getComponent<B55PartOnClick>() : nullptr)
                onClick->begin(openingSeconds());
    }
    if (record->Part == 0) {
        startRoutine(EffectHuman());
        if (BG && !SpritesBG.empty()) setSpriteOf(BG.get(), pickOne(SpritesBG, flow_.ran));
        if (BG && BG->childCount() > 0) BG->child(0)->setActive(false);
    }

    const GameSceneVideoManager* videos = GameSceneVideoManager::Instance();
    // Without a video manager or tutorial player this is 0. The value is only logged; the wait
    // below comes from untilTutorialEnd.
    const float tutorial = videos && videos->tutPlayer ? static_cast<float>(videos->tutPlayer->length()) : 0;
    engine::Log::info("Tutorial length: " + std::to_string(tutorial));
    startRoutine(EffetText());
    // The front exists, because records with no names or with lists of unequal length were turned
    // away in SetupGameData.
    startRoutine(AfterVid(untilTutorialEnd(kFirstWordBeforeTutorialEnd), clipOf(PartNamesGame.front())));
}

// The match is exact, and the first clip of that name wins.
ClipPtr B55Controller::clipOf(std::string_view word) const {
    for (size_t i = 0; i < nameSounds.size() && i < Sounds.size(); ++i)
        if (nameSounds[i] == word) return Sounds[i];
    return nullptr;
}

// With two words left the first call returns true and the second false. Calling it on empty lists
// does nothing and returns false.
bool B55Controller::takeWord() {
    if (!PartNames.empty()) PartNames.erase(PartNames.begin());
    if (!PartNamesGame.empty()) PartNamesGame.erase(PartNamesGame.begin());
    return !PartNames.empty();
}

void B55Controller::setPartsTappable(bool on) {
    auto* figure = Human ? Human->getComponent<B55Part>() : nullptr;
    if (!figure) return;
    for (const auto& part : figure->Parts)
        if (auto* onClick = part ? part->getComponent<B55PartOnClick>() : nullptr) onClick->setTappable(on);
}

double B55Controller::openingSeconds() const {
    // Characters are counted, not bytes, so accented letters do not lengthen the wait. "hand"
    // gives 3.2 seconds, while its typing takes 4 x 0.5 = 2 seconds.
    return PartNamesGame.empty() ? 0 : engine::codePointCount(PartNamesGame.front()) * kOpeningSecondsPerChar;
}

void B55Controller::setText(const std::string& text) {
    if (auto* renderer = Text ? Text->getComponent<engine::TextRenderer>() : nullptr) renderer->setText(text);
}

void B55Controller::show(const std::string& working) {
    setText(working + kTail);
}

// Each character passes through three states. For "arm" the text starts as "___", opens to "  __",
// closes to "___", then becomes "a__"; the next rounds give "ar_" and "arm".
engine::Routine B55Controller::EffetText() {
    if (PartNamesGame.empty()) co_return;
    // A copy, since takeWord may erase the list's front while this routine waits.
    const std::string word = PartNamesGame.front();
    const int count = engine::codePointCount(word);
    std::string working(static_cast<size_t>(count), '_');
    setText(working);
    for (int i = 0; i < count; ++i) {
        working = engine::replaceCodePoints(working, i, 1, "  ");
        show(working);
        co_await engine::wait(kTypingStepSeconds);
        // The two blanks put in above count as two characters, so both are replaced to bring the
        // length back.
        working = engine::replaceCodePoints(working, i, 2, "_");
        show(working);
        co_await engine::wait(kTypingStepSeconds);
        SoundManager::Instance()->PlaySound(Danhchu);
        // The insertion pushes the cursor one place right, and dropping the last character
        // restores the length.
        working = engine::removeLastCodePoint(engine::insertCodePoints(working, i, engine::charAt(word, i)));
        show(working);
    }
    // Shows the plain word, without the invisible tail.
    setText(word);
    // Before the tutorial-end moment the word stays silent here, because AfterVid will speak it.
    if (ClipPtr clip = clipOf(word); clip && SoundAfterVid) SoundManager::Instance()->PlaySound(clip);
}

// A wait of zero or less speaks at once.
engine::Routine B55Controller::AfterVid(double wait, ClipPtr clip) {
    if (wait > 0) co_await engine::wait(wait);
    // Set even when the first word has no clip, so later typings still speak theirs.
    SoundAfterVid = true;
    if (clip) SoundManager::Instance()->PlaySound(clip);
}

engine::Routine B55Controller::EffectHuman() {
    if (!Human) co_return;
    // The rest angle as the quaternion's z, which equals the angle only for an upright figure (figure 0 is
    // authored upright).
    const float rest = Human->transform().rotation().z;
    // From a rest angle of 0 the figure swings to 10, -10, 10, -10 and back to 0, five swings in
    // 2.5 seconds. Each swing is awaited before the next starts.
    for (float angle :
         {rest + kWobbleDegrees, rest - kWobbleDegrees, rest + kWobbleDegrees, rest - kWobbleDegrees, rest})
        co_await engine::tween::rotate(Human, {0, 0, angle}, kWobbleSeconds);
}

} // namespace kibo

/*
 * Shows a question with shuffled answers and swaps it for the result once the right one is tapped.
 * SetupGameData checks the record and SetUpText fills the buttons invisibly; ready is reported at
 * once or after the spoken word has been fetched. SetupGame then turns the colliders on and Effect
 * fades the answers in. tapAnswer compares the button's label with `trueAnswer`, and a match
 * closes the buttons and starts PlaySound, which ends the level.
 */
#include "games/math/d45/D45Controller.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d45/D45Click.h"

namespace kibo {
namespace {
constexpr float kLongAnswerFont = 6;
constexpr float kLongResultFont = 10;
constexpr float kFadeSeconds = 0.75f;
constexpr double kAppearGap = 0.75;
constexpr double kWordAfter = 0.75;
constexpr double kEndAfterWord = 3;
constexpr engine::Color kWhite{1, 1, 1, 1};
// White with alpha 0, so the tween to kWhite changes nothing but the opacity.
constexpr engine::Color kClearWhite{1, 1, 1, 0};

// SetUpText and Effect both use this test to choose between sign picture and label; they must
// agree, or an answer would stay invisible.
bool isSign(const std::string& answer) {
    return answer == "<" || answer == "=" || answer == ">";
}

// This and the two helpers below pass null through, so they can be nested and tested once at the
// end.
engine::GameObject* childOf(const engine::Ref<engine::GameObject>& obj, int index) {
    return obj ? obj->child(index) : nullptr;
}
engine::TextRenderer* textOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::TextRenderer>() : nullptr;
}
engine::SpriteRenderer* spriteOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr;
}
} // namespace

void D45Controller::remapReferences(const engine::Remap& r) {
    r(objQuestion);
    r(objAnswers);
}

void D45Controller::setColliders(bool on) {
    for (auto& button : objAnswers)
        if (auto* c = button ? button->getComponent<engine::Collider>() : nullptr) c->setEnabled(on);
}

void D45Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D45Controller::SetupGameData(int level) {
    // The buttons stay closed until play begins: before SetupGame every answer is still invisible.
    setColliders(false);
    if (flow_.readyIfCannotPlay()) return;
    const D45CustomData* record = levelRecord<D45CustomData>(data.get(), level);
    // At least one answer is needed because the first is the right one. With four buttons, one to
    // four answers pass.
    if (record->Answers.empty() || record->Answers.size() > objAnswers.size() || !textOf(objQuestion.get())) {
        flow_.cannotPlay("D45: the level needs one to as many answers as there are buttons");
        return;
    }
    startRoutine(SetUpText(record));
}

engine::Routine D45Controller::SetUpText(const D45CustomData* record) {
    Question = record->Question;
    Result = record->Result;
    // Appends, so it counts on `Answers` being empty beforehand.
    Answers.insert(Answers.end(), record->Answers.begin(), record->Answers.end());
    engine::swapShuffle(Answers, engine::Random::shared());
    // Read from the record, where the right answer stands first; after the shuffle its place in
    // `Answers` is unknown.
    trueAnswer = record->Answers[0];
    textOf(objQuestion.get())->setText(Question);
    for (size_t i = 0; i < objAnswers.size(); ++i) {
        engine::GameObject* button = objAnswers[i].get();
        // With three answers and four buttons, the button at index 3 is hidden.
        if (i >= shown()) {
            button->setActive(false);
            continue;
        }
        const std::string& answer = Answers[i];
        engine::GameObject* labelObj = childOf(objAnswers[i], 0);
        // Signs get their text too, although their label is hidden below: tapAnswer reads it to
        // judge the tap.
        if (engine::TextRenderer* label = textOf(labelObj)) label->setText(answer);
        if (!isSign(answer)) {
            if (engine::TextRenderer* label = textOf(labelObj)) {
                // "12" keeps the authored size, "100" gets the smaller one.
                if (engine::codePointCount(answer) > 2) label->setFontSize(kLongAnswerFont);
                label->setColor(kClearWhite);
            }
            continue;
        }
        if (labelObj) labelObj->setActive(false);
        if (engine::SpriteRenderer* sign = spriteOf(childOf(objAnswers[i], 1))) {
            sign->setSprite(answer == "<" ? DauNho : answer == "=" ? DauBang : DauLon);
            sign->setColor(kClearWhite);
        }
    }
    // Without sound `Sounds` stays null and nothing is fetched; otherwise OnDownloadDone reports
    // ready.
    if (record->isNotSound)
        flow_.ready();
    else
        LibraryManager::Instance()->GetLibraryItem(this, wordKey(trueAnswer, LanguageScript::current()),
                                                   [this](LibraryItemPtr a) { OnDownloadDone(a); });
    co_await engine::nextFrame();
}

void D45Controller::OnDownloadDone(const LibraryItemPtr& a) {
    Sounds = numberWordSound(a.get(), LanguageScript::current());
    flow_.ready();
}

void D45Controller::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    setColliders(true);
    startRoutine(Effect());
}

// The gap equals the fade time, so each answer starts as the one before is fully visible; three
// answers take 2.25 s. Taps already count meanwhile.
engine::Routine D45Controller::Effect() {
    engine::Rng& shared = engine::Random::shared();
    for (size_t i = 0; i < shown(); ++i) {
        SoundManager::Instance()->PlaySound(pickOne(Audios, shared));
        if (isSign(Answers[i])) {
            if (engine::SpriteRenderer* sign = spriteOf(childOf(objAnswers[i], 1)))
                engine::tween::color(sign, kWhite, kFadeSeconds);
        } else if (engine::TextRenderer* label = textOf(childOf(objAnswers[i], 0))) {
            engine::tween::color(label, kWhite, kFadeSeconds);
        }
        co_await engine::wait(kAppearGap);
    }
}

void D45Controller::tapAnswer(engine::GameObject& button) {
    engine::TextRenderer* label = textOf(button.child(0));
    // A wrong tap changes nothing on screen and leaves the buttons open for another try.
    if (!label || label->text() != trueAnswer) {
        SoundManager::Instance()->PlayInCorrectSound();
        return;
    }
    // The ending runs on the button's own D45Click, so that component must be present for the
    // level to end.
    if (auto* click = button.getComponent<D45Click>()) click->startRoutine(PlaySound());
    engine::TextRenderer* question = textOf(objQuestion.get());
    // "5 + 4 = 9" has 9 characters and keeps its size; "12 + 4 = 16" has 11 and is set smaller.
    if (question && engine::codePointCount(Result) > 9) question->setFontSize(kLongResultFont);
    // Closes all buttons, so the ending cannot be started twice.
    setColliders(false);
    if (question) question->setText(Result);
    if (engine::SpriteRenderer* sprite = spriteOf(&button)) sprite->setSprite(spTrue);
}

engine::Routine D45Controller::PlaySound() {
    SoundManager::Instance()->PlayCorrectSound();
    co_await engine::wait(kWordAfter);
    if (Sounds) SoundManager::Instance()->PlaySound(Sounds);
    // The wait starts together with the word, so its length is added: a 1.2 s word gives 4.2 s, no
    // word gives 3 s.
    co_await flow_.endAfter(kEndAfterWord + (Sounds ? Sounds->length : 0.0));
}

} // namespace kibo

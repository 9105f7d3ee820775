/*
 * Runs D40 from the level record to the end of the game. SetupGameData() fills in the texts, mixes
 * the buttons' places and asks the library for the answer's word; OnDownloadDone() keeps the clip
 * and reports ready. SetupGame() then starts Effect(), which shows the labels and opens the
 * buttons to taps. OnClick() judges a tap by comparing the button's name with AnswerTrue, so both
 * must come from the same record. The colliders act as the gate: closed during setup, open after
 * Effect(), closed again by the right answer.
 */
#include "games/math/d40/D40Controller.h"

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

namespace kibo {
namespace {
constexpr float kLabelFadeSeconds = 1;
constexpr double kAppearGap = 0.75;
constexpr float kFruitLeaves = 10;
constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 1;
constexpr float kLabelOutSeconds = 0.5f;
constexpr double kWordAfter = 0.75;
constexpr double kEndAfterWord = 2.5;
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kClearWhite{1, 1, 1, 0};

// A missing object, child or text renderer gives null, so callers have to test the result.
engine::TextRenderer* childText(const engine::Ref<engine::GameObject>& obj, int index) {
    engine::GameObject* child = obj ? obj->child(index) : nullptr;
    return child ? child->getComponent<engine::TextRenderer>() : nullptr;
}
} // namespace

void D40Controller::remapReferences(const engine::Remap& r) {
    r(Answers);
    r(Question);
    r(HoaQua);
}

float D40Controller::questionFontSize(const std::string& text) {
    // Code points are counted, not bytes, so accented letters do not shrink the text. "10 + 10 + 1
    // =?" has 14 and gets 9; one more space makes 15 and gives 6.
    return engine::codePointCount(text) < 15 ? 9.0f : 6.0f;
}

float D40Controller::answeredFontSize(const std::string& text) {
    const int n = engine::codePointCount(text);
    // "1+2=10" has 6 code points and gets 12, "2 + 3 = 5" has 9 and gets 9, "10 - 1 = 9" has 10
    // and gets 6.
    return n <= 6 ? 12.0f : n <= 9 ? 9.0f : 6.0f;
}

void D40Controller::setColliders(bool on) {
    for (auto& button : Answers)
        if (auto* c = button ? button->getComponent<engine::Collider>() : nullptr) c->setEnabled(on);
}

void D40Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D40Controller::SetupGameData(int level) {
    // Comes before the early returns, so a level that is refused leaves no button open to taps.
    setColliders(false);
    // The record is used below without a null test, so this check has to come first.
    if (flow_.readyIfCannotPlay()) return;
    const D40CustomData* record = levelRecord<D40CustomData>(data.get(), level);
    engine::TextRenderer* question = childText(Question, 0);
    // Answers beyond the number of buttons are ignored, but too few would make the loop below read
    // past the end of the list.
    if (record->Question.empty() || record->Answers.size() < Answers.size() || Answers.empty() || !question) {
        flow_.cannotPlay("D40: the level needs a question and an answer for every button");
        return;
    }
    AnswerTrue = record->Answers[0];
    question->setText(record->Question);
    question->setFontSize(questionFontSize(record->Question));
    for (size_t i = 0; i < Answers.size(); ++i) {
        if (engine::TextRenderer* label = childText(Answers[i], 0)) label->setText(record->Answers[i]);
        // The name is what OnClick() compares, so an answer equal to entry 0 would also count as
        // right.
        Answers[i]->setName(record->Answers[i]);
    }
    // Two swaps of place between buttons drawn at random (a button drawn twice stays).
    engine::Rng& shared = engine::Random::shared();
    const int last = static_cast<int>(Answers.size()) - 1;
    for (int swap = 0; swap < 2; ++swap) {
        // Only places are exchanged, not entries of Answers. Draws of 0 and 2, then 1 and 1, put
        // the first and third buttons in each other's place and leave the second alone.
        engine::GameObject* a = Answers[static_cast<size_t>(shared.rangeIncl(0, last))].get();
        engine::GameObject* b = Answers[static_cast<size_t>(shared.rangeIncl(0, last))].get();
        const engine::Vec3 at = a->transform().position();
        a->transform().setPosition(b->transform().position());
        b->transform().setPosition(at);
    }
    // One bag serves all the fruits, so their pictures differ as long as there are at least as
    // many pictures as fruits.
    Bag<SpritePtr> fruits(sprites);
    for (auto& fruit : HoaQua) {
        if (!fruit) continue;
        if (auto* sprite = fruit->getComponent<engine::SpriteRenderer>())
            sprite->setSprite(fruits.draw(shared));
        const engine::Vec3 local = fruit->transform().localPosition();
        // Centres the fruit on its button in x and keeps the height given by the template.
        fruit->transform().setLocalPosition({0, local.y, 0});
    }
    // Ready is reported from the callback, so the game does not begin before the library has
    // answered.
    LibraryManager::Instance()->GetLibraryItem(this, wordKey(AnswerTrue, LanguageScript::current()),
                                               [this](LibraryItemPtr a) { OnDownloadDone(a); });
}

void D40Controller::OnDownloadDone(const LibraryItemPtr& a) {
    // Without a word the clip is null, yet the game is still ready; it merely ends without the
    // spoken answer.
    Sounds = numberWordSound(a.get(), LanguageScript::current());
    flow_.ready();
}

void D40Controller::SetupGame(int) {
    flow_.playOrEnd(*this, Effect());
}

engine::Routine D40Controller::Effect() {
    engine::Rng& shared = engine::Random::shared();
    // The bag is a copy of the buttons, drawn once per button, so every label appears once, in
    // random order.
    Bag<engine::Ref<engine::GameObject>> order(Answers);
    for (size_t n = 0; n < Answers.size(); ++n) {
        engine::Ref<engine::GameObject> button = order.draw(shared);
        SoundManager::Instance()->PlaySound(pickOne(audios, shared));
        if (engine::TextRenderer* label = childText(button, 0))
            engine::tween::color(label, kBlack, kLabelFadeSeconds);
        // The gap is shorter than the 1 s fade, so fades overlap. With three buttons taps open
        // after 2.25 s, when the last label has had 0.75 s of its fade.
        co_await engine::wait(kAppearGap);
    }
    setColliders(true);
}

// The reference is passed by value, so it is kept in the routine itself and remains there across
// the waits.
engine::Routine D40Controller::OnClick(engine::Ref<engine::GameObject> button) {
    if (!button) co_return;
    if (button->name() != AnswerTrue) {
        SoundManager::Instance()->PlayInCorrectSound();
        co_return;
    }
    // Done before the first wait, so no further tap can start a second ending.
    setColliders(false);
    SoundManager::Instance()->PlayCorrectSound();
    if (engine::GameObject* fruit = button->child(1)) {
        const engine::Vec3 at = fruit->transform().position();
        engine::tween::jump(fruit, {at.x + kFruitLeaves, at.y, 0}, kJumpHeight, 1, kJumpSeconds);
    }
    if (engine::TextRenderer* label = childText(button, 0))
        engine::tween::color(label, kClearWhite, kLabelOutSeconds);
    if (engine::TextRenderer* question = childText(Question, 0)) {
        // Removes one whole character, even a blank of several bytes: "2 + 3 = ?" becomes "2 + 3 =
        // " and then "2 + 3 = 5". The length can change with the answer, hence the new font size.
        const std::string filled = engine::removeLastCodePoint(question->text()) + AnswerTrue;
        question->setText(filled);
        question->setFontSize(answeredFontSize(filled));
    }
    co_await engine::wait(kWordAfter);
    if (Sounds) {
        SoundManager::Instance()->PlaySound(Sounds);
        // Waits for the clip's full length. A word of 1.5 s puts the end at 0.75 + 1.5 + 2.5 =
        // 4.75 s after the tap; without a word it comes at 3.25 s.
        co_await engine::wait(Sounds->length);
    }
    co_await flow_.endAfter(kEndAfterWord);
}

} // namespace kibo

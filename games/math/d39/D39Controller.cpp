/*
 * Runs a level in which two boards show dot patterns and the child taps the answer to the question
 * they form with an operator. The level's data is checked first, then the picture and the spoken
 * number are fetched; ready is reported once the boards are filled and the buttons labelled.
 * Starting the game fades the answers in one by one, and each tap runs its own routine, which ends
 * the level or shakes the button. The dot object is shared: its sprite and scale must be set
 * before a board copies it. The solved_ flag links the tap and fade-in routines.
 */
#include "games/math/d39/D39Controller.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d39/D39Click.h"

namespace kibo {
namespace {
constexpr float kFadeInSeconds = 0.7f;
constexpr double kFadeGap = 0.75;
constexpr float kFadeOutSeconds = 0.5f;
constexpr double kResultAfter = 0.75;
constexpr float kResultFade = 0.5f;
constexpr double kEndAfterWord = 3.0;
constexpr float kShake = 0.2f;
constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeLastSeconds = 0.125f;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kClear{1, 1, 1, 0};

// A number from 1 to 10 written in decimal digits.
std::optional<int> numberOf(const std::string& text) {
    // Two characters at most keep stoi in range. "07" passes as 7, while "0", "11" and "-3" are
    // refused.
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(text);
    if (n < 1 || n > 10) return std::nullopt;
    return n;
}

engine::TextRenderer* labelOf(engine::GameObject* button) {
    if (!button || button->children().empty()) return nullptr;
    return button->children().front()->getComponent<engine::TextRenderer>();
}
engine::TextRenderer* textOf(engine::GameObject* obj) {
    return obj ? obj->getComponent<engine::TextRenderer>() : nullptr;
}
} // namespace

// Each object reference of the controller has to be listed here, so that a clone points at its own
// objects and not at those it was cloned from.
void D39Controller::remapReferences(const engine::Remap& r) {
    r(Spam);
    r(Board1);
    r(Board2);
    r(Result);
    r(Answer);
    r(Dau);
}

void D39Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void D39Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    gameLevel = level;
    record_ = levelRecord<D39CustomData>(data.get(), level);
    // A record the boards cannot show or the buttons cannot answer is lacking content.
    const auto& q = record_->Questions;
    // The order of these tests matters: the size checks come before the indexing and iterator
    // arithmetic that rely on them. The right answer must be among the first Answer.size() texts,
    // as later ones get no button; with three buttons, a right answer in fourth place fails.
    const bool fits =
        q.size() == 3 && numberOf(q[0]) && numberOf(q[2]) && record_->Answers.size() >= Answer.size() &&
        std::find(record_->Answers.begin(), record_->Answers.begin() + static_cast<long>(Answer.size()),
                  record_->TrueAnswer) != record_->Answers.begin() + static_cast<long>(Answer.size()) &&
        Spam && Board1 && Board2;
    if (!fits) {
        flow_.cannotPlay(
            "D39: the level needs two numbers from 1 to 10, an operator and the right answer on a button");
        return;
    }
    const Lang lang = LanguageScript::current();
    // OnDownloadDone relies on this key order: the picture at 0, the number's word at 1.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        {record_->keyImg, wordKey(record_->TrueAnswer, lang)},
        [this](std::vector<LibraryItemPtr> a) { OnDownloadDone(a); }));
}

void D39Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& a) {
    if (a.empty() || !a[0] || !a[0]->image) {
        engine::Log::info("Ko co anh");
        flow_.cannotPlay();
        return;
    }
    const Lang lang = LanguageScript::current();
    // The word is optional, unlike the picture: without a clip the win goes on in silence.
    Sounds = numberWordSound(a.size() > 1 ? a[1].get() : nullptr, lang);
    if (auto* r = Spam->getComponent<engine::SpriteRenderer>()) r->setSprite(a[0]->image);
    trueAnswer = record_->TrueAnswer;
    // SetUpMatrix sets the pattern and rescales the one dot object that CreateObj copies, so each
    // board needs its own pair of calls in this order. Both numbers were checked in SetupGameData,
    // so the dereference finds a value.
    SetUpMatrix(*numberOf(record_->Questions[0]));
    CreateObj(Board1.get());
    SetUpMatrix(*numberOf(record_->Questions[2]));
    CreateObj(Board2.get());
    SetUpAnswers(gameLevel);
    flow_.ready();
}

void D39Controller::SetupGame(int) {
    flow_.playOrEnd(*this, CreateEffect());
}

// A number outside 1 to 10 gives an empty pattern and leaves the scale as it was; scale may be
// null.
D39Controller::Pattern D39Controller::patternOf(int number, float* scale) {
    struct Entry {
        Pattern pattern;
        float scale;
    };
    // Entry n - 1 belongs to the number n and holds n ones. The scale never grows from one entry
    // to the next, so fuller patterns get smaller dots.
    static const Entry table[] = {
        {{{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}, 0.4f},
        {{{0, 0}, {1, 1}, {0, 0}}, 0.4f},
        {{{1, 1}, {1, 0}}, 0.3f},
        {{{1, 1}, {1, 1}}, 0.3f},
        {{{1, 1}, {1, 0}, {1, 1}}, 0.25f},
        {{{1, 1, 1}, {1, 1, 1}}, 0.25f},
        {{{1, 1, 1}, {0, 1, 0}, {1, 1, 1}}, 0.2f},
        {{{1, 1, 1}, {1, 1, 0}, {1, 1, 1}}, 0.2f},
        {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 0.2f},
        {{{1, 1, 1, 1}, {0, 1, 1, 0}, {1, 1, 1, 1}}, 0.18f},
    };
    if (number < 1 || number > 10) return {};
    const Entry& e = table[number - 1];
    if (scale) *scale = e.scale;
    return e.pattern;
}

// Spreads the grid over a box around the centre, top row first, and returns one place for each 1.
// The steps divide by the row and column counts less one, so a pattern needs at least two of each,
// as the whole table has.
std::vector<engine::Vec3> D39Controller::dotPlaces(const Pattern& pattern, engine::Vec3 centre) {
    std::vector<engine::Vec3> places;
    if (pattern.empty()) return places;
    const int rows = static_cast<int>(pattern.size());
    const int cols = static_cast<int>(pattern.front().size());
    int dots = 0;
    for (const auto& row : pattern)
        dots += static_cast<int>(std::count(row.begin(), row.end(), 1));
    const bool wide = dots >= 7;
    const float halfW = wide ? 0.9f : 0.7f;
    const float halfH = wide ? 0.8f : 0.6f;
    const float colStep = 2 * halfW / static_cast<float>(cols - 1);
    const float rowStep = 2 * halfH / static_cast<float>(rows - 1);
    for (int j = 0; j < rows; ++j) {
        const auto& row = pattern[static_cast<size_t>(j)];
        const int inRow = static_cast<int>(std::count(row.begin(), row.end(), 1));
        // Centres a row whose dots cannot sit evenly on the columns. For 8, the middle row has 2
        // dots in 3 columns: the parities differ, so it starts at -0.9 + 0.45 and its dots stand
        // at -0.45 and 0.45. For 10, 2 dots in 4 columns match, and the pattern's own zeros centre
        // them at -0.3 and 0.3.
        const float start = cols % 2 == inRow % 2 ? -halfW : -halfW + colStep / 2;
        for (int i = 0; i < cols; ++i)
            if (row[static_cast<size_t>(i)] == 1)
                places.push_back({centre.x + start + static_cast<float>(i) * colStep,
                                  centre.y + halfH - static_cast<float>(j) * rowStep, 0});
    }
    return places;
}

void D39Controller::SetUpMatrix(int sl) {
    float s = 1;
    Matrix = patternOf(sl, &s);
    Spam->transform().setLocalScale({s, s, 1});
}

void D39Controller::CreateObj(engine::GameObject* Obj) {
    engine::World* w = world();
    if (!w || !Obj) return;
    // Places are worked out from the board's world position and set as world positions, so the
    // board's own scale does not stretch the spacing.
    const std::vector<engine::Vec3> places = dotPlaces(Matrix, Obj->transform().position());
    for (const engine::Vec3& at : places) {
        engine::GameObject* dot = w->instantiateKeepWorld(*Spam, Obj);
        dot->setActive(true);
        dot->transform().setPosition(at);
    }
}

// Reorders the buttons, not the texts. Since the fade-in walks the same list, the answers also
// appear in random order on the screen.
void D39Controller::Shuffle() {
    std::vector<engine::Ref<engine::GameObject>> order = Answer;
    engine::swapShuffle(order, engine::Random::shared());
    Answer = std::move(order);
}

void D39Controller::SetUpAnswers(int) {
    Shuffle();
    for (size_t i = 0; i < Answer.size(); ++i) {
        engine::GameObject* button = Answer[i].get();
        // Until this is set, a tap on the button does nothing.
        if (auto* d = button ? button->getComponent<D39Click>() : nullptr) d->d39 = this;
        if (engine::TextRenderer* label = labelOf(button)) {
            label->setText(record_->Answers[i]);
            // Transparent white, so that the fade-in only has to raise the alpha.
            label->setColor(kClear);
        }
        // A button takes taps from the moment its label starts to fade in.
        setCollider(button, false);
    }
    if (engine::TextRenderer* op = textOf(Dau.get())) op->setText(record_->Questions[1]);
}

void D39Controller::setCollider(engine::GameObject* button, bool on) {
    if (auto* c = button ? button->getComponent<engine::Collider>() : nullptr) c->setEnabled(on);
}

// Starts a button every 0.75 seconds; a fade takes 0.7, so one label is fully in before the next
// begins. Early buttons can be tapped while later ones are still hidden.
engine::Routine D39Controller::CreateEffect() {
    for (auto& button : Answer) {
        if (!audioClips.empty())
            SoundManager::Instance()->PlaySound(audioClips[static_cast<size_t>(
                engine::Random::shared().index(static_cast<int>(audioClips.size())))]);
        // If the level was solved during the fade-in, later labels still appear but their buttons
        // stay dead.
        if (!solved_) setCollider(button.get(), true);
        if (engine::TextRenderer* label = labelOf(button.get()))
            engine::tween::color(label, kWhite, kFadeInSeconds);
        co_await engine::wait(kFadeGap);
    }
}

void D39Controller::tapAnswer(engine::GameObject& button) {
    startRoutine(CheckWin(engine::Ref<engine::GameObject>(&button)));
}

// Takes the reference by value because the routine outlives the tap that started it. A right tap
// leads to the level's end, a wrong one to a shake of about 0.6 seconds.
engine::Routine D39Controller::CheckWin(engine::Ref<engine::GameObject> obj) {
    if (solved_ || !obj) co_return;
    engine::TextRenderer* label = labelOf(obj.get());
    // Judged by the label's text, so any button that shows the right answer counts.
    if (label && label->text() == trueAnswer) {
        // Set before the first wait, so that a running fade-in or shake sees it and does not
        // switch a collider back on.
        solved_ = true;
        engine::tween::fade(label, 0.0f, kFadeOutSeconds);
        for (auto& button : Answer)
            setCollider(button.get(), false);
        SoundManager::Instance()->PlayCorrectSound();
        engine::TextRenderer* result = textOf(Result.get());
        if (result) engine::tween::fade(result, 0.0f, kFadeOutSeconds);
        co_await engine::wait(kResultAfter);
        if (result) {
            // At 0.75 seconds the old text has finished its 0.5 second fade-out, so the text
            // changes unseen; the kill keeps an old tween from working against the new one.
            engine::tween::kill(Result.get());
            result->setText(trueAnswer);
            engine::tween::color(result, kWhite, kResultFade);
        }
        // With a clip of 1.2 seconds the level ends 0.75 + 1.2 + 3 = 4.95 seconds after the tap;
        // with none, after 3.75.
        if (Sounds) {
            SoundManager::Instance()->PlaySound(Sounds);
            co_await engine::wait(Sounds->length);
        }
        co_await engine::wait(kEndAfterWord);
        flow_.end();
        co_return;
    }
    // Only this button is switched off, so a second tap cannot start another shake on top of this
    // one while the other answers stay open.
    setCollider(obj.get(), false);
    SoundManager::Instance()->PlayInCorrectSound();
    // Each target is relative to where the last move ended: from x 1.0 the button goes to 1.2,
    // then 0.8, then back to 1.0.
    engine::tween::moveX(obj.get(), obj->transform().position().x + kShake, kShakeSeconds);
    co_await engine::wait(kShakeSeconds);
    // The button may be gone after a wait, so the reference is tested again before each use.
    if (!obj) co_return;
    engine::tween::moveX(obj.get(), obj->transform().position().x - 2 * kShake, kShakeSeconds);
    co_await engine::wait(kShakeSeconds);
    if (!obj) co_return;
    // A shake that ends after the win leaves the collider off.
    if (!solved_) setCollider(obj.get(), true);
    engine::tween::moveX(obj.get(), obj->transform().position().x + kShake, kShakeLastSeconds);
}

} // namespace kibo

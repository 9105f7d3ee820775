/*
 * Runs a comparing game: two groups of pictures appear, buttons offer signs, and the hidden sign
 * grows into view when the true one is tapped. SetupGameData checks the record and starts fetching
 * the picture; Solve stores it and reports ready. SetupGame then starts LoadLevel, which lays out
 * both boards and hands over to AnswerPop. That routine marks the true button and opens
 * answerIsAble, the gate tapAnswer shuts before starting rightTap or wrongTap. A right tap leads
 * through DoneGame to the end, a wrong one reopens the gate.
 */
#include "games/math/d36/D36GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/Pick.h"
#include "framework/games/TemplateParams.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d36/D36Answer.h"

namespace kibo {
namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr double kPopGap = 0.5;
constexpr double kJudgeSeconds = 0.5;
constexpr float kRevealSeconds = 0.5f;
constexpr double kBeforeName = 0.75;
constexpr double kAfterName = 3.0;
// A picture's drawn size before its group's scale (in the units of the board's "Item").
constexpr engine::Vec2 kPictureSize{2.4f, 2.4f};
constexpr int kPictureOrder = 1;

engine::GameObject* labelOf(engine::GameObject* obj) {
    return obj ? obj->findChild("dau") : nullptr;
}
std::string textOf(engine::GameObject* label) {
    const auto* r = label ? label->getComponent<engine::TextRenderer>() : nullptr;
    return r ? r->text() : std::string();
}
D36Answer* answerOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->getComponent<D36Answer>() : nullptr;
}
// Tells at which rows, counted from 0, the row length drops by one picture. Thus 13 is laid out as
// 5 + 4 + 4, 17 as 5 + 5 + 4 + 3 and 18 as 5 + 5 + 4 + 4.
bool shortenedRow(int n, int j) {
    return (n == 13 && j == 1) || (n == 18 && j == 2) || (n == 17 && (j == 2 || j == 3));
}
} // namespace

void D36GameController::remapReferences(const engine::Remap& r) {
    r(answers);
    r(dau);
    r(left);
    r(right);
    r(upSound);
    r(popSound);
}

void D36GameController::SetupVid(int level) {
    flow_.setupVideosFor(D36data.get(), level);
}

// A sign other than "=" or ">" gets the name for less than. The names must match the clip names in
// Sounds exactly, or the sign stays unspoken at the end.
std::string D36GameController::signClipName(const std::string& sign, Lang lang) {
    const bool vi = usesVietnameseContent(lang);
    if (sign == "=") return vi ? "daubang" : "equal";
    if (sign == ">") return vi ? "daulonhon" : "greater than";
    return vi ? "daubehon" : "less than";
}

void D36GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    record_ = levelRecord<D36CustomData>(D36data.get(), level);
    gameLevel = level;
    // Taps stay shut out until AnswerPop has gone through the buttons.
    answerIsAble.close();
    if (popSound && !xuatHiens.empty()) popSound->setClip(pickOne(xuatHiens, flow_.ran));
    engine::GameObject* shown = labelOf(dau.get());
    if (shown) {
        // The sign's text is set now but kept at scale 0, so it does not give the answer away;
        // rightTap grows it to full size.
        shown->transform().setLocalScale({0, 0, 1});
        if (auto* r = shown->getComponent<engine::TextRenderer>()) r->setText(record_->dau);
    }
    const std::string name = signClipName(record_->dau, LanguageScript::current());
    NameSounds.clear();
    SoundObj = nullptr;
    // A null clip still adds an empty name, which keeps both lists in step: the position found in
    // NameSounds is then used in Sounds.
    for (const ClipPtr& clip : Sounds)
        NameSounds.push_back(clip ? clip->name : std::string());
    if (auto at = std::find(NameSounds.begin(), NameSounds.end(), name); at != NameSounds.end())
        SoundObj = Sounds[static_cast<size_t>(at - NameSounds.begin())];
    // A sign no button carries leaves no right answer; a group of none has no layout.
    const auto matching =
        std::count_if(answers.begin(), answers.end(), [&](const engine::Ref<engine::GameObject>& a) {
            return textOf(labelOf(a.get())) == record_->dau;
        });
    // Two buttons with the same sign would give two right answers, so exactly one must match. The
    // objects tested here are used later without further checks.
    if (matching != 1 || record_->numLeft < 1 || record_->numRight < 1 || !shown || !left || !right) {
        flow_.cannotPlay("D36: the level needs counts of 1 or more and the sign of exactly one button");
        return;
    }
    startRoutine(fetchPicture(record_->keyImg));
}

// The key is taken by value because the routine goes on after its caller has returned and must own
// the text.
engine::Routine D36GameController::fetchPicture(std::string key) {
    Solve(co_await fetchLibraryItem(this, std::move(key)));
}

// Finishes the loading: the level becomes ready only with a picture in hand, since both groups are
// drawn from the same one.
void D36GameController::Solve(LibraryItemPtr item) {
    if (!item) {
        flow_.cannotPlay();
        return;
    }
    if (!item->image) {
        engine::Log::error("Item have no image!");
        flow_.cannotPlay();
        return;
    }
    img = item->image;
    flow_.ready();
}

void D36GameController::SetupGame(int) {
    flow_.playOrEnd(*this, LoadLevel());
}

D36GameController::Custom D36GameController::SetValue(int value, const engine::GameObject* pos1,
                                                      const engine::GameObject*) {
    return SetValue(value, pos1 ? pos1->transform().localPosition() : engine::Vec3{});
}

// Picks columns, rows, scale and spacing for a group. Wider layouts are tried first, and a width
// is taken when the last row comes out full or one short: 12 fails for 5 but fits 4, 7 takes 4 as
// 4 + 3, and 5 takes 3 as 3 + 2. The counts 13, 17 and 18 are let in by name because their rows
// shrink instead.
D36GameController::Custom D36GameController::SetValue(int value, engine::Vec3 marker) {
    const int n = value;
    engine::Log::info(std::to_string(n));
    Custom c;
    if (n >= 6 && (n % 5 == 0 || n % 5 == 4 || n == 13 || n == 17 || n == 18))
        c.col = 5;
    else if (n >= 5 && (n % 4 == 0 || n % 4 == 3))
        c.col = 4;
    else if (n >= 4 && (n % 3 == 0 || n % 3 == 2))
        c.col = 3;
    else if (n >= 2)
        c.col = 2;
    else
        c.col = 1;
    if (c.col > 1) engine::Log::info(std::to_string(c.col));
    // Division rounded up: 14 pictures in 5 columns give (14 + 4) / 5 = 3 rows.
    c.row = (n + c.col - 1) / c.col;
    // True when the last row needs no half-step shift of its own: either it is full, or the
    // shortened rows have already moved the start.
    c.equal = c.col > 1 && (n % c.col == 0 || n == 13 || n == 17 || n == 18);
    const float px = marker.x, py = marker.y, pz = marker.z;
    // With 4 or 5 columns, more rows bring a smaller row gap and a start nearer the marker's
    // height: for 5 columns the first row lies 0.7 below it with two rows but 0.15 below with
    // four.
    switch (c.col) {
    case 5:
        c.size = 0.18f;
        if (c.row == 2)
            c.distance = {0.5f, 0.8f}, c.VectorPos = {px, py - 0.7f, pz};
        else if (c.row == 3)
            c.distance = {0.5f, 0.65f}, c.VectorPos = {px, py - 0.35f, pz};
        else if (c.row == 4)
            c.distance = {0.5f, 0.55f}, c.VectorPos = {px, py - 0.15f, pz};
        else
            c.distance = {0.5f, 0.8f}, c.VectorPos = {px, py, pz};
        break;
    case 4:
        c.size = c.row == 4 ? 0.2f : 0.25f;
        if (c.row == 2)
            c.distance = {0.66f, 1.0f}, c.VectorPos = {px, py - 0.4f, pz};
        else if (c.row == 3)
            c.distance = {0.66f, 0.65f}, c.VectorPos = {px, py - 0.35f, pz};
        else if (c.row == 4)
            c.distance = {0.66f, 0.55f}, c.VectorPos = {px, py - 0.15f, pz};
        else
            c.distance = {0.66f, 1.0f}, c.VectorPos = {px, py, pz};
        break;
    case 3:
        c.size = 0.3f;
        c.distance = {0.8f, 0.8f};
        c.VectorPos = {px + 0.15f, py - 0.5f, pz};
        break;
    case 2:
        c.size = n % 2 == 0 ? 0.4f : 0.42f;
        c.distance = {1.3f, n % 2 == 0 ? 1.1f : 1.0f};
        c.VectorPos = {px + 0.3f, py - 0.5f, pz};
        break;
    // A single picture sits at the origin of "Item" and ignores the marker.
    default:
        c.size = 0.6f;
        c.distance = {0, 0};
        c.VectorPos = {0, 0, 0};
        break;
    }
    return c;
}

// Turns a layout into one position per picture, row by row from the top. Here t counts the
// pictures already placed, and both loops stop at value, so a last row may be short.
std::vector<engine::Vec3> D36GameController::picturePlaces(int value, const Custom& layout) {
    std::vector<engine::Vec3> places;
    float x0 = layout.VectorPos.x;
    int c = layout.col;
    int t = 0;
    for (int j = 0; j < layout.row && t < value; ++j) {
        // The shorter length and the shifted start carry over to later rows. For 17, with a step
        // of 0.5, the third row starts 0.25 further right with 4 pictures and the fourth 0.5 with
        // 3, so each stays centred.
        if (shortenedRow(value, j)) {
            c -= 1;
            x0 += layout.distance.x / 2;
        }
        // Half a step centres a last row that is one short: 14 ends in a row of 4, moved right by
        // 0.25 under the rows of 5.
        const float start = j == layout.row - 1 && !layout.equal ? x0 + layout.distance.x / 2 : x0;
        int k = 0;
        for (; k < c && t + k < value; ++k)
            places.push_back({start + static_cast<float>(k) * layout.distance.x,
                              layout.VectorPos.y - static_cast<float>(j) * layout.distance.y, 0});
        t += k;
    }
    return places;
}

void D36GameController::layOut(engine::GameObject* board, int count) {
    engine::GameObject* item = board->findChild("Item");
    engine::World* w = world();
    if (!item || !w) return;
    const Custom layout = SetValue(count, board->findChild("pos1"), board->findChild("pos2"));
    int k = 0;
    for (const engine::Vec3& at : picturePlaces(count, layout)) {
        engine::GameObject* picture = w->createObject("Picture" + std::to_string(++k), item);
        addSizedSprite(picture, img, kPictureSize, kPictureOrder);
        picture->transform().setLocalPosition(at);
        picture->transform().setLocalScale({layout.size, layout.size, layout.size});
    }
    // Hidden only after the pictures are in place, so that LoadLevel can grow the whole group by
    // scaling its parent.
    item->transform().setLocalScale({0, 0, 1});
}

engine::Routine D36GameController::LoadLevel() {
    layOut(left.get(), record_->numLeft);
    layOut(right.get(), record_->numRight);
    if (popSound) popSound->play();
    for (engine::GameObject* board : {left.get(), right.get()})
        if (engine::GameObject* item = board->findChild("Item"))
            engine::tween::scale(item, engine::Vec3{1, 1, 1}, kGrowSeconds);
    // Waits out the growth, so the first button comes after both groups have reached full size.
    co_await engine::wait(kGrowSeconds);
    startRoutine(AnswerPop());
}

engine::Routine D36GameController::AnswerPop() {
    // Compared with the text that SetupGameData wrote and matched against the buttons, so one of
    // them becomes the answer.
    const std::string sign = textOf(labelOf(dau.get()));
    for (auto& button : answers) {
        // The pause comes before each button, including the first, so three buttons would take 1.5
        // s.
        co_await engine::wait(kPopGap);
        if (upSound) upSound->play();
        D36Answer* answer = answerOf(button);
        if (!answer) continue;
        answer->controller = this;
        answer->isAnswer = answer->sign() == sign;
        if (auto* r = button->getComponent<engine::SpriteRenderer>()) r->setSprite(pop);
        if (engine::GameObject* label = labelOf(button.get())) label->setActive(true);
    }
    answerIsAble.open();
}

// Judges one tap. The gate is shut before the routine starts, so a second tap during the 0.5 s of
// judging is dropped and cannot start another ending or press another button.
void D36GameController::tapAnswer(D36Answer& answer) {
    if (!answerIsAble.isOpen()) return;
    if (answer.isAnswer)
        answerIsAble.takeWin();
    else
        answerIsAble.close();
    answer.press(true);
    startRoutine(answer.isAnswer ? rightTap(answer) : wrongTap(answer));
}

engine::Routine D36GameController::rightTap(D36Answer&) {
    SoundManager::Instance()->PlayCorrectSound();
    if (engine::GameObject* shown = labelOf(dau.get()))
        engine::tween::scale(shown, engine::Vec3{1, 1, 1}, kRevealSeconds);
    co_await engine::wait(kJudgeSeconds);
    startRoutine(DoneGame());
}

engine::Routine D36GameController::wrongTap(D36Answer& answer) {
    SoundManager::Instance()->PlayInCorrectSound();
    // Held as a reference over the wait and looked up again afterwards, so the button is raised
    // only if it can still be found.
    engine::Ref<engine::GameObject> button(answer.gameObject());
    co_await engine::wait(kJudgeSeconds);
    // There is no wait between reopening and raising the button, so no tap can come in while its
    // label is still down.
    answerIsAble.reopen();
    if (D36Answer* a = answerOf(button)) a->press(false);
}

engine::Routine D36GameController::DoneGame() {
    co_await engine::wait(kBeforeName);
    if (SoundObj) {
        SoundManager::Instance()->PlaySound(SoundObj);
        co_await engine::wait(SoundObj->length);
    }
    co_await engine::wait(kAfterName);
    flow_.end();
}

} // namespace kibo

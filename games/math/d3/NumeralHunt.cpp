#include "games/math/d3/NumeralHunt.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/Pick.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d3/D3ObjScript.h"

namespace kibo {
namespace {
// Copies and outlines of a level.
constexpr int kCopies = 5;
// Tilt of a copy: whole degrees from -70 up to 70 exclusive.
constexpr int kLeastTilt = -70;
constexpr int kTiltBound = 70;
// An outline's layout box, and the running width of the row (hundredths of a unit) between outlines.
constexpr engine::Vec2 kOutlineBox{1, 1};
constexpr float kOutlineHalfWidth = 0.5f;
constexpr float kOutlineGap = 150.0f;
constexpr float kRowUnits = 100.0f;
// The row is moved left by half its width over this (not kRowUnits: the authored offset).
constexpr float kRowShiftUnits = 120.0f;
// The outline colour, faint until filled.
constexpr engine::Color kOutlineColor = engine::Color::rgba8(0, 28, 208, 20);
constexpr engine::Color kFilledColor = engine::Color::rgba8(0, 28, 208, 255);
// The copies pop in 0.2 s apart, each in 0.5 s.
constexpr double kPopGapSeconds = 0.2;
constexpr float kPopSeconds = 0.5f;
// The word follows the right-answer sound by this much; the end follows the fifth tap by this much.
constexpr double kWordAfterSeconds = 0.6;
constexpr double kEndAfterSeconds = 2.0;
} // namespace

void NumeralHunt::remapReferences(const engine::Remap& r) {
    r(d32Obj);
    r(objContainer);
    r(numberContainer);
    r(parti);
    r(objs);
    r(objPoses);
}

engine::Routine NumeralHunt::GenNum(std::string text) {
    co_await engine::endOfFrame();
    objs.clear();
    objPoses.clear();
    Bag<engine::Vec3> places(poses);
    float width = 0;
    for (int i = 0; i < kCopies; ++i) {
        engine::GameObject* copy = engine::instantiate(*d32Obj, objContainer.get());
        const engine::Vec3 at = places.draw(flow_.ran);
        copy->transform().setPosition({at.x, at.y, 0});
        if (auto* script = copy->getComponent<D3ObjScript>()) {
            script->particle = parti;
            script->controller = this;
        }
        copy->transform().setLocalEulerAngles(
            {0, 0, static_cast<float>(flow_.ran.rangeExcl(kLeastTilt, kTiltBound))});
        if (auto* t = copy->getComponent<engine::TextRenderer>()) t->setText(text);
        copy->setActive(true);
        objs.emplace_back(copy);

        engine::GameObject* outline = engine::instantiate(*d32Obj, numberContainer.get());
        if (auto* c = outline->getComponent<engine::Collider>()) c->setEnabled(false);
        width += kOutlineHalfWidth;
        outline->transform().setLocalPosition({width / kRowUnits, 0, 0});
        width += kOutlineHalfWidth + kOutlineGap;
        if (auto* t = outline->getComponent<engine::TextRenderer>()) {
            t->setColor(kOutlineColor);
            t->setBoxSize(kOutlineBox);
            t->setText(text);
        }
        outline->setActive(true);
        objPoses.emplace_back(outline);
    }
    const engine::Vec3 row = numberContainer->transform().localPosition();
    numberContainer->transform().setLocalPosition({width * -0.5f / kRowShiftUnits, row.y, 0});
    startRoutine(IEIngame());
}

engine::Routine NumeralHunt::IEIngame() {
    if (objs.empty()) co_return;
    const float s = objs.front()->transform().localScale().x;
    for (const auto& copy : objs)
        copy->transform().setLocalScale({0, 0, 0});
    for (const auto& copy : objs) {
        co_await engine::wait(kPopGapSeconds);
        if (!copy) continue;
        engine::tween::scale(copy, engine::Vec3{s, s, s}, kPopSeconds);
        SoundManager::Instance()->PlayEffect(clipEff);
    }
}

engine::Routine NumeralHunt::DelaySound() {
    SoundManager::Instance()->PlayCorrectSound();
    co_await engine::wait(kWordAfterSeconds);
    sayWord();
}

void NumeralHunt::PlayD3Sound() {
    startRoutine(DelaySound());
}

void NumeralHunt::getOneNumber() {
    if (numDoneCount < static_cast<int>(objPoses.size()))
        if (auto* t = objPoses[static_cast<size_t>(numDoneCount)]->getComponent<engine::TextRenderer>())
            t->setColor(kFilledColor);
    ++numDoneCount;
    Check();
}

void NumeralHunt::Check() {
    if (numDoneCount != kCopies) return;
    engine::Log::info("DoneGame");
    startRoutine(DoneGame());
}

engine::Routine NumeralHunt::DoneGame() {
    return flow_.endAfter(kEndAfterSeconds);
}

} // namespace kibo

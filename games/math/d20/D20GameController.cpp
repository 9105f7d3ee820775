/*
 * Runs a round from the checks on the scene to the end of the game. SetupGameData refuses a scene
 * that lacks needed parts, and SetupGame draws two jars and starts Opening and JarMovingIn side by
 * side. Jar taps then add to the counts in type1 and type2, misses take from them, and Checking
 * compares them with the order when the phone's button is pressed. The hint arrow shares one
 * timer, which touches and update() push forward.
 */
#include "games/math/d20/D20GameController.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/Placement.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d20/D20Food.h"
#include "games/math/d20/D20Jar.h"
#include "games/math/d20/D20PhoneBut.h"

namespace kibo {
namespace {
constexpr double kStep = 0.2;
constexpr float kHintSeconds = 5;
constexpr float kAfterRight = 100;
constexpr double kBeforeJars = 0.1;
constexpr float kJarJumpHeight = 0.5f;
constexpr float kJarJumpSeconds = 0.6f;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kOnPizzaZ = -0.1f;
constexpr double kBeforeEnd = 0.5;
constexpr double kEndAfterSparkle = 2.0;
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};

engine::TextRenderer* labelOf(const engine::Ref<engine::GameObject>& phone, const char* name) {
    engine::GameObject* obj = phone ? phone->findChild(name) : nullptr;
    return obj ? obj->getComponent<engine::TextRenderer>() : nullptr;
}
} // namespace

void D20GameController::remapReferences(const engine::Remap& r) {
    r(pizza);
    r(phone);
    r(particalSys);
    for (FoodExpect& f : jarsList)
        r(f.jar);
    r(type1.jar);
    r(type2.jar);
    r(amBat);
    r(amThaDo);
}

float D20GameController::nowf() const {
    return static_cast<float>(world() ? world()->time() : 0);
}

void D20GameController::SetupVid(int level) {
    flow_.setupVideosFor(D20data.get(), level);
}

// Looks up in advance everything that later code uses without a null check: the two labels, the
// button with its arrow, and both places beside each jar. A lookup added to the opening or the jar
// jumps needs its check here too.
void D20GameController::SetupGameData(int) {
    if (flow_.readyIfCannotPlay()) return;
    bool fits = jarsList.size() >= 2 && pizza && phone && phone->findChild("Button") && arrow();
    for (const char* name : {"Text1", "Text2"})
        fits = fits && labelOf(phone, name);
    for (const FoodExpect& f : jarsList)
        fits = fits && f.jar && f.jar->parent() && f.jar->parent()->findChild("Pos1") &&
               f.jar->parent()->findChild("Pos2");
    if (!fits) {
        flow_.cannotPlay("D20: the game needs two jars with their places, the pizza and the phone");
        return;
    }
    flow_.ready();
}

engine::GameObject* D20GameController::arrow() const {
    engine::GameObject* button = phone ? phone->findChild("Button") : nullptr;
    return button ? button->findChild("mui ten") : nullptr;
}

void D20GameController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const D20CustomData* record = levelRecord<D20CustomData>(D20data.get(), level);
    isLevel1 = level == 1;
    // After the shuffle the first two entries are the order, so which toppings are asked for
    // changes while num1 still belongs to the first and num2 to the second.
    randomKeyOrder(jarsList, flow_.ran);
    // These are copies: from here on the counts live in type1 and type2, and changes to jarsList
    // do not reach them.
    type1 = jarsList[0];
    type2 = jarsList[1];
    // The number on the jar is how orderOf() finds the count for a topping taken from it.
    type1.jar->getComponent<D20Jar>()->type = 1;
    type2.jar->getComponent<D20Jar>()->type = 2;
    type1.num = record->num1;
    type2.num = record->num2;
    type1.currentfood = type2.currentfood = 0;
    // Jars not in the order stay out of play.
    for (size_t i = 2; i < jarsList.size(); ++i)
        jarsList[i].jar->setActive(false);
    hasOrder_ = true;
    startRoutine(Opening());
    startRoutine(JarMovingIn());
}

D20GameController::FoodExpect* D20GameController::orderOf(int type) {
    return type == 1 ? &type1 : type == 2 ? &type2 : nullptr;
}

// Blinks the "_" labels for 0.8 s, then counts both up together, each stopping at its own number.
// For 3 and 1 both show 1, then only the first goes through "_" to 2 and 3. A count of 0 stays at
// "_".
engine::Routine D20GameController::Opening() {
    engine::TextRenderer* labels[] = {labelOf(phone, "Text1"), labelOf(phone, "Text2")};
    const int counts[] = {type1.num, type2.num};
    for (engine::TextRenderer* l : labels)
        l->setText("_");
    setSpriteOf(phone->findChild("obj1"), type1.img);
    setSpriteOf(phone->findChild("obj2"), type2.img);
    for (engine::Color c : {kClear, kBlack, kClear, kBlack}) {
        for (engine::TextRenderer* l : labels)
            l->setColor(c);
        co_await engine::wait(kStep);
    }
    const int most = std::max(counts[0], counts[1]);
    for (int n = 1; n <= most; ++n) {
        if (n > 1) {
            for (int i = 0; i < 2; ++i)
                if (counts[i] >= n) labels[i]->setText("_");
            co_await engine::wait(kStep);
        }
        for (int i = 0; i < 2; ++i)
            if (counts[i] >= n) labels[i]->setText(std::to_string(n));
        co_await engine::wait(kStep);
    }
    startRoutine(ButtonBub());
    // Set before loading is cleared, so that update() starts with a full 5 s wait and not with the
    // initial 0.
    timer = nowf() + kHintSeconds;
    loading = false;
}

engine::Routine D20GameController::JarMovingIn() {
    co_await engine::wait(kBeforeJars);
    const FoodExpect* order[] = {&type1, &type2};
    const char* places[] = {"Pos1", "Pos2"};
    for (int i = 0; i < 2; ++i) {
        // The jump is not awaited; this wait equals its length, so the second jar sets off at 0.7
        // s, just as the first one lands.
        if (i > 0) co_await engine::wait(kJarJumpSeconds);
        if (amBat) amBat->play();
        engine::GameObject* jar = order[i]->jar.get();
        const engine::Vec3 to = jar->parent()->findChild(places[i])->transform().position();
        engine::tween::jump(jar, to, kJarJumpHeight, 1, kJarJumpSeconds).ease(engine::Ease::Flash);
    }
}

engine::Routine D20GameController::ButtonBub() {
    engine::GameObject* button = phone->findChild("Button");
    auto* but = button->getComponent<D20PhoneBut>();
    if (but) but->startRoutine(but->MuiTenMoving());
    if (isLevel1) arrow()->setActive(true);
    // The flag is read only between full pulses, so after a right answer the button finishes
    // growing back to scale 1.
    while (isin) {
        co_await engine::tween::scale(button, engine::Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds);
        co_await engine::tween::scale(button, 1.0f, kPulseSeconds);
    }
}

void D20GameController::update() {
    if (loading || !hasOrder_ || nowf() <= timer) return;
    engine::GameObject* hint = arrow();
    // The arrow comes up only once a counted topping has been taken. The timer restarts either
    // way, so the question is asked again 5 s later.
    if ((type1.currentfood > 0 || type2.currentfood > 0) && !hint->activeSelf()) hint->setActive(true);
    timer = nowf() + kHintSeconds;
}

void D20GameController::touched() {
    if (engine::GameObject* hint = arrow()) hint->setActive(false);
    timer = nowf() + kHintSeconds;
}

void D20GameController::tapJar(D20Jar& jar) {
    // The order exists from SetupGame on; a topping taken before it could be counted for nothing.
    if (haveOne || !hasOrder_ || !jar.food) return;
    touched();
    // Blocks further jar taps until D20Food::release() clears it, so one topping at a time comes
    // out of the jars.
    haveOne = true;
    if (FoodExpect* counted = orderOf(jar.type)) ++counted->currentfood;
    engine::GameObject* made = world()->instantiate(*jar.food, jar.gameObject(), jar.transform().position(),
                                                    engine::Quat::identity());
    // The template is kept inactive, so its copy has to be switched on.
    made->setActive(true);
    auto* food = made->getComponent<D20Food>();
    food->jar = &jar;
    food->pickking = true;
}

void D20GameController::placeOnPizza(D20Food& food) {
    if (amThaDo) amThaDo->play();
    engine::GameObject* obj = food.gameObject();
    // The new parent is also the mark by which D20Food::onPointerDown knows a topping that may be
    // lifted again.
    obj->setParent(pizza.get(), true);
    engine::Vec3 local = obj->transform().localPosition();
    local.z = kOnPizzaZ;
    obj->transform().setLocalPosition(local);
}

bool D20GameController::Checking() {
    // The counts must match exactly: for an order of 3 and 1, taking 3 and 2 is as wrong as 2 and
    // 1.
    if (type1.currentfood != type1.num || type2.currentfood != type2.num) {
        SoundManager::Instance()->PlayInCorrectSound();
        return false;
    }
    // Puts the next hint check 100 s further off, so that the arrow stays away while the ending
    // plays.
    timer += kAfterRight;
    arrow()->setActive(false);
    isin = false;
    SoundManager::Instance()->PlayCorrectSound();
    startRoutine(DoneGame());
    return true;
}

engine::Routine D20GameController::DoneGame() {
    if (particalSys)
        if (auto* effect = particalSys->getComponent<engine::ParticleEffect>()) effect->play();
    co_await engine::wait(kBeforeEnd);
    co_await flow_.endAfter(kEndAfterSparkle);
}

} // namespace kibo

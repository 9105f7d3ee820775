// Pizza order (D20): the phone shows an order of two toppings with their counts; the child takes toppings
// from the jars onto the pizza and presses the phone's button to send the order.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/math/d20/D20Level.h"

namespace kibo {

class D20Food;
class D20Jar;

class D20GameController : public engine::Cloneable<D20GameController, KiboGame> {
public:
    // One orderable topping.
    struct FoodExpect {
        int num = 0;
        engine::Ref<engine::GameObject> jar;
        SpritePtr img;
        int currentfood = 0;
    };

    std::shared_ptr<D20Level> D20data;
    engine::Ref<engine::GameObject> pizza;
    engine::Ref<engine::GameObject> phone;
    engine::Ref<engine::GameObject> particalSys;
    std::vector<FoodExpect> jarsList;
    FoodExpect type1;
    FoodExpect type2;
    // The send button pulses.
    bool isin = true;
    // A topping taken from a jar is being carried.
    bool haveOne = false;
    bool isLevel1 = false;
    // Game time at which the hint arrow is next considered.
    float timer = 0;
    // The opening still runs.
    bool loading = true;
    engine::Ref<engine::AudioSource> amBat;
    engine::Ref<engine::AudioSource> amThaDo;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    // Compare both counts with the order; true when right (the end follows).
    bool Checking();
    bool checkGame() const { return flow_.checkGame(); }
    // The order exists (from SetupGame on).
    bool hasOrder() const { return hasOrder_; }
    // The counted toppings of a jar's type (1, 2), or null for a jar not in the order.
    FoodExpect* orderOf(int type);
    // A tap on a jar: take one of its toppings.
    void tapJar(D20Jar& jar);
    // A tap on a topping or a jar: the arrow hides and waits 5 s again.
    void touched();
    // Where a topping lands: a child of the pizza.
    void placeOnPizza(D20Food& food);
    engine::GameObject* arrow() const;

    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine Opening();
    engine::Routine JarMovingIn();
    engine::Routine ButtonBub();
    engine::Routine DoneGame();
    float nowf() const;

    GameFlow flow_;
    bool hasOrder_ = false;
};

} // namespace kibo

/*
 * Plays the pizza order game in the test harness: each test builds a level set of ordered counts,
 * starts a level, moves the harness clock on and reads back labels, counters, sounds and
 * positions. D20Run owns the harness and turns press, move and release into one carry, the gesture
 * most tests are built on. A test starts or creates the level first, then lets the opening pass
 * before it uses the jars. Expected times are sums of the game's delays, compared with a tolerance
 * of a few frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d20/D20Food.h"
#include "games/math/d20/D20GameController.h"
#include "games/math/d20/D20Jar.h"
#include "games/math/d20/D20PhoneBut.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;

// Each pair becomes one record, and levels are started by number from 1, so {{1, 1}, {1, 1}} gives
// levels 1 and 2.
engine::Json levels(std::initializer_list<std::pair<int, int>> orders) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (auto [a, b] : orders)
        set["data"].push_back({{"num1", a}, {"num2", b}});
    return set;
}

// The two jars are the fewest that can serve an order of two toppings. A test that needs a spare
// jar pushes it onto the returned parameters before it makes the run.
GameHarnessOptions optionsFor(double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::D20});
    o.introLength = intro;
    o.templateParams = {
        {"background", "bg"},
        {"pizza", "pizza"},
        {"phone", "phone"},
        {"button", "button"},
        {"arrow", "arrow"},
        {"jump", "jump"},
        {"place", "place"},
        {"jars", {{{"jar", "jarA"}, {"topping", "tomato"}}, {{"jar", "jarB"}, {"topping", "olive"}}}}};
    return o;
}

// The accessors use the controller and the objects they find without a null check, so call start()
// or create() on `h` before them.
struct D20Run {
    explicit D20Run(engine::Json set, GameHarnessOptions o = optionsFor()) {
        h = std::make_unique<GameHarness>(GAME_TYPE::D20, set, o);
    }
    D20GameController* game() const { return h->controller<D20GameController>(); }
    // Goes by the order's role and not by the place in jarsList: 1 gives the jar of the first
    // count, any other number the jar of the second.
    engine::GameObject* jar(int type) const { return (type == 1 ? game()->type1 : game()->type2).jar.get(); }
    engine::GameObject* button() const { return h->find("Phone/Button"); }
    std::string label(const char* name) const {
        return h->find(std::string("Phone/") + name)->getComponent<engine::TextRenderer>()->text();
    }
    engine::Vec3 pizza() const { return game()->pizza->transform().position(); }
    bool arrowShown() const { return game()->arrow()->activeSelf(); }
    // Press the jar (or a topping), carry to `to` and let go there.
    void carry(engine::Vec3 from, engine::Vec3 to) {
        // Frames run between the three inputs, so that code working once a frame sees the press,
        // the movement and the release as separate steps. A carry takes 1 + 3 + 2 = 6 frames,
        // about 0.1 s, which the timing checks have to allow for.
        h->press(from);
        h->frames(1);
        h->moveTo(to);
        h->frames(3);
        h->release(to);
        h->frames(2);
    }
    // The opening is over and the jars are in.
    void open() { h->advance(3.0); }
    // A topping put down on the pizza becomes its child, so this counts both types together, while
    // currentfood counts one type.
    int onPizza() const { return game()->pizza->childCount(); }
    std::unique_ptr<GameHarness> h;
};

// A label blinks between a number and "_" until it reaches its order, then stays. With 2 and 3
// both show 1, blank and 2; then the first keeps 2 while the second goes blank and shows 3. An
// order of 0 never leaves "_".
TEST(D20, TheOpeningCountsUpBothLabelsToTheirOrderAndTakesItsLength) {
    struct Case {
        int a, b;
        std::vector<std::pair<std::string, std::string>> steps; // the labels after each 0.2 s step from 0.8 s
    };
    const Case cases[] = {
        {2, 3, {{"1", "1"}, {"_", "_"}, {"2", "2"}, {"2", "_"}, {"2", "3"}}},
        {0, 2, {{"_", "1"}, {"_", "_"}, {"_", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        D20Run run(levels({{c.a, c.b}}));
        ASSERT_TRUE(run.h->start(1));
        D20GameController* game = run.game();
        EXPECT_EQ(run.label("Text1"), "_");
        EXPECT_EQ(run.label("Text2"), "_");
        EXPECT_FLOAT_EQ(run.h->find("Phone/Text1")->getComponent<engine::TextRenderer>()->color().a, 0);
        run.h->advance(0.2 + kFrame);
        EXPECT_FLOAT_EQ(run.h->find("Phone/Text1")->getComponent<engine::TextRenderer>()->color().a, 1);
        // Gives back the extra frame taken above, so the loop starts at 0.2 + 0.6 = 0.8 s.
        run.h->advance(0.6 - kFrame);
        for (const auto& [one, two] : c.steps) {
            // Reads the labels one frame after the change is due, then waits out the rest of the
            // 0.2 s, so the extra frames do not add up over the steps.
            run.h->advance(kFrame);
            EXPECT_EQ(run.label("Text1"), one);
            EXPECT_EQ(run.label("Text2"), two);
            run.h->advance(0.2 - kFrame);
        }
        ASSERT_TRUE(run.h->runUntil([&] { return !game->loading; }, 2));
        // The larger order sets the length: 2 and 3 give 1.0 + 0.4 * 2 = 1.8 s, 0 and 2 give 1.4
        // s.
        const int most = std::max(c.a, c.b);
        EXPECT_NEAR(run.h->now() - run.h->setupGameAt(), 1.0 + 0.4 * (most - 1), 2 * kFrame);
    }
}

TEST(D20, TheOrderedJarsJumpToTheirPlacesAndTheOthersLeavePlay) {
    GameHarnessOptions o = optionsFor();
    // A third jar that neither count asks for; it has to be inactive once the other two are in
    // place.
    o.templateParams["jars"].push_back({{"jar", "jarC"}, {"topping", "corn"}});
    D20Run run(levels({{1, 1}}), o);
    ASSERT_TRUE(run.h->start(1));
    D20GameController* game = run.game();
    // The first jar is in place 0.7 s after the start and the second 0.6 s later, so each is
    // checked two frames after it is due.
    run.h->advance(0.1 + 0.6 + kFrame * 2);
    const engine::Vec3 pos1 = run.h->find("Jars/Pos1")->transform().position();
    EXPECT_NEAR(run.jar(1)->transform().position().y, pos1.y, 1e-4f);
    run.h->advance(0.6);
    const engine::Vec3 pos2 = run.h->find("Jars/Pos2")->transform().position();
    EXPECT_NEAR(run.jar(2)->transform().position().y, pos2.y, 1e-4f);
    EXPECT_EQ(run.h->soundCount("jump"), 2);
    EXPECT_EQ(run.jar(1)->getComponent<D20Jar>()->type, 1);
    EXPECT_FALSE(game->jarsList[2].jar->activeSelf());
}

TEST(D20, AToppingCountsOnThePizzaAndFliesHomeUncountedFromAnywhereElse) {
    D20Run run(levels({{2, 1}}));
    ASSERT_TRUE(run.h->start(1));
    D20GameController* game = run.game();
    // Orders of 2 and 1 make an opening of 1.4 s, so the 3 s waited here leave the jars at rest
    // and ready to be pressed.
    run.open();
    // Half over the pizza's edge.
    engine::Vec3 edge = run.pizza();
    edge.x += 2.0f;
    run.carry(run.jar(1)->transform().position(), edge);
    EXPECT_EQ(game->type1.currentfood, 1);
    EXPECT_EQ(run.onPizza(), 1);
    EXPECT_EQ(run.h->soundCount("place"), 1);
    // Away from the pizza: wrong, uncounted, home at 50 units a second.
    const engine::Vec3 jar = run.jar(1)->transform().position();
    const engine::Vec3 away{jar.x + 5, jar.y, 0};
    run.carry(jar, away);
    EXPECT_EQ(game->type1.currentfood, 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // The newest topping is the jar's last child; the hidden "Food" template sits among the
    // children too, so index 0 would not do.
    engine::GameObject* flying = run.jar(1)->child(run.jar(1)->childCount() - 1);
    ASSERT_TRUE(flying->getComponent<D20Food>()->returning);
    EXPECT_FALSE(flying->getComponent<engine::Collider>()->isEnabled()) << "not caught on its way";
    // The Ref becomes empty when its object is destroyed, so it can still be asked after the
    // flight, when the plain pointer must not be used.
    const engine::Ref<engine::GameObject> ref = flying;
    // The way home is 5 units, 0.1 s or 6 frames. The carry already ran 2 frames after the release
    // and this adds 3, so one is left; the 4 frames after that take it past the end.
    run.h->advance(5.0 / 50 - 3 * kFrame);
    EXPECT_TRUE(ref) << "still on its way";
    run.h->advance(4 * kFrame);
    EXPECT_FALSE(ref) << "home and gone";
    // Off the pizza again: the placed topping no longer counts.
    engine::GameObject* placed = game->pizza->child(0);
    run.carry(placed->transform().position(), away);
    EXPECT_EQ(game->type1.currentfood, 0);
    run.h->advance(1);
    EXPECT_EQ(run.onPizza(), 0) << "flown home";
}

// haveOne is true from the press until the release. While it is, pressing the second jar must
// neither bring out nor count a topping of that type.
TEST(D20, AJarIsRefusedWhileAToppingIsCarried) {
    D20Run run(levels({{1, 1}}));
    ASSERT_TRUE(run.h->start(1));
    D20GameController* game = run.game();
    run.open();
    run.h->press(run.jar(1)->transform().position());
    run.h->frames(2);
    EXPECT_TRUE(game->haveOne);
    run.h->press(run.jar(2)->transform().position()); // held already: only moves the finger
    run.h->frames(2);
    run.h->release(run.pizza());
    run.h->frames(2);
    EXPECT_EQ(game->type2.currentfood, 0);
    EXPECT_FALSE(game->haveOne);
    run.carry(run.jar(2)->transform().position(), run.pizza());
    EXPECT_EQ(game->type2.currentfood, 1) << "taken again once the first is let go";
}

TEST(D20, AWrongOrderKeepsThePizzaAndARightOneEndsOnceTwoAndAHalfSecondsLater) {
    // An order of 1 and 0: one topping of the second type is enough to make the pizza wrong.
    D20Run run(levels({{1, 0}}));
    ASSERT_TRUE(run.h->start(1));
    D20GameController* game = run.game();
    run.open();
    run.carry(run.jar(2)->transform().position(), run.pizza());
    run.h->tap(run.button());
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    run.h->advance(0.5);
    run.h->tap(run.button());
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1) << "a second press within 1 s is ignored";
    EXPECT_EQ(run.onPizza(), 1) << "the pizza keeps its toppings";
    // Together with the 0.5 s above this passes the 1 s in which the button ignores presses, so
    // the next tap is judged again.
    run.h->advance(0.6);
    // Takes the wrong topping off, the only one there, by letting it go away from the pizza. The
    // count of the second type has to be back at 0 for the order to be right.
    run.carry(game->pizza->child(0)->transform().position(), {-1, 4, 0});
    run.carry(run.jar(1)->transform().position(), run.pizza());
    run.h->tap(run.button());
    const double pressed = run.h->now();
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    run.carry(run.jar(1)->transform().position(), run.pizza());
    EXPECT_EQ(game->type1.currentfood, 2) << "jars still act after the right press";
    // Waits longer than the 1 s pause after a press, so a tap refused here is refused because the
    // order is done and not because of that pause.
    run.h->advance(1.2);
    run.h->tap(run.button());
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1) << "the button takes no more presses";
    ASSERT_TRUE(run.h->runUntilDone(5));
    EXPECT_NEAR(run.h->doneAt() - pressed, 2.5, 3 * kFrame);
}

TEST(D20, TheHintArrowShowsFiveSecondsAfterTheLastTapOnceSomethingIsCounted) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        D20Run run(levels({{1, 1}, {1, 1}}));
        ASSERT_TRUE(run.h->start(level));
        D20GameController* game = run.game();
        ASSERT_TRUE(run.h->runUntil([&] { return !game->loading; }, 3));
        EXPECT_EQ(run.arrowShown(), level == 1) << "level 1 shows it as the opening ends";
        // Longer than the 5 s of idling, so on level 2 it is the missing topping, not the time,
        // that keeps the arrow hidden.
        run.h->advance(6);
        EXPECT_EQ(run.arrowShown(), level == 1) << "nothing counted yet";
        // Taken before the carry, whose 6 frames last about 0.1 s; the tolerance below covers that
        // difference.
        const double tapped = run.h->now();
        run.carry(run.jar(1)->transform().position(), run.pizza());
        EXPECT_FALSE(run.arrowShown()) << "a tap hides it";
        ASSERT_TRUE(run.h->runUntil([&] { return run.arrowShown(); }, 8));
        EXPECT_NEAR(run.h->now() - tapped, 5, 0.1);
    }
}

TEST(D20, PressesBeforeSetupGameDoNothing) {
    D20Run run(levels({{1, 1}}), optionsFor(3));
    // create() is used in place of start(), and the 3 s intro leaves a gap between the data being
    // ready and SetupGame, in which the objects exist and can be pressed.
    ASSERT_TRUE(run.h->create(1));
    ASSERT_TRUE(run.h->runUntil([&] { return run.h->count(ContractCall::Kind::DownloadDataDone) > 0; }, 5));
    D20GameController* game = run.game();
    run.h->tap(run.button());
    // Goes through jarsList, so that each jar is tried without relying on type1 and type2 having
    // been chosen yet.
    for (auto& f : game->jarsList) {
        const engine::Vec3 at = f.jar->transform().position();
        run.carry(at, at);
    }
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_FALSE(run.h->isSetUp());
    // The early presses must not hold up the setup or end the game once it comes.
    ASSERT_TRUE(run.h->runUntil([&] { return run.h->isSetUp(); }, 10));
    EXPECT_FALSE(run.h->isDone());
}

} // namespace
} // namespace kibo

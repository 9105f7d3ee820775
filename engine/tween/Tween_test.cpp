/*
 * Steps a test world frame by frame and checks the positions, rotations, scales and colours tweens
 * write, the frame they finish in, and what handles, callbacks and awaiters report. Behaviour of a
 * single tween is table driven: edgeCases() supplies the rows and one test runs each in a fresh
 * Rig, so no row sees another's state. The later tests cover overlapping tweens, kill and
 * complete, destroyed or missing targets and throwing callbacks. Awaited results come back through
 * awaitTween, a routine started on a Host component that writes into the test's local variables.
 * In the table, position, scale and colour ends must match exactly, while midway values and
 * rotations get a tolerance.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Tolerance for values computed on the way. Final positions and scales are compared with EXPECT_EQ
// instead, because a tween must land exactly on its end.
constexpr float kEps = 1e-4f;

// Minimal colour target: tests set and read `value` directly. Being a component also gives its
// colour tweens an owner whose object bounds their life.
class Tint : public Cloneable<Tint>, public ColorTarget {
public:
    Color color() const override { return value; }
    void setColor(Color c) override { value = c; }
    Color value = Color::white();
};

// Empty component that only runs awaitTween routines. It sits on a separate object, so destroying
// the tween's target does not take the awaiter with it.
class Host : public Cloneable<Host> {};

// Copies both arguments first, so each is evaluated once. Braced values need their own parentheses
// at the call, as in (Vec3{7, 1, 0}), or the preprocessor splits them at the commas.
#define EXPECT_VEC_NEAR(a, b)                                                                                \
    do {                                                                                                     \
        Vec3 a_ = (a), b_ = (b);                                                                             \
        EXPECT_NEAR(a_.x, b_.x, kEps);                                                                       \
        EXPECT_NEAR(a_.y, b_.y, kEps);                                                                       \
        EXPECT_NEAR(a_.z, b_.z, kEps);                                                                       \
    } while (0)

// An object under a parent placed at (5, 1, 0), so world and local positions differ.
struct Rig {
    testing::TestWorld world;
    GameObject* parent;
    GameObject* obj;
    // The object keeps local position (0, 0, 0), so it starts at world (5, 1, 0). A tween that
    // mixes up the two spaces therefore ends visibly off.
    Rig() {
        world.openScene("tween");
        parent = world.createObject("parent");
        parent->transform().setLocalPosition({5, 1, 0});
        obj = world.createObject("obj", parent);
    }
    // Adds the component on first use and returns the same one afterwards, so the prepare, start
    // and check steps of a row share one colour.
    Tint& tint() {
        auto* t = obj->getComponent<Tint>();
        return t ? *t : *obj->addComponent<Tint>();
    }
    TweenSystem& tweens() { return world.system<TweenSystem>(); }
};

// Await `t`, then note the result, the frame and (when asked) where "parent/obj" is at that moment.
Routine awaitTween(Tween t, World* w, bool* result, uint64_t* frame, Vec3* posAtResume) {
    *result = co_await t;
    *frame = w->frameCount();
    // Read in the same resumption as the result, so it shows whether the last write is already
    // visible to an awaiter. The lookup is used unchecked: pass null when the object may be gone
    // by then.
    if (posAtResume) *posAtResume = w->find("parent/obj")->transform().position();
}

// One row: a tween from a known state, how many 60 fps frames it runs (0: applied when created) and the
// values expected half way (optional) and at the end.
struct EdgeCase {
    const char* name;
    // Optional. Runs before the tween is created, because start values are captured at creation.
    std::function<void(Rig&)> prepare;
    std::function<Tween(Rig&)> start;
    // Duration times 60, for example 0.25 s gives 15. The row fails if the tween ends a frame
    // early or late.
    int frames;
    // Runs after frames / 2 steps, rounded down, so an exact midpoint needs an even count. It is
    // not called when frames is 0.
    std::function<void(Rig&)> atMid;
    std::function<void(Rig&)> atEnd;
};

std::vector<EdgeCase> edgeCases() {
    // Rows that use this helper capture it by copy, since they outlive this function's locals.
    auto euler = [](Rig& r) { return r.obj->transform().eulerAngles(); };
    return {
        {"0 s move applies when created", nullptr,
         [](Rig& r) {
             return tween::move(r.obj, {3, 4, 5}, 0);
         },
         0, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().position(), (Vec3{3, 4, 5}));
         }},
        {"0 s local move applies when created", nullptr,
         [](Rig& r) {
             // local() runs after move() has already applied the world position, which alone would
             // leave local (3 - 5, 4 - 1, 5) = (-2, 3, 5). The modifier must therefore still take
             // effect on an instant tween.
             return tween::move(r.obj, {3, 4, 5}, 0).local();
         },
         0, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localPosition(), (Vec3{3, 4, 5}));
         }},
        {"0 s colour fade applies when created", nullptr,
         [](Rig& r) { return tween::color(&r.tint(), Color::clear(), 0); }, 0, nullptr,
         [](Rig& r) { EXPECT_EQ(r.tint().value, Color::clear()); }},
        {"relative end is fixed when created",
         [](Rig& r) {
             r.obj->transform().setLocalPosition({1, 0, 0});
         },
         [](Rig& r) {
             // The world start is (5, 1, 0) + (1, 0, 0) = (6, 1, 0), which fixes the end at (8, 1,
             // 0).
             Tween t = tween::moveBy(r.obj, {2, 0, 0}, 0.5f);
             r.obj->transform().setPosition({100, 100, 0}); // a later move does not shift the end
             return t;
         },
         30, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().position(), (Vec3{8, 1, 0}));
         }},
        {"relative scale", nullptr,
         [](Rig& r) {
             // Relative scale adds rather than multiplies: (1, 1, 1) + (1, 1, 0) = (2, 2, 1),
             // whereas a product would flatten z to 0.
             return tween::scale(r.obj, Vec3{1, 1, 0}, 0.25f).relative();
         },
         15, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localScale(), (Vec3{2, 2, 1}));
         }},
        {"jump of height 0 is a straight move", nullptr,
         [](Rig& r) {
             // Linear ease puts half the time at half the distance, so x is (5 + 9) / 2 = 7 in
             // this and the following jump rows.
             return tween::jump(r.obj, {9, 1, 0}, 0, 1, 1).ease(Ease::Linear);
         },
         60,
         [](Rig& r) {
             EXPECT_VEC_NEAR(r.obj->transform().position(), (Vec3{7, 1, 0}));
         },
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().position(), (Vec3{9, 1, 0}));
         }},
        {"negative jump height sags", nullptr,
         [](Rig& r) {
             return tween::jump(r.obj, {9, 1, 0}, -0.5f, 1, 1).ease(Ease::Linear);
         },
         60,
         [](Rig& r) {
             // The arc peaks half way and its height is added to the line: 1 + (-0.5) = 0.5.
             EXPECT_VEC_NEAR(r.obj->transform().position(), (Vec3{7, 0.5f, 0}));
         },
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().position(), (Vec3{9, 1, 0}));
         }},
        {"jump count 0 acts as 1", nullptr,
         [](Rig& r) {
             return tween::jump(r.obj, {9, 1, 0}, 2, 0, 1).ease(Ease::Linear);
         },
         60,
         [](Rig& r) {
             // A single arc is at its peak here, 1 + 2 = 3. With two arcs y would be back at 1.
             EXPECT_VEC_NEAR(r.obj->transform().position(), (Vec3{7, 3, 0}));
         },
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().position(), (Vec3{9, 1, 0}));
         }},
        {"two jumps touch the line half way", nullptr,
         [](Rig& r) {
             return tween::jump(r.obj, {9, 1, 0}, 2, 2, 1).ease(Ease::Linear);
         },
         60,
         [](Rig& r) {
             // Each arc takes half the duration, so the first has just landed and y is the line's
             // 1 despite the height of 2.
             EXPECT_VEC_NEAR(r.obj->transform().position(), (Vec3{7, 1, 0}));
         },
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().position(), (Vec3{9, 1, 0}));
         }},
        // Ends chosen so that start + (end - start) * 1 rounds away from the end in float.
        {"local jump ends exactly at its end",
         [](Rig& r) {
             r.obj->transform().setLocalPosition({1.3f, 0.2f, 0});
         },
         [](Rig& r) {
             return tween::jump(r.obj, {0.1f, -0.9f, 0}, 1, 1, 0.5f).local().ease(Ease::Linear);
         },
         30,
         [](Rig& r) {
             // The straight line is at ((1.3 + 0.1) / 2, (0.2 - 0.9) / 2) = (0.7, -0.35), and the
             // arc of height 1 lifts y to 0.65.
             EXPECT_VEC_NEAR(r.obj->transform().localPosition(), (Vec3{0.7f, 0.65f, 0}));
         },
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localPosition(), (Vec3{0.1f, -0.9f, 0}));
         }},
        {"rotate 350 to 10 goes the short way through 0",
         [](Rig& r) {
             r.obj->transform().setLocalEulerAngles({0, 0, 350});
         },
         [](Rig& r) {
             // The short way is +20 degrees and passes 0 at half time. Plain interpolation of the
             // angles would pass (350 + 10) / 2 = 180.
             return tween::rotate(r.obj, {0, 0, 10}, 1).ease(Ease::Linear);
         },
         60, [=](Rig& r) { EXPECT_NEAR(deltaAngle(euler(r).z, 0), 0, 0.01f); },
         [=](Rig& r) { EXPECT_NEAR(deltaAngle(euler(r).z, 10), 0, 0.01f); }},
        {"rotateFull -360 about z is a full turn", nullptr,
         [](Rig& r) {
             // Start and end are the same orientation, so only the midway check, -180 read back as
             // 180, proves that the object turned at all.
             return tween::rotateFull(r.obj, {0, 0, -360}, 1).ease(Ease::Linear);
         },
         60, [=](Rig& r) { EXPECT_NEAR(euler(r).z, 180, 0.01f); },
         [](Rig& r) { EXPECT_NEAR(Quat::angle(r.obj->transform().rotation(), Quat::identity()), 0, 0.01f); }},
        {"rotateBy -360 from 90 turns once and ends at 90",
         [](Rig& r) {
             r.obj->transform().setLocalEulerAngles({0, 0, 90});
         },
         [](Rig& r) {
             // Half way is 90 - 180 = -90, read back as 270. A turn in the positive direction
             // would also read 270, so the check shows a full turn but not its sign.
             return tween::rotateBy(r.obj->transform(), {0, 0, -360}, 1).ease(Ease::Linear);
         },
         60, [=](Rig& r) { EXPECT_NEAR(euler(r).z, 270, 0.01f); },
         [=](Rig& r) { EXPECT_NEAR(deltaAngle(euler(r).z, 90), 0, 0.01f); }},
        {"rotate to another rotation", nullptr,
         [](Rig& r) {
             // 0.3f is slightly more than 18 / 60, so this row also pins that such rounding does
             // not cost a 19th frame.
             return tween::rotate(r.obj, Quat::euler({0, 90, 0}), 0.3f);
         },
         18, nullptr,
         [](Rig& r) {
             EXPECT_NEAR(Quat::angle(r.obj->transform().rotation(), Quat::euler({0, 90, 0})), 0, 0.01f);
         }},
        {"scale to z 0", nullptr,
         [](Rig& r) {
             return tween::scale(r.obj, Vec3{2, 2, 0}, 0.5f);
         },
         30, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localScale(), (Vec3{2, 2, 0}));
         }},
        {"scaleX leaves the other axes",
         [](Rig& r) {
             // y differs from the default 1, so a tween that wrote all three axes from defaults
             // would be noticed.
             r.obj->transform().setLocalScale({1, 3, 1});
         },
         [](Rig& r) { return tween::scaleX(r.obj, 2, 0.5f); }, 30, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localScale(), (Vec3{2, 3, 1}));
         }},
        {"local moveZ leaves the other axes",
         [](Rig& r) {
             // Going from 0.2 to -0.9 repeats the y values of the local jump above, so the
             // single-axis path must hit its end exactly too.
             r.obj->transform().setLocalPosition({1, 2, 0.2f});
         },
         [](Rig& r) { return tween::moveZ(r.obj, -0.9f, 0.5f).local(); }, 30, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localPosition(), (Vec3{1, 2, -0.9f}));
         }},
        {"shake ends at the start scale",
         [](Rig& r) {
             // A non-uniform start shows that the shake returns to the captured scale and not to
             // (1, 1, 1).
             r.obj->transform().setLocalScale({1, 2, 1});
         },
         [](Rig& r) { return tween::shakeScale(r.obj, 0.5f, 0.5f, 10, 90, true); }, 30, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localScale(), (Vec3{1, 2, 1}));
         }},
        {"punch ends at the start scale", nullptr,
         [](Rig& r) {
             return tween::punchScale(r.obj, {0.2f, 0.2f, 0}, 0.5f, 10, 1);
         },
         30, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.obj->transform().localScale(), (Vec3{1, 1, 1}));
         }},
        {"alpha fade keeps the colour",
         [](Rig& r) {
             // Red instead of the default white, so a fade that also wrote the colour channels
             // from elsewhere would show.
             r.tint().value = {1, 0, 0, 1};
         },
         [](Rig& r) { return tween::fade(&r.tint(), 0.25f, 0.5f); }, 30, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.tint().value, (Color{1, 0, 0, 0.25f}));
         }},
        {"colour fade", nullptr,
         [](Rig& r) {
             return tween::color(&r.tint(), Color{0, 0, 1, 0}, 2);
         },
         120, nullptr,
         [](Rig& r) {
             EXPECT_EQ(r.tint().value, (Color{0, 0, 1, 0}));
         }},
    };
}

TEST(TweenTest, EdgeValuesAndDurations) {
    for (const EdgeCase& c : edgeCases()) {
        SCOPED_TRACE(c.name);
        Rig rig;
        if (c.prepare) c.prepare(rig);
        Tween t = c.start(rig);
        if (c.frames > 0) {
            int half = c.frames / 2;
            rig.world.frames(half);
            if (c.atMid) c.atMid(rig);
            // Brings the total to frames - 1, where the tween must still be running; the single
            // step after it must finish it. For 15 frames that is 7 + 7 + 1.
            rig.world.frames(c.frames - half - 1);
            EXPECT_TRUE(t.isPlaying());
            rig.world.step();
        }
        EXPECT_FALSE(t.isPlaying());
        // True means completed, as opposed to killed. Rows with 0 frames reach this without any
        // step.
        EXPECT_TRUE(t.signal().result());
        c.atEnd(rig);
    }
}

TEST(TweenTest, NewestTweenOnAPropertyWinsWhileItRunsThenTheOlderTakesOver) {
    Rig rig;
    Tween older = tween::move(rig.obj, {10, 0, 0}, 2).ease(Ease::Linear);
    rig.world.advance(0.5);
    // Captures its start from where the older tween has got to: 5 + (10 - 5) * 0.25 = 6.25.
    Tween newer = tween::move(rig.obj, {-4, 0, 0}, 0.5f).ease(Ease::Linear);
    rig.world.advance(0.25);
    // Both run; the newer writes last: half way from where the older had put it to -4.
    EXPECT_TRUE(older.isPlaying());
    // Expected midpoint of the newer tween: (6.25 - 4) / 2 = 1.125.
    float olderAtHalfSecond = 5 + (10 - 5) * 0.25f;
    EXPECT_NEAR(rig.obj->transform().position().x, (olderAtHalfSecond + -4) / 2, kEps);
    rig.world.advance(0.25);
    EXPECT_FALSE(newer.isPlaying());
    EXPECT_EQ(rig.obj->transform().position(), (Vec3{-4, 0, 0}));
    // Nothing was replaced: the older tween keeps its own course and end.
    rig.world.step();
    // One frame past 1 s the older tween is at about 5 + 5 * 0.508 = 7.54. Had it restarted from
    // -4, it would be far below 7.
    EXPECT_GT(rig.obj->transform().position().x, 7.0f);
    rig.world.advance(1);
    EXPECT_FALSE(older.isPlaying());
    EXPECT_EQ(rig.obj->transform().position(), (Vec3{10, 0, 0}));
}

TEST(TweenTest, OneAxisTweensOnOneObjectCompose) {
    Rig rig;
    // The X tween ends half a second before the Y tween. x must then stay at 8, so the Y tween may
    // write only its own axis; the scale pair checks the same.
    tween::moveX(rig.obj, 8, 0.5f);
    tween::moveY(rig.obj, -2, 1);
    tween::scaleY(rig.obj, 3, 0.5f);
    tween::scaleX(rig.obj, 0, 1);
    rig.world.advance(1);
    EXPECT_EQ(rig.obj->transform().position(), (Vec3{8, -2, 0}));
    EXPECT_EQ(rig.obj->transform().localScale(), (Vec3{0, 3, 1}));
    EXPECT_EQ(rig.tweens().playingCount(), 0);
}

TEST(TweenTest, TweensRunOnInactiveObjects) {
    Rig rig;
    // Deactivating the parent makes the target inactive through the hierarchy, without touching
    // the object itself.
    rig.parent->setActive(false);
    Tween t = tween::scale(rig.obj, 2, 0.5f);
    rig.world.advance(0.5);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_EQ(rig.obj->transform().localScale(), (Vec3{2, 2, 2}));
}

TEST(TweenTest, DestroyingTheTargetStopsItsTweensSilently) {
    Rig rig;
    GameObject* other = rig.world.createObject("other");
    Host* host = other->addComponent<Host>();
    int completions = 0;
    Tween move = tween::move(rig.obj, {0, 9, 0}, 1).onComplete([&] { ++completions; });
    Tween fade = tween::fade(&rig.tint(), 0, 1).onComplete([&] { ++completions; });
    // Starts as the opposite of the expected value, so the later check proves that the awaiter
    // really ran.
    bool result = true;
    uint64_t frame = 0;
    host->startRoutine(awaitTween(move, &rig.world, &result, &frame, nullptr));
    rig.world.frames(10);
    // Destroys the parent rather than the target, so the stop has to reach tweens of child
    // objects, including the fade owned by a component.
    destroy(rig.parent);
    // The awaiter on the surviving host resumes with "killed" at once.
    EXPECT_FALSE(result);
    // No step happens between destroy and this check, so equal frame numbers mean the awaiter
    // resumed inside the destroy call.
    EXPECT_EQ(frame, rig.world.frameCount());
    EXPECT_FALSE(move.isPlaying());
    EXPECT_FALSE(fade.isPlaying());
    EXPECT_FALSE(fade.signal().result());
    // Runs well past the 1 s durations, so a tween that had survived would have called its
    // callback by now.
    rig.world.advance(1.5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(rig.tweens().playingCount(), 0);
}

TEST(TweenTest, AwaitingATweenContinuesInTheFrameOfItsLastWrite) {
    Rig rig;
    // Moves the frame count off its initial value, so the duration has to be measured from
    // creation.
    rig.world.frames(3);
    GameObject* other = rig.world.createObject("other");
    Host* host = other->addComponent<Host>();
    uint64_t created = rig.world.frameCount();
    uint64_t completedFrame = 0;
    Tween t =
        tween::move(rig.obj, {1, 2, 3}, 0.5f).onComplete([&] { completedFrame = rig.world.frameCount(); });
    bool result = false;
    uint64_t resumed = 0;
    Vec3 pos;
    host->startRoutine(awaitTween(t, &rig.world, &result, &resumed, &pos));
    // Ten frames more than the 0.5 s tween needs; the recorded frame numbers, not this count,
    // prove when it ended.
    rig.world.frames(40);
    EXPECT_TRUE(result);
    EXPECT_EQ(resumed - created, 30u);
    EXPECT_EQ(completedFrame, resumed);
    EXPECT_EQ(pos, (Vec3{1, 2, 3}));

    // A finished or instant tween does not suspend the awaiter.
    result = false;
    // No frame is stepped before the check, so the routine must run to its end inside
    // startRoutine.
    host->startRoutine(awaitTween(t, &rig.world, &result, &resumed, nullptr));
    EXPECT_TRUE(result);
    result = false;
    host->startRoutine(
        awaitTween(tween::move(rig.obj, {0, 0, 0}, 0), &rig.world, &result, &resumed, nullptr));
    EXPECT_TRUE(result);
    int late = 0;
    // A callback attached after completion runs at once instead of being lost.
    t.onComplete([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST(TweenTest, KillAndComplete) {
    Rig rig;
    Host* host = rig.world.createObject("other")->addComponent<Host>();
    int completions = 0;
    auto count = [&] { ++completions; };

    // Killing a handle freezes the value; awaiters get false and onComplete does not run.
    Tween a = tween::moveX(rig.obj, 6, 1).onComplete(count);
    bool result = true;
    uint64_t frame = 0;
    host->startRoutine(awaitTween(a, &rig.world, &result, &frame, nullptr));
    rig.world.frames(30);
    a.kill();
    float frozen = rig.obj->transform().position().x;
    // 30 + 40 = 70 frames exceed the 60 of the full duration, so a tween that ignored the kill
    // would have reached 6.
    rig.world.frames(40);
    EXPECT_FALSE(result);
    EXPECT_EQ(rig.obj->transform().position().x, frozen);

    // Killing one channel leaves the object's other tweens running.
    Tween pos = tween::move(rig.obj, {1, 1, 1}, 0.5f).onComplete(count);
    Tween scl = tween::scale(rig.obj, 3, 0.5f).onComplete(count);
    Tween col = tween::color(&rig.tint(), Color::black(), 0.5f).onComplete(count);
    rig.world.step();
    tween::kill(rig.obj, tween::Channel::Scale);
    EXPECT_FALSE(scl.isPlaying());
    EXPECT_TRUE(pos.isPlaying());
    tween::kill(rig.obj, tween::Channel::Color);
    EXPECT_FALSE(col.isPlaying());
    rig.world.advance(0.5);
    EXPECT_EQ(rig.obj->transform().position(), (Vec3{1, 1, 1}));
    // Only the position tween counted; the three killed ones did not call back.
    EXPECT_EQ(completions, 1);

    // Completing writes the ends at once and completes like a finished tween.
    Tween m = tween::move(rig.obj, {4, 4, 4}, 5);
    Tween s = tween::scale(rig.obj, 0.5f, 5).onComplete(count);
    result = false;
    host->startRoutine(awaitTween(m, &rig.world, &result, &frame, nullptr));
    // No step follows, so the end values, the awaiter and the callback must all be handled within
    // this call, although both tweens had 5 s to go.
    tween::complete(rig.obj);
    EXPECT_TRUE(result);
    EXPECT_EQ(rig.obj->transform().position(), (Vec3{4, 4, 4}));
    EXPECT_EQ(rig.obj->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    // One more than before: the scale tween has the callback, the move has none.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(rig.tweens().playingCount(rig.obj), 0);
}

TEST(TweenTest, ShakeAndPunchMoveTheScaleOnTheWay) {
    Rig rig;
    Tween shake = tween::shakeScale(rig.obj, 1, 0.5f, 10, 90, true);
    float largest = 0;
    while (shake.isPlaying()) {
        rig.world.step();
        largest = std::max(largest, (rig.obj->transform().localScale() - Vec3{1, 1, 1}).length());
    }
    // The offsets depend on the record's seed, so only their length is bounded: clearly above
    // zero, and at most the strength of 0.5.
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 0.5f + kEps);

    Tween punch = tween::punchScale(rig.obj, {0.2f, 0.2f, 0}, 0.5f);
    largest = 0;
    while (punch.isPlaying()) {
        rig.world.step();
        // Tracks only growth of x above 1. The punch is 0.2, and more than half of it must show on
        // some frame.
        largest = std::max(largest, rig.obj->transform().localScale().x - 1);
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_EQ(rig.obj->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST(TweenTest, AThrowingOnCompleteIsLoggedAndTheOtherTweensStillFinish) {
    Rig rig;
    testing::LogRecorder log;
    tween::scale(rig.obj, 2, 0.5f).onComplete([] { throw std::runtime_error("boom"); });
    // Same duration but started later, so it is advanced after the throwing tween in the same
    // frame. An escaping exception would cost it its last write.
    Tween later = tween::move(rig.obj, {1, 0, 0}, 0.5f);
    rig.world.advance(0.5);
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_FALSE(later.isPlaying());
    EXPECT_EQ(rig.obj->transform().position(), (Vec3{1, 0, 0}));
}

TEST(TweenTest, MissingTargetsGiveInertHandles) {
    Rig rig;
    testing::LogRecorder log;
    GameObject* none = nullptr;
    Tween t = tween::move(none, {1, 1, 1}, 1);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(log.contains("tween move on a missing object"));
    // Every handle operation must tolerate a handle without a tween; here kill has nothing to
    // stop.
    t.kill();
    auto tmpl = GameObject::makeTemplate("template");
    // A template is refused like a null target, even though the pointer is valid.
    EXPECT_FALSE(tween::scale(tmpl.get(), 2, 1).isPlaying());
    destroy(rig.obj);
    // No frame passes after destroy, so the target must count as missing immediately.
    EXPECT_FALSE(tween::move(rig.obj, {1, 1, 1}, 1).isPlaying());

    // Awaiting an inert handle must resume at once with false; otherwise the routine would wait
    // for a tween that can never finish.
    bool result = true;
    uint64_t frame = 0;
    rig.world.createObject("other")->addComponent<Host>()->startRoutine(
        awaitTween(t, &rig.world, &result, &frame, nullptr));
    EXPECT_FALSE(result);
}

} // namespace
} // namespace engine

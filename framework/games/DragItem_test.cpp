/*
 * Drives a DragItem through simulated presses, moves and releases in a test world and reads what
 * its hooks recorded. Board supplies the item and two overlapping targets, and Piece counts taps,
 * drag starts and drops and keeps the last drop. The drag threshold rule is also checked on its
 * own, without a world.
 */
#include "framework/games/DragItem.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/testing/Pointer.h"
#include "engine/testing/TestWorld.h"

namespace kibo {
namespace {

using engine::Vec2;
using engine::Vec3;

class Piece : public engine::Cloneable<Piece, DragItem> {
public:
    int taps = 0, starts = 0, drops = 0;
    DragDrop last;

protected:
    void onTap() override { ++taps; }
    void onDragStart() override { ++starts; }
    void onDrop(const DragDrop& d) override {
        ++drops;
        last = d;
    }
};

// The boxes are one unit wide: the item spans x -0.5 to 0.5, Back 2.5 to 3.5 and Front 2.9 to 3.9.
// Between 2.9 and 3.5 both targets lie under the pointer, and Front wins with z -1 against 0.
struct Board {
    Board() {
        engine::testing::addTestCamera(w);
        item = w.createObject("Item");
        item->addComponent<engine::BoxCollider>(Vec2{1, 1});
        piece = item->addComponent<Piece>();
        back = target("Back", {3, 0, 0});
        front = target("Front", {3.4f, 0, -1});
        piece->namedTarget = back;
    }
    // Also adds the new object to the piece's targets, so the piece must exist before the first
    // call.
    engine::GameObject* target(const char* name, Vec3 at) {
        engine::GameObject* t = w.createObject(name);
        t->transform().setPosition(at);
        t->addComponent<engine::BoxCollider>(Vec2{1, 1});
        piece->targets.emplace_back(t);
        return t;
    }
    engine::testing::TestWorld w;
    engine::GameObject* item;
    Piece* piece;
    engine::GameObject* back;
    engine::GameObject* front;
};

TEST(DragStart, ThresholdTable) {
    struct Case {
        DragStart rule;
        Vec2 moved;
        bool starts;
    };
    const Case cases[] = {
        {DragStart::bothAxesBeyond(0.2f), {0.1f, 0.1f}, false},   // below
        {DragStart::bothAxesBeyond(0.2f), {0.2f, 0.2f}, false},   // at
        {DragStart::bothAxesBeyond(0.2f), {0.3f, -0.3f}, true},   // past on both
        {DragStart::bothAxesBeyond(0.2f), {2.0f, 0.1f}, false},   // past on one axis only
        {DragStart::eitherAxisBeyond(0.2f), {0.1f, 0.2f}, false}, // at
        {DragStart::eitherAxisBeyond(0.2f), {0, -0.3f}, true},    // past on one axis
        {DragStart::anyMovement(), {0, 0}, false},
        {DragStart::anyMovement(), {0.001f, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.startsAt(c.moved), c.starts) << c.moved.x << ", " << c.moved.y;
}

// The move of (0.5, 0.1) passes 0.2 on x only, and the rule asks for both axes, so the release
// counts as a tap.
TEST(DragItem, AShortPressIsATapAndMovesNothing) {
    Board b;
    b.piece->dragStart = DragStart::bothAxesBeyond(0.2f);
    engine::testing::press(b.w, {0, 0, 0});
    engine::testing::moveTo(b.w, {0.5f, 0.1f, 0}); // one axis only
    engine::testing::release(b.w, {0.5f, 0.1f, 0});
    EXPECT_EQ(b.piece->taps, 1);
    EXPECT_EQ(b.piece->drops, 0);
    EXPECT_EQ(b.item->transform().position(), (Vec3{0, 0, 0}));
}

// Pressing at (0.3, 0.2) and moving to (-2, 1) gives (-2.3, 0.8) with the grab offset kept and
// exactly (-2, 1) when centred. The depth stays 2 in the first case and becomes the fixed -5 in
// the second.
TEST(DragItem, FollowsKeepingTheGrabOffsetOrCentredAtItsOwnOrAFixedDepth) {
    for (bool centred : {false, true}) {
        SCOPED_TRACE(centred);
        Board b;
        b.item->transform().setPosition({0, 0, 2});
        b.piece->follow = centred ? DragItem::Follow::Centred : DragItem::Follow::GrabOffset;
        if (centred) b.piece->dragZ = -5;
        engine::testing::press(b.w, {0.3f, 0.2f, 0});
        engine::testing::moveTo(b.w, {-2, 1, 0});
        const Vec3 p = b.item->transform().position();
        if (centred) {
            EXPECT_EQ(p, (Vec3{-2, 1, -5}));
        } else {
            EXPECT_NEAR(p.x, -2.3f, 1e-5);
            EXPECT_NEAR(p.y, 0.8f, 1e-5);
            EXPECT_EQ(p.z, 2);
        }
        EXPECT_TRUE(b.piece->isDragging());
        EXPECT_EQ(b.piece->starts, 1);
        engine::testing::release(b.w, {-2, 1, 0});
    }
}

// The item is centred on the pointer at x 3.2, which lies over both targets. The distance is still
// reported to Back at x 3, hence 0.2, although Front is the target.
TEST(DragItem, ADropLandsOnTheFrontMostTargetUnderThePointerAndReportsTheNamedDistance) {
    Board b;
    b.piece->follow = DragItem::Follow::Centred;
    engine::testing::drag(b.w, b.item, {3.2f, 0, 0});
    ASSERT_EQ(b.piece->drops, 1);
    EXPECT_EQ(b.piece->last.target, b.front);
    EXPECT_NEAR(b.piece->last.namedDistance, 0.2f, 1e-5);
    EXPECT_EQ(b.piece->taps, 0);
}

TEST(DragItem, ADropBesideThePointerTakesTheFrontMostTargetTheItemOverlaps) {
    Board b;
    // The finger ends off every target, the item (grabbed at its left edge) overlaps both.
    engine::testing::press(b.w, {-0.45f, 0, 0});
    // The grab offset of 0.45 puts the item at x 2.75, spanning 2.25 to 3.25, which reaches into
    // both targets while the pointer at 2.3 is left of them.
    engine::testing::moveTo(b.w, {2.3f, 0, 0});
    engine::testing::release(b.w, {2.3f, 0, 0});
    ASSERT_EQ(b.piece->drops, 1);
    EXPECT_EQ(b.piece->last.target, b.front);
}

TEST(DragItem, ADropOnNothingGoesBackToTheStartPlace) {
    Board b;
    b.item->transform().setPosition({-1, -1, 0});
    engine::testing::drag(b.w, b.item, {-3, 3, 0});
    ASSERT_EQ(b.piece->drops, 1);
    EXPECT_EQ(b.piece->last.target, nullptr);
    b.piece->goBack(0.5f);
    // Slightly longer than the tween's 0.5 seconds, so the item has arrived when its place is
    // compared.
    b.w.advance(0.6);
    EXPECT_EQ(b.item->transform().position(), (Vec3{-1, -1, 0}));
    // A set home takes precedence over the place remembered from the press.
    b.piece->home = Vec3{1, 2, 0};
    EXPECT_EQ(b.piece->homePlace(), (Vec3{1, 2, 0}));
}

// Once pressed, the item keeps following without an enabled collider of its own. The release at x
// 3.1 finds Front directly under the pointer, so the overlap search is not needed.
TEST(DragItem, AReleaseAfterTheColliderIsSwitchedOffStillDrops) {
    Board b;
    engine::testing::press(b.w, {0, 0, 0});
    engine::testing::moveTo(b.w, {1, 0, 0});
    b.item->getComponent<engine::Collider>()->setEnabled(false);
    engine::testing::moveTo(b.w, {3.1f, 0, 0});
    engine::testing::release(b.w, {3.1f, 0, 0});
    ASSERT_EQ(b.piece->drops, 1);
    EXPECT_EQ(b.piece->last.target, b.front);
}

TEST(DragItem, ADragStartedDuringAMoveTweenKillsItAndFollowsTheFinger) {
    Board b;
    b.piece->follow = DragItem::Follow::Centred;
    engine::tween::move(b.item, Vec3{0, -4, 0}, 2);
    b.w.advance(0.5);
    // The place partway through the tween is read back, so that the press lands on the item and
    // its depth can be compared later.
    const Vec3 at = b.item->transform().position();
    engine::testing::press(b.w, at);
    engine::testing::moveTo(b.w, {-3, 2, 0});
    b.w.advance(1);
    EXPECT_EQ(b.item->transform().position(), (Vec3{-3, 2, at.z}));
    engine::testing::release(b.w, {-3, 2, 0});
    // By now the tween's 2 seconds are well over; had it survived the drag, it would have carried
    // the item towards (0, -4, 0).
    b.w.advance(2);
    EXPECT_EQ(b.item->transform().position(), (Vec3{-3, 2, at.z}));
}

} // namespace
} // namespace kibo

/*
 * Checks text measuring and the timing of layout in a small test world. The fixture opens a scene
 * and adds one label of size 10; the tests change it, leave the layout to the world's next step
 * and then look at the rectangle. Expected widths count half the font size per character, scaled
 * by kWorldTextScale.
 */
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using engine::testing::TestWorld;

struct TextRendererTest : ::testing::Test {
    TestWorld world;
    TextRenderer* text = nullptr;
    TextRendererTest() {
        world.openScene("Game");
        text = world.createObject("label")->addComponent<TextRenderer>();
        text->setFontSize(10);
    }
};

TEST_F(TextRendererTest, PreferredWidthIsMeasuredOnDemand) {
    text->setText("ab<size=20>c</size>");
    // Two letters at size 10 and one at size 20 take 10 + 10 = 20 font units, which is 2 world
    // units; the tags take no width.
    EXPECT_FLOAT_EQ(text->preferredWidth(), (2 * 0.5f * 10 + 0.5f * 20) * kWorldTextScale);
    text->setRichText(false);
    // With mark-up off the tags count as letters: 2 + 9 + 1 + 7 = 19 characters, so 9.5 world
    // units.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 19 * 0.5f * 10 * kWorldTextScale);
}

TEST_F(TextRendererTest, LaidOutRectFollowsInTheLayoutPhaseOfTheChangingFrame) {
    // Set from a routine in one frame, polled the way games poll: every 0.01 s until the rect has a width.
    struct Poller : Cloneable<Poller> {
        TextRenderer* text = nullptr;
        uint64_t setFrame = 0, seenFrame = 0;
        Routine run() {
            co_await nextFrame();
            text->setText("word");
            setFrame = world()->frameCount();
            EXPECT_EQ(text->layoutRect().width, 0); // not before the layout phase
            while (text->layoutRect().width <= 0)
                co_await wait(0.01);
            seenFrame = world()->frameCount();
        }
    };
    auto* p = text->gameObject()->addComponent<Poller>();
    p->text = text;
    p->startRoutine(p->run());
    world.frames(4);
    // Layout runs after the routine in the setting frame, so the first poll that can see a width
    // is in the next frame.
    EXPECT_EQ(p->seenFrame, p->setFrame + 1);
    EXPECT_FLOAT_EQ(text->layoutRect().width, 4 * 0.5f * 10 * kWorldTextScale);
    EXPECT_FLOAT_EQ(text->layoutRect().x, -text->layoutRect().width / 2);

    text->setFontSize(20);
    EXPECT_TRUE(text->isLayoutPending());
    world.step();
    EXPECT_FALSE(text->isLayoutPending());
    EXPECT_FLOAT_EQ(text->layoutRect().width, 4 * 0.5f * 20 * kWorldTextScale);
}

TEST_F(TextRendererTest, HiddenTextKeepsItsLayoutAndAlignmentPlacesTheRect) {
    text->setText("abcd");
    text->setBoxSize({4, 2});
    text->setAlignment(TextAlign::Left);
    text->setVerticalAlignment(TextVerticalAlign::Top);
    world.step();
    const Rect r = text->layoutRect();
    EXPECT_FLOAT_EQ(r.x, -2);
    // A box 2 high has its top edge at y = 1.
    EXPECT_FLOAT_EQ(r.y + r.height, 1);
    text->setVisible(false);
    world.step();
    EXPECT_EQ(text->layoutRect(), r);
    text->setAlignment(TextAlign::Right);
    world.step();
    EXPECT_FLOAT_EQ(text->layoutRect().x + text->layoutRect().width, 2);
}

TEST_F(TextRendererTest, CopiesOfATemplateLayOutOnceInTheWorld) {
    auto tpl = GameObject::makeTemplate("tile");
    auto* t = tpl->addComponent<TextRenderer>();
    t->setText("xy");
    EXPECT_TRUE(t->isLayoutPending());
    // The copy takes over the dirty flag but not the queued one, so it has to be queued in this
    // world to be laid out.
    GameObject* copy = world.instantiate(*tpl);
    world.step();
    auto* ct = copy->getComponent<TextRenderer>();
    EXPECT_FALSE(ct->isLayoutPending());
    EXPECT_FLOAT_EQ(ct->layoutRect().width, ct->preferredWidth());
}

} // namespace
} // namespace engine

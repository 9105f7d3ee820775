/*
 * Tests the script parser and the player without a window or a world. Scripts are given as text,
 * parsed, and then played by calling frame() with chosen times, and the returned events are
 * compared by kind and position. The frame calls within a test depend on each other, because the
 * player carries its gesture and its place in the list from one to the next.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Ev = ScriptEvent::Kind;

// The kinds of a frame's events.
std::vector<Ev> kinds(const std::vector<ScriptEvent>& events) {
    std::vector<Ev> out;
    for (const auto& e : events)
        out.push_back(e.kind);
    return out;
}

TEST(ScriptTest, ParsesEveryActionInTimeOrder) {
    const ScriptParse r = parseScript("# walk to the map\n"
                                      "at 5 screenshot /tmp/map.png\n"
                                      "\n"
                                      "at 3.5 tap 640 360\n"
                                      "at 3.5 tap Home/BtnPlay # the play button\n"
                                      "  at 4 drag 10 20 110 220 0.5  \n"
                                      "at 6 back\n"
                                      "at 7 quit\n"
                                      "at 8 type Bé  Na");
    ASSERT_TRUE(r.ok()) << r.error;
    // Nine lines of text, less the comment and the blank one.
    ASSERT_EQ(r.actions.size(), 7u);
    using K = ScriptAction::Kind;
    EXPECT_EQ(r.actions[0].kind, K::Tap);
    EXPECT_EQ(r.actions[0].at, 3.5);
    EXPECT_EQ(r.actions[0].from.x, 640);
    EXPECT_EQ(r.actions[0].from.y, 360);
    EXPECT_EQ(r.actions[1].target, "Home/BtnPlay"); // same time: file order kept
    EXPECT_EQ(r.actions[2].kind, K::Drag);
    EXPECT_EQ(r.actions[2].to.y, 220);
    EXPECT_EQ(r.actions[2].seconds, 0.5);
    // Written first in the text, but its time of 5 puts it after the two taps and the drag.
    EXPECT_EQ(r.actions[3].kind, K::Screenshot);
    EXPECT_EQ(r.actions[3].file, "/tmp/map.png");
    EXPECT_EQ(r.actions[4].kind, K::Back);
    EXPECT_EQ(r.actions[5].kind, K::Quit);
    EXPECT_EQ(r.actions[6].kind, K::Type);
    EXPECT_EQ(r.actions[6].file, "Bé Na") << "the words of the text, one blank apart";
}

TEST(ScriptTest, NamesTheLineOfTheFirstFault) {
    // The two-line case shows that a good first line is not kept when a later one fails, and the
    // one with leading newlines that blank lines still count towards the line number.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"at 1 tap 3", "line 1"},          {"at 1 back\nat x tap 1 2", "line 2"},
        {"at -1 back", "line 1"},          {"tap 1 2", "line 1"},
        {"at 1 jump", "line 1"},           {"at 1 drag 1 2 3 4", "line 1"},
        {"\n\nat 1 screenshot", "line 3"}, {"at 1 back now", "line 1"},
        {"at 1 tap 1 2 3", "line 1"},      {"at 1 type", "line 1"},
    };
    for (const auto& [text, where] : bad) {
        const ScriptParse r = parseScript(text);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_TRUE(r.actions.empty()) << text;
        EXPECT_EQ(r.error.rfind(where + ":", 0), 0u) << text << " -> " << r.error;
    }
}

TEST(ScriptTest, PlaysGesturesFrameByFrame) {
    ScriptPlayer player(
        parseScript("at 0.1 tap 5 6\nat 0.1 back\nat 0.2 drag 0 0 100 0 0.1\nat 0.5 quit").actions);
    const double dt = 0.025;
    EXPECT_TRUE(player.frame(0).empty());
    // The tap presses and holds the actions after it; the release a frame later, alone; then the back key.
    auto f = player.frame(0.1);
    EXPECT_EQ(kinds(f), std::vector<Ev>{Ev::Press});
    EXPECT_EQ(f[0].at.x, 5);
    f = player.frame(0.1 + dt);
    EXPECT_EQ(kinds(f), std::vector<Ev>{Ev::Release});
    EXPECT_EQ(f[0].at.y, 6);
    // Due at 0.1, the back key was held by the tap and then by the frame of its release, so it
    // comes out in the next frame.
    EXPECT_EQ(kinds(player.frame(0.15)), std::vector<Ev>{Ev::Back});
    EXPECT_TRUE(player.frame(0.175).empty());
    // The drag moves along its line, releasing at its end.
    EXPECT_EQ(kinds(player.frame(0.2)), std::vector<Ev>{Ev::Press});
    // 0.05 s into a drag of 0.1 s from x 0 to x 100 is about half way; the times are not exact in
    // binary, hence the tolerance.
    f = player.frame(0.25);
    ASSERT_EQ(kinds(f), std::vector<Ev>{Ev::Move});
    EXPECT_NEAR(f[0].at.x, 50, 0.01);
    // In doubles 0.3 - 0.2 falls just short of 0.1, so this release depends on the player's small
    // time slack.
    f = player.frame(0.3);
    ASSERT_EQ(kinds(f), std::vector<Ev>{Ev::Release});
    EXPECT_EQ(f[0].at.x, 100);
    // The gesture is over, but the quit at 0.5 has yet to play.
    EXPECT_FALSE(player.isFinished());
    EXPECT_EQ(kinds(player.frame(0.5)), std::vector<Ev>{Ev::Quit});
    EXPECT_TRUE(player.isFinished());
}

TEST(ScriptTest, TapsAtObjectsWhereTheyAreWhenTheirTimeComes) {
    ScriptPlayer player(parseScript("at 1 tap Play\nat 2 tap Gone\nat 3 tap Play").actions);
    engine::Vec2 play{100, 200};
    // Captures play by reference, so assigning to it later moves the object for the next lookup.
    const ScriptTargetResolver resolve = [&](const std::string& name) -> std::optional<engine::Vec2> {
        if (name == "Play") return play;
        return std::nullopt;
    };
    auto f = player.frame(1, resolve);
    ASSERT_EQ(kinds(f), std::vector<Ev>{Ev::Press});
    EXPECT_EQ(f[0].at.y, 200);
    // Plays the release of the first tap. Left out, the frame at 2 would return that release
    // instead of trying the missing object.
    player.frame(1.1, resolve);
    // A missing object is skipped and told; the run goes on.
    EXPECT_TRUE(player.frame(2, resolve).empty());
    ASSERT_EQ(player.faults().size(), 1u);
    EXPECT_NE(player.faults()[0].find("Gone"), std::string::npos);
    play = {300, 400};
    f = player.frame(3, resolve);
    ASSERT_EQ(kinds(f), std::vector<Ev>{Ev::Press});
    // The second tap on the same name lands on the new position, so the place found at time 1 was
    // not reused.
    EXPECT_EQ(f[0].at.x, 300);
}

} // namespace
} // namespace app

// A whole lesson played headless from the shipped content: A1 and A1Z played card by card, then B70, B59,
// B60 and B61 each won by a tap on the right answer, to the menu. Prints the frames, the simulated seconds
// and the simulated seconds per wall second (min and median of the runs).
//
//   build-rel/engine/lesson_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/testing/Pointer.h"
#include "framework/testing/LessonHarness.h"
#include "games/GameTable.h"
#include "games/memory/a1/CardMemoryController.h"
#include "games/observation/b59/B59Answer.h"
#include "games/observation/b59/B59GameController.h"
#include "games/observation/b60/B60Answer.h"
#include "games/observation/b60/B60GameController.h"
#include "games/observation/b61/B61Answer.h"
#include "games/observation/b61/B61GameController.h"
#include "games/observation/b70/B70GameController.h"

namespace {

using kibo::GAME_TYPE;
using kibo::testing::LessonHarness;

constexpr double kFrame = 1.0 / 60;
// Comes to 10 simulated seconds, which playCards lets pass before its first tap.
constexpr double kDealAndPreviewSeconds = 0.5 + 0.3 * 20 + 3.5;
// Two frames of margin on top of 0.8, about 0.83 seconds in all, between one card tap and the
// next.
constexpr double kFoundSettleSeconds = 0.8 + 2 * kFrame;
constexpr double kAppearSeconds = 4.0;

// Returns the first live answer flagged as correct, or null when the game lacks this controller or
// no answer is flagged; playLesson takes null as a failed run. Empty entries are skipped, but each
// live one must carry the Answer component.
template <class Answer, class Controller> engine::GameObject* rightAnswer(LessonHarness& h) {
    auto* game = h.currentGame()->getComponent<Controller>();
    if (!game) return nullptr;
    for (auto& answer : game->answers)
        if (answer && answer->template getComponent<Answer>()->isCorrectAnswer) return answer.get();
    return nullptr;
}

// B70 is answered with its first entry, without looking for a flag; the other three are searched
// by rightAnswer. A1 and A1Z fall to the default because playCards handles them.
engine::GameObject* solution(LessonHarness& h, GAME_TYPE type) {
    switch (type) {
    case GAME_TYPE::B70: {
        auto* game = h.currentGame()->getComponent<kibo::B70GameController>();
        return game ? game->answers[0].get() : nullptr;
    }
    case GAME_TYPE::B59:
        return rightAnswer<kibo::B59Answer, kibo::B59GameController>(h);
    case GAME_TYPE::B60:
        return rightAnswer<kibo::B60Answer, kibo::B60GameController>(h);
    case GAME_TYPE::B61:
        return rightAnswer<kibo::B61Answer, kibo::B61GameController>(h);
    default:
        return nullptr;
    }
}

// Returns false only when the controller is not there. Whether the taps won the game shows later,
// when playLesson waits for it to be done.
bool playCards(LessonHarness& h) {
    auto* game = h.currentGame()->getComponent<kibo::CardMemoryController>();
    if (!game) return false;
    h.advance(kDealAndPreviewSeconds);
    for (size_t i = 0; i < game->list.size(); ++i) {
        // The two lists run in parallel: a 1 in arrRd marks the card at the same index in list as
        // one to tap.
        if (game->arrRd[i] != 1) continue;
        engine::testing::tap(h.world(), game->list[i].get());
        h.advance(kFoundSettleSeconds);
    }
    return true;
}

struct Run {
    double wall = 0;
    double simulated = 0;
    uint64_t frames = 0;
};

// Gives up at the first step that fails, and fills in the result only once the menu has been
// reached.
bool playLesson(Run& run) {
    kibo::testing::LessonHarnessOptions o;
    o.games = kibo::registerAllGames;
    o.shippedContent = true;
    // The clock starts before the harness is built, so its setup is part of the wall time. Its
    // destruction is not, since the time is read while it still exists.
    const auto start = std::chrono::steady_clock::now();
    LessonHarness h(o);
    const std::vector<GAME_TYPE> order{GAME_TYPE::A1,  GAME_TYPE::A1Z, GAME_TYPE::B70,
                                       GAME_TYPE::B59, GAME_TYPE::B60, GAME_TYPE::B61};
    std::vector<kibo::KiboLessonInfo::InfoCustomGame> entries;
    for (GAME_TYPE type : order)
        entries.emplace_back(type, 1, true);
    h.play(LessonHarness::lesson(entries));
    for (size_t n = 0; n < order.size(); ++n) {
        // The game has to be set up before its controller is looked for, as the helpers above read
        // it from the current game.
        if (!h.runUntilSetupGame(n)) return false;
        if (order[n] == GAME_TYPE::A1 || order[n] == GAME_TYPE::A1Z) {
            if (!playCards(h)) return false;
        } else {
            // The answers get time to appear before one is looked up and tapped.
            h.advance(kAppearSeconds);
            engine::GameObject* right = solution(h, order[n]);
            if (!right) return false;
            engine::testing::tap(h.world(), right);
        }
        if (!h.runUntilDone(n, 10)) return false;
    }
    if (!h.runUntilMenu()) return false;
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.simulated = h.now();
    run.frames = h.world().frameCount();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one run to
    // sort and report.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::filesystem::current_path(KIBO_SOURCE_DIR); // the shipped content/
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) {
        Run r;
        if (!playLesson(r)) {
            std::fprintf(stderr, "the lesson did not play to the menu\n");
            return 1;
        }
        all.push_back(r);
    }
    // Sorting by wall time puts the fastest run first and the median in the middle. With an even
    // count the slower of the two middle runs is taken: of four runs, the third fastest.
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.wall < b.wall; });
    const Run& best = all.front();
    const Run& median = all[all.size() / 2];
    std::printf("lesson: %llu frames, %.1f simulated s\n", static_cast<unsigned long long>(best.frames),
                best.simulated);
    std::printf("wall s: min %.4f median %.4f (%d runs)\n", best.wall, median.wall, runs);
    std::printf("simulated s per wall s: best %.0f median %.0f\n", best.simulated / best.wall,
                median.simulated / median.wall);
    // Wall seconds times a million over the frame count: 0.5 s for 10000 frames would print 50.
    std::printf("us per frame: best %.1f median %.1f\n", 1e6 * best.wall / static_cast<double>(best.frames),
                1e6 * median.wall / static_cast<double>(median.frames));
    return 0;
}

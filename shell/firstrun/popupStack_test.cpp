// The parent gate over many seeds and its answers, the first-open form's validation table against the
// stateful server, the birth years offered, and the popup queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/testing/TestWorld.h"
#include "engine/text/Number.h"
#include "engine/text/Text.h"
#include "framework/core/CustomToast.h"
#include "framework/core/Services.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/rewards/MenuServerTest.h"
#include "shell/server/APIString.h"
#include "shell/testing/ParentGateAnswers.h"

namespace kibo {
namespace {

using testing::MenuServerTest;

// Checks the pure function directly, without a menu. Reseeding on each pass ties a result to one
// seed, so a failing case can be repeated alone. Odd seeds reach all 81 factor pairs because the
// pairs repeat every 81 seeds, an odd period; seed 19, for example, gives 2 x 3 = 6.
TEST(ParentGateAnswers, DistinctNonNegativeNearTheProductAndAlwaysDone) {
    engine::Rng rng(7);
    int rightAnswerOfOneWithZero = 0;
    for (int seed = 0; seed < 4000; ++seed) {
        rng.seed(static_cast<uint64_t>(seed));
        // Every product of the gate, and 1 (whose decoys below it can only be 0) far more often.
        const int correct = seed % 2 == 0 ? 1 : (1 + seed % 9) * (1 + (seed / 9) % 9);
        const std::array<int, 3> answers = parentGateAnswers(correct, rng);
        const std::set<int> distinct(answers.begin(), answers.end());
        ASSERT_EQ(distinct.size(), 3u) << correct;
        ASSERT_TRUE(distinct.count(correct)) << correct;
        for (int a : answers) {
            ASSERT_GE(a, 0);
            ASSERT_LE(std::abs(a - correct), popupStack::kDecoySpread);
        }
        if (correct == 1 && distinct.count(0)) ++rightAnswerOfOneWithZero;
    }
    // Keeps the test from passing without meeting its hardest input: once 0 is taken beside a
    // right answer of 1, nothing is left below and a further decoy must come from above.
    EXPECT_GT(rightAnswerOfOneWithZero, 0);
}

// Wraps the shared gate helpers. Tests ask for a label by whether its answer is right, since the
// position changes with each question.
class ParentGateTest : public MenuServerTest {
protected:
    popupStack* popups() const { return popupStack::Instance(); }
    bool gateOpen() const { return testing::parentGateOpen(); }
    int labelOf(bool right) const { return testing::parentGateLabel(right); }
    void tapAnswer(int label) { testing::tapParentGateAnswer(world, label); }
};

TEST_F(ParentGateTest, QuestionsOverManySeedsHoldTheProductAmongThreeAnswers) {
    storeChild(4, Lang::ENG);
    loadMenu();
    std::set<int> rightLabels;
    for (uint64_t seed = 0; seed < 300; ++seed) {
        // The gate draws from the shared generator, so it is seeded before each opening to make
        // the questions repeatable.
        engine::Random::seed(seed);
        popups()->OpenParentGate([](bool) {});
        // A question such as "7 x 8  =" splits into four parts: both factors, the sign and the
        // equals mark. The exact text, with its two blanks before the equals mark, is compared
        // separately below.
        const auto parts = engine::splitBlanks(popups()->text->text());
        ASSERT_EQ(parts.size(), 4u) << popups()->text->text();
        const int a = engine::parseInt(parts[0]).value_or(0), b = engine::parseInt(parts[2]).value_or(0);
        EXPECT_EQ(popups()->text->text(), parts[0] + " x " + parts[2] + "  =");
        ASSERT_TRUE(a >= 1 && a <= 9 && b >= 1 && b <= 9);
        EXPECT_EQ(popups()->correctNum, a * b);
        // Equal answers would collapse in the set and fail the size check. A label that is not a
        // number counts as -1, which the check on the smallest element catches.
        std::set<int> answers;
        for (const auto& label : popups()->textList)
            answers.insert(engine::parseInt(label->text()).value_or(-1));
        EXPECT_EQ(answers.size(), 3u);
        EXPECT_TRUE(answers.count(a * b));
        EXPECT_GE(*answers.begin(), 0);
        rightLabels.insert(labelOf(true));
    }
    EXPECT_EQ(rightLabels, (std::set<int>{0, 1, 2})) << "the right answer lands on every label";
}

// Follows one callback through a wrong and then a right answer, and a second one through quitting.
// Both the values received and the gate's state at that moment are recorded, because the order of
// closing and calling matters to callers.
TEST_F(ParentGateTest, AWrongAnswerAsksAgainARightOneClosesAndQuitCallsNothing) {
    storeChild(4, Lang::ENG);
    loadMenu();
    std::vector<bool> calls, gateOpenAtCall;
    popups()->OpenParentGate([&](bool ok) {
        calls.push_back(ok);
        gateOpenAtCall.push_back(gateOpen());
    });
    EXPECT_TRUE(gateOpen());
    tapAnswer(labelOf(false));
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_TRUE(gateOpen());
    // After the wrong answer a fresh question must be up, with its right answer on one of the
    // labels.
    EXPECT_NE(labelOf(true), -1);

    // The gate was not opened again, so this call shows that a wrong answer leaves the callback in
    // place.
    tapAnswer(labelOf(true));
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    EXPECT_EQ(gateOpenAtCall, (std::vector<bool>{true, false}))
        << "the gate has closed when a caller hears of a right answer";
    EXPECT_FALSE(gateOpen());

    bool quitCalled = false;
    popups()->OpenParentGate([&](bool) { quitCalled = true; });
    menutest::tapUi(world, popups()->btnQuitParentGate->gameObject());
    EXPECT_FALSE(gateOpen());
    // The handlers are called directly because the gate is now hidden. One of the three labels
    // holds the right answer and the others are wrong, so a callback that was still held would be
    // reached either way.
    popups()->OnButtonClick1();
    popups()->OnButtonClick2();
    popups()->OnButtonClick3();
    EXPECT_FALSE(quitCalled);
    // The first opening's callback must not hear of these answers either.
    EXPECT_EQ(calls.size(), 2u);
}

class FirstOpenFormTest : public MenuServerTest {
protected:
    FirstOpenFormTest() {
        // The clock has to be in place before the menu loads, since the popups read the year once
        // in start. As a member it is already constructed when this body runs.
        world.provide<WallClock>(&clock);
        // The configuration asks for the popup and accepts three phone prefixes.
        world.prefs.setString(KiboAPI::PREF_CONFIG_STRING,
                              R"({"config":{"first_open_app_popup":"1","phone_verify":"090, 091,098"}})");
        OtherAppDataStorer::Instance()->isOpenFirstPopup = true;
    }
    popupStack* popups() const { return popupStack::Instance(); }
    bool formOpen() const { return popups()->goFirstOpenAppPopup->activeSelf(); }
    // The texts of the toasts on screen.
    std::vector<std::string> toasts() const {
        // Each toast is a child of the CustomToast object and carries its text on its own first
        // child. The order of children is the order in which the messages are compared.
        std::vector<std::string> out;
        for (const auto& toast : CustomToast::Instance()->gameObject()->children())
            out.push_back(toast->child(0)->getComponent<engine::ui::Text>()->text());
        return out;
    }
    // The drop-down option of a birth year.
    int optionOf(int year) const {
        // Looks the year up by its visible text, so the tests need not repeat the offset caused by
        // the header. A year that is not offered gives -1.
        const auto& options = popups()->yearBorn->options();
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i].text == std::to_string(year)) return static_cast<int>(i);
        return -1;
    }

    // Fixed at noon in the middle of June, so that no local time zone can move the date into
    // another year.
    WallClock clock{
        [] { return std::chrono::sys_days{std::chrono::year{2026} / 6 / 15} + std::chrono::hours{12}; }};
};

// Runs one loaded menu through a table of forms. Each row differs from a valid form in the fields
// it names, and the last row is the valid one.
TEST_F(FirstOpenFormTest, EachFailingFieldHasItsToastAndOnlyAValidFormIsSent) {
    world.device.deviceLanguage = engine::DeviceLanguage::English;
    loadMenu();
    ASSERT_TRUE(formOpen()) << "the first run shows the popup the configuration asks for";
    const auto& years = popups()->yearBorn->options();
    ASSERT_EQ(years.size(), size_t(1 + popupStack::kYearOptions));
    EXPECT_EQ(years.front().text, "Year Born");
    EXPECT_EQ(years[1].text, "2026");
    // The list ends 79 years before the first: 2026 - 79 = 1947.
    EXPECT_EQ(years.back().text, "1947");

    const std::string phone = popupStack::kTermPhoneTooShort, name = popupStack::kTermNameTooShort,
                      year = popupStack::kTermNoBirthYear;
    struct Case {
        const char* what;
        const char* phone;
        const char* name;
        int year; // 0: the header option
        std::vector<std::string> toasts;
        bool sent;
    };
    // Order matters: the valid form must come last, because it closes the popup and raises the
    // server's report count for good. Rows before it expect that count to be still 0.
    const Case cases[] = {
        {"everything short or missing", "091234567", "Mai1", 0, {phone, name, year}, false},
        {"phone too short", "091234567", "Mai Anh", 1990, {phone}, false},
        {"prefix not accepted: refused silently", "0812345678", "Mai Anh", 1990, {}, false},
        {"name of four characters", "0912345678", "Maii", 1990, {name}, false},
        {"name of four characters in more bytes", "0982345678", "Lê H", 1990, {name}, false},
        {"no birth year", "0902345678", "Mai Anh", 0, {year}, false},
        {"all valid", "0912345678", "Lê Hà My", 1990, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popups()->phone->setText(c.phone);
        popups()->parentName->setText(c.name);
        popups()->yearBorn->setValue(c.year ? optionOf(c.year) : 0);
        // Toasts from earlier rows may still be on screen, so only those added after this count
        // belong to the current row.
        const size_t shownBefore = toasts().size();
        menutest::tapUi(world, popups()->btnContinueFirstPopup->gameObject());
        const std::vector<std::string> shown = toasts();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(shownBefore), shown.end()),
                  c.toasts);
        // Each message on its own row: none lies over another.
        const auto& copies = CustomToast::Instance()->gameObject()->children();
        // Compares each pair of new toasts once. Two rows are apart when one begins at or beyond
        // the other's far edge, so touching edges are allowed.
        for (size_t a = shownBefore; a < copies.size(); ++a)
            for (size_t b = a + 1; b < copies.size(); ++b) {
                const engine::Rect ra = engine::ui::RectTransform::of(*copies[a]).worldRect();
                const engine::Rect rb = engine::ui::RectTransform::of(*copies[b]).worldRect();
                EXPECT_TRUE(ra.y >= rb.y + rb.height || rb.y >= ra.y + ra.height) << a << " over " << b;
            }
        // Waiting until nothing is pending gives a wrongly sent form time to reach the server
        // before the count is read.
        ASSERT_TRUE(runUntil([&] { return idle(); }));
        EXPECT_EQ(server.firstOpenReports(), c.sent ? 1 : 0);
        EXPECT_EQ(formOpen(), !c.sent);
    }
    // Reads what the server front received, which also covers the conversion of the chosen option
    // to its year text and the age, 2026 - 1990 = 36.
    const auto form = front.lastForm(APIString::FIRST_OPEN_APP_URL);
    auto field = [&](const std::string& key) {
        for (const auto& [k, v] : form)
            if (k == key) return v;
        return std::string("(none)");
    };
    EXPECT_EQ(field("phone"), "0912345678");
    EXPECT_EQ(field("fullname"), "Lê Hà My");
    EXPECT_EQ(field("year"), "1990");
    EXPECT_EQ(field("age"), "36");
    EXPECT_TRUE(overlayBalanced());
}

// Sends a valid form into a server error, then closes the popup by hand. The Vietnamese device
// language also covers the other header text.
TEST_F(FirstOpenFormTest, AFailedSendKeepsThePopupAndTheCloseButtonSendsNothing) {
    world.device.deviceLanguage = engine::DeviceLanguage::Vietnamese;
    engine::testing::LogRecorder log;
    loadMenu();
    EXPECT_EQ(popups()->yearBorn->options().front().text, "Năm Sinh");
    front.answerWith(APIString::FIRST_OPEN_APP_URL, testing::serverError());
    popups()->phone->setText("0912345678");
    popups()->parentName->setText("Mai Anh");
    // Option 1 is the first real year, which is enough to pass the validation.
    popups()->yearBorn->setValue(1);
    popups()->OnContinueFirstOpenAppPopup();
    ASSERT_TRUE(runUntil([&] { return idle(); }));
    EXPECT_TRUE(formOpen());
    // This text is logged only in the failure branch of the reply, so it proves that the callback
    // ran and did not merely stay pending.
    EXPECT_TRUE(log.contains("loiii"));
    EXPECT_EQ(front.pathsAmong({APIString::FIRST_OPEN_APP_URL}).size(), 1u);

    menutest::tapUi(world, popups()->btnQuitFirstPopup->gameObject());
    EXPECT_FALSE(formOpen());
    // The count is still the one from the failed attempt, so closing added no request.
    EXPECT_EQ(front.pathsAmong({APIString::FIRST_OPEN_APP_URL}).size(), 1u);
    EXPECT_TRUE(overlayBalanced());
}

// Starts from a stored child, unlike the other form tests, so the form must stay closed. The
// counter is compared with its value after loading, because loading may already have counted an
// opening.
TEST_F(FirstOpenFormTest, ThePopupCheckCountsHomeOpeningsAndShowsTheQueue) {
    storeChild(4, Lang::ENG);
    loadMenu();
    EXPECT_FALSE(formOpen()) << "only the first run shows the popup";
    const int before = OtherAppDataStorer::Instance()->homeOpenCount;
    popups()->PopupStackCheck();
    popups()->PopupStackCheck();
    EXPECT_EQ(OtherAppDataStorer::Instance()->homeOpenCount, before + 2);
    EXPECT_TRUE(popups()->PopupToShow.empty());

    // A queue, when one is given, shows one popup after the other.
    engine::GameObject* a = world.createObject("A");
    engine::GameObject* b = world.createObject("B");
    a->setActive(false);
    b->setActive(false);
    popups()->PopupToShow = {a, b};
    popups()->ShowPopup();
    EXPECT_TRUE(a->activeSelf());
    // Closing hides A and moves the index on, but B appears only through the ShowPopup call that
    // follows.
    popups()->ClosePopup();
    popups()->ShowPopup();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

} // namespace
} // namespace kibo

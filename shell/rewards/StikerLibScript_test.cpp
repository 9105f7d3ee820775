// The sticker album against the stateful account server: filled from the server in album order, from the
// cache on the next menu scene, and never with another child's or another grade's stickers.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/homeScript.h"
#include "shell/rewards/MenuServerTest.h"
#include "shell/rewards/StikerLibScript.h"
#include "shell/server/APIString.h"

namespace kibo::testing {
namespace {

class StickerAlbumTest : public MenuServerTest {
protected:
    StikerLibScript* album() const { return views()->GetView<StikerLibScript>(); }
    // The album's filled cells (the template, first, left out), active and with a picture each.
    std::vector<engine::SpriteRef> cells() const {
        std::vector<engine::SpriteRef> out;
        engine::GameObject* grid = album()->stikerContainer.get();
        for (int i = 1; i < grid->childCount(); ++i) {
            engine::GameObject* cell = grid->child(i);
            EXPECT_TRUE(cell->activeSelf());
            out.push_back(cell->getComponent<engine::ui::Image>()->sprite());
        }
        return out;
    }
    // The lessons whose unlocked picture a cell shows, by cell number (1-based), as "3,7".
    std::string unlockedCells() const {
        std::string out;
        const auto pictures = cells();
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i] && pictures[i]->name.find("-unlock.png") != std::string::npos)
                out += (out.empty() ? "" : ",") + std::to_string(i + 1);
        return out;
    }
    size_t albumRequests() const { return front.pathsAmong({APIString::GET_MY_MEDAL_BY_GRADE_LEVEL}).size(); }
    // Load the menu and wait until the album is done with the server.
    void openMenu() {
        loadMenu();
        ASSERT_TRUE(runUntil([&] { return idle() && !album()->currIE.isRunning(); }));
    }
};

TEST_F(StickerAlbumTest, FilledFromTheServerThenFromTheCacheOnTheNextMenu) {
    storeChild(4, Lang::ENG);
    const std::string profile = signIn();
    server.awardMedal(profile, "B3");
    server.awardMedal(profile, "B7");
    openMenu();

    EXPECT_EQ(albumRequests(), 1u);
    const auto form = front.lastForm(APIString::GET_MY_MEDAL_BY_GRADE_LEVEL);
    EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"level", "levelB"}),
              form.end());
    const auto first = cells();
    ASSERT_EQ(first.size(), size_t(StatefulAccountServer::kLessonsPerGrade));
    EXPECT_EQ(unlockedCells(), "3,7") << "a medal not earned shows its locked picture";
    EXPECT_NE(first[0]->name.find("/stickers/B1-lock.png"), std::string::npos);
    OtherAppDataStorer* cache = OtherAppDataStorer::Instance();
    EXPECT_EQ(cache->stikerCount, 12);
    EXPECT_EQ(cache->stikers, first);

    // The next menu scene (back from a lesson) fills the album from the cache without a request.
    openMenu();
    EXPECT_EQ(albumRequests(), 1u);
    EXPECT_EQ(cells(), first);

    // Shown from home and quit back to it.
    home()->OnLibStikerClick();
    EXPECT_EQ(current(), album());
    EXPECT_FALSE(views()->menuBar->activeSelf());
    album()->OnQuitClick();
    EXPECT_EQ(current(), home());
}

TEST_F(StickerAlbumTest, TheCacheIsTheChildsAndTheGrades) {
    storeChild(4, Lang::ENG);
    const std::string first = signIn();
    server.awardMedal(first, "B3");
    openMenu();
    ASSERT_EQ(unlockedCells(), "3");

    // Another child of the account: its own album, fetched again.
    const std::string second =
        server.addProfile(world.prefs.getString(KiboAPI::ACCOUNT_ID_STRING), "Bo", 2019);
    server.awardMedal(second, "B5");
    world.prefs.setString(KiboAPI::SUB_ACCOUNT_ID, second);
    openMenu();
    EXPECT_EQ(albumRequests(), 2u);
    EXPECT_EQ(unlockedCells(), "5");

    // A new grade at age 5 asks for the "C" stickers.
    home()->OnValueChange(2);
    ASSERT_TRUE(runUntil([&] { return idle() && !album()->currIE.isRunning(); }));
    EXPECT_EQ(albumRequests(), 3u);
    const auto form = front.lastForm(APIString::GET_MY_MEDAL_BY_GRADE_LEVEL);
    EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"level", "levelC"}),
              form.end());
    EXPECT_EQ(unlockedCells(), "");
}

TEST_F(StickerAlbumTest, AMissingPictureEndsTheFillAndTheNextMenuFetchesAgain) {
    storeChild(4, Lang::ENG);
    signIn();
    front.answerWith("/stickers/B5-", serverError());
    openMenu();
    EXPECT_EQ(cells().size(), 4u);
    EXPECT_EQ(OtherAppDataStorer::Instance()->stikerCount, 12);

    front.clearAnswers();
    openMenu();
    EXPECT_EQ(albumRequests(), 2u);
    EXPECT_EQ(cells().size(), 12u);
}

TEST_F(StickerAlbumTest, OnlyTheLatestRequestFills) {
    storeChild(4, Lang::ENG);
    signIn();
    openMenu();
    album()->forceSetupViaInternet = true;
    album()->Initialize();
    album()->forceSetupViaInternet = true;
    album()->Initialize();
    ASSERT_TRUE(runUntil([&] { return idle() && !album()->currIE.isRunning(); }));
    EXPECT_EQ(albumRequests(), 3u);
    EXPECT_EQ(cells().size(), 12u);
    EXPECT_TRUE(overlayBalanced());
}

TEST_F(StickerAlbumTest, EmptyWithoutASignedInProfile) {
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in, no profile" : "signed out");
        storeChild(4, Lang::ENG);
        if (signedIn) signIn(false);
        openMenu();
        EXPECT_TRUE(cells().empty());
        EXPECT_EQ(albumRequests(), 0u);
    }
}

} // namespace
} // namespace kibo::testing

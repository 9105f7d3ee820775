// Promotion tiles from the stored configuration, icons served on loopback: filled once per run in campaign
// order through the menu's initial pass, kept across menu starts, and links opened only after the parent
// gate and only when they are web links.
#include <gtest/gtest.h>

#include "engine/data/Image.h"
#include "engine/ui/Graphic.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/ShellScenes.h"
#include "shell/settings/OtherAppItemScript.h"
#include "shell/settings/SettingsTest.h"

namespace kibo {
namespace {

using testing::answerParentGate;

// A square picture with each RGBA byte set to 90, encoded as a PNG. For size 8 the buffer holds 8
// * 8 * 4 = 256 bytes. The result is a string because it goes out as a response body.
std::string pngBytes(int size) {
    engine::Image image;
    image.width = image.height = size;
    image.rgba.assign(static_cast<size_t>(size * size * 4), 90);
    const std::vector<uint8_t> bytes = engine::encodePng(image);
    return {bytes.begin(), bytes.end()};
}

// `icon` is a path below /icons/. Its first part picks the answer set up in the fixture:
// "ok/paint.png" gets the PNG, "missing/count.png" gets a 404.
struct Campaign {
    std::string title, url, icon;
};

class PromotionTest : public testing::SettingsTest {
protected:
    PromotionTest() {
        storeChild(4, Lang::ENG);
        front.answerWith("/icons/ok", engine::testing::LoopbackResponse::text(200, pngBytes(8), "image/png"));
        front.answerWith("/icons/missing", engine::testing::LoopbackResponse::text(404, "gone"));
    }
    // Writes the campaigns in the nested shape of the stored configuration, with one creative
    // each. Call it before startMenu, because the fill starts with the menu and reads what is
    // stored by then.
    void storeCampaigns(const std::vector<Campaign>& campaigns) {
        engine::Json list = engine::Json::array();
        for (const Campaign& c : campaigns)
            list.push_back({{"url", c.url},
                            {"ad_creatives",
                             {{{"ad_creative_info", {{"title", c.title}, {"icon_image", icon(c.icon)}}}}}}});
        world.prefs.setString(KiboAPI::PREF_CONFIG_STRING, engine::toCompactText({{"campaigns", list}}));
    }
    std::string icon(const std::string& name) const { return front.baseUrl() + "/icons/" + name; }
    // Keeps the order of arrival, which the tests compare, and drops the menu's other requests to
    // the same server.
    std::vector<std::string> iconRequests() const {
        std::vector<std::string> out;
        for (const std::string& p : front.paths())
            if (p.rfind("/icons/", 0) == 0) out.push_back(p);
        return out;
    }
    // A wait that times out ends only this helper, since ASSERT_TRUE returns from the function it
    // stands in; the calling test goes on.
    void startMenu() {
        loadMenu();
        ASSERT_TRUE(runUntil([&] { return idle(); }));
        world.frames(2);
    }
    // Loads the scene again in the same world, so OtherAppDataStorer keeps its icons as it does
    // between menu visits. Two frames pass first, so that idle() is asked of a scene that has
    // started.
    void restartMenu() {
        world.loadScene(kMenuScene);
        world.frames(2);
        ASSERT_TRUE(runUntil([&] { return idle(); }));
        world.frames(2);
    }
    // Relies on the child order of the tile template: icon at 0, title at 1.
    static std::string titleOf(engine::GameObject* tile) {
        return tile->child(1)->getComponent<engine::ui::Text>()->text();
    }
    static engine::SpriteRef iconOf(engine::GameObject* tile) {
        return tile->child(0)->getComponent<engine::ui::Image>()->sprite();
    }
};

// The middle of three campaigns fails. That gives two requests, one stored icon and two tiles on
// the first start, and one tile after a restart; "Read" is not requested at all.
TEST_F(PromotionTest, ASecondIconFailingStopsTheFillAndLaterStartsShowWhatLoaded) {
    storeCampaigns({{"Paint", "https://promo.kibo.example/paint", "ok/paint.png"},
                    {"Count", "https://promo.kibo.example/count", "missing/count.png"},
                    {"Read", "https://promo.kibo.example/read", "ok/read.png"}});
    startMenu();
    EXPECT_EQ(iconRequests(), (std::vector<std::string>{"/icons/ok/paint.png", "/icons/missing/count.png"}))
        << "one icon after the other, stopping at the failure";
    OtherAppDataStorer* storer = OtherAppDataStorer::Instance();
    ASSERT_EQ(storer->iconList.size(), 1u);
    EXPECT_EQ(storer->iconList[0].name, "Paint");
    EXPECT_EQ(storer->iconList[0].link, "https://promo.kibo.example/paint");
    // The storer's count is that of the configuration, 3, and not the number of icons that loaded.
    EXPECT_EQ(storer->itemCount, 3);
    EXPECT_EQ(moreApps()->itemLoaded, 1);

    // The fill ran through the initial pass with the screen's content hidden; showing it brings it back.
    EXPECT_TRUE(moreApps()->gameObject()->activeSelf());
    EXPECT_FALSE(moreApps()->gameObject()->child(0)->activeSelf());
    openMoreApps();
    EXPECT_EQ(current(), moreApps());
    EXPECT_TRUE(moreApps()->gameObject()->child(0)->activeSelf());
    std::vector<engine::GameObject*> shown = tiles();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(titleOf(shown[0]), "Paint");
    ASSERT_TRUE(iconOf(shown[0]));
    EXPECT_EQ(iconOf(shown[0])->pixelWidth, 8);
    EXPECT_EQ(iconOf(shown[0])->pivot, (engine::Vec2{0, 0}));
    EXPECT_EQ(titleOf(shown[1]), "Count");
    EXPECT_FALSE(iconOf(shown[1])) << "the failed tile stays without its icon";

    // Closing and reopening switches the whole screen from now on.
    tapUi(bar()->btnHome.get());
    EXPECT_FALSE(moreApps()->gameObject()->activeSelf());
    openMoreApps();
    EXPECT_TRUE(moreApps()->gameObject()->activeSelf());

    // Forgets the first start's two requests, so that any icon request seen below comes from the
    // restart.
    front.clearRecord();
    restartMenu();
    EXPECT_TRUE(iconRequests().empty()) << "later menu starts rebuild the tiles without the network";
    openMoreApps();
    shown = tiles();
    // "Count" had a tile before the restart but no stored icon, so the rebuild from the list
    // leaves it out.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(titleOf(shown[0]), "Paint");
    EXPECT_EQ(iconOf(shown[0]), storer->iconList[0].texture);
    EXPECT_EQ(shown[0]->getComponent<OtherAppItemScript>()->url, "https://promo.kibo.example/paint");
}

// An empty icon list sends the next start down the download path again, whereas a single stored
// icon would have led to a rebuild without requests.
TEST_F(PromotionTest, AFirstIconFailingKeepsNothingSoTheNextStartTriesAgain) {
    storeCampaigns({{"Count", "https://promo.kibo.example/count", "missing/count.png"}});
    startMenu();
    EXPECT_TRUE(OtherAppDataStorer::Instance()->iconList.empty());
    front.clearRecord();
    restartMenu();
    EXPECT_EQ(iconRequests(), std::vector<std::string>{"/icons/missing/count.png"});
}

// The three cases are a missing "campaigns" key, a value that is not a list, and text that does
// not parse.
TEST_F(PromotionTest, NoCampaignsShowNoTile) {
    for (const char* config : {R"({"config":{}})", R"({"campaigns":"none"})", "not json"}) {
        SCOPED_TRACE(config);
        world.prefs.setString(KiboAPI::PREF_CONFIG_STRING, config);
        startMenu();
        openMoreApps();
        EXPECT_TRUE(tiles().empty());
        EXPECT_TRUE(iconRequests().empty());
    }
}

// Two of the seven links open, which leaves five log entries. The upper-case HTTP shows that the
// scheme's case does not matter; the last link begins with https but is turned down for its line
// break.
TEST_F(PromotionTest, OnlyWebLinksOpenAfterTheGate) {
    const std::string links[] = {
        "https://promo.kibo.example/a",   "HTTP://promo.kibo.example/b", "tel://0900000000",
        "mailto:x@kibo.example",          "file:///etc/passwd",          "javascript:alert(1)",
        "https://promo.kibo.example/\nrm"};
    std::vector<Campaign> campaigns;
    for (const std::string& link : links)
        campaigns.push_back({"App", link, "ok/a.png"});
    storeCampaigns(campaigns);
    startMenu();
    openMoreApps();
    ASSERT_EQ(tiles().size(), std::size(links));
    // Created after the tiles are up, so it counts only what the taps log.
    engine::testing::LogRecorder log;
    for (engine::GameObject* tile : tiles()) {
        tapUi(tile);
        answerParentGate(world, true);
    }
    EXPECT_EQ(fake.links->opened,
              (std::vector<std::string>{"https://promo.kibo.example/a", "HTTP://promo.kibo.example/b"}));
    EXPECT_TRUE(fake.links->refused.empty()) << "other links never reach the opener";
    EXPECT_EQ(log.count("is not opened"), 5);
}

} // namespace
} // namespace kibo

// Every text of every menu screen fits its box, in English and in Vietnamese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/menu/MenuTest.h"

namespace kibo::menutest {
namespace {

// Rounding allowed, in reference pixels.
constexpr float kSlack = 0.5f;

// The parameter is the device language, so each test runs once per language and a failure shows
// which one is too long.
class TextFit : public MenuTest, public ::testing::WithParamInterface<engine::DeviceLanguage> {};

// The texts shown under `obj` that do not fit their rects, one line each.
void overflows(const engine::GameObject& obj, const std::string& path, std::vector<std::string>& out) {
    // An inactive object hides its children too, so the whole branch is skipped; otherwise each
    // screen would also report the texts of the hidden ones.
    if (!obj.activeInHierarchy()) return;
    if (const auto* text = obj.getComponent<engine::ui::Text>();
        text && text->isEnabled() && !text->text().empty()) {
        const engine::Rect box = engine::ui::RectTransform::of(const_cast<engine::GameObject&>(obj)).rect();
        const engine::TextExtent e = engine::measureText(
            text->text(), engine::TextStyle{text->fontSize(), text->font(), text->richText()});
        // A wrapping text breaks at the box's edge, so its width is not held against it, while the
        // height counts for both kinds. In a box 100 wide, 100.4 passes and 100.6 does not.
        const bool wide = !text->wordWrap() && e.width > box.width + kSlack;
        if (wide || e.height > box.height + kSlack)
            out.push_back(path + ": \"" + text->text() + "\" needs " + std::to_string(e.width) + " x " +
                          std::to_string(e.height) + " in " + std::to_string(box.width) + " x " +
                          std::to_string(box.height));
    }
    for (const auto& child : obj.children())
        overflows(*child, path + "/" + child->name(), out);
}

TEST_P(TextFit, EveryScreensTextsFitTheirBoxes) {
    // Language and child are set before the menu loads, so they are in place when the screens
    // build their texts.
    fake.device->deviceLanguage = GetParam();
    storeChild(4, Lang::VI);
    loadMenu();
    for (const auto& view : views()->views) {
        if (!view) continue;
        views()->Show(view.get(), false);
        world.advance(ViewManager::kSettleSeconds);
        std::vector<std::string> found;
        // The walk starts at the scene's roots, not at the view, so what stays on beside a screen,
        // such as the menu bar, is measured with it.
        for (const auto& root : world.activeScene()->roots())
            overflows(*root, root->name(), found);
        // Compared with an empty list instead of counted, so a failure prints each offending text
        // with its sizes.
        EXPECT_EQ(found, std::vector<std::string>{}) << "on " << view->gameObject()->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         ::testing::Values(engine::DeviceLanguage::English,
                                           engine::DeviceLanguage::Vietnamese),
                         [](const ::testing::TestParamInfo<engine::DeviceLanguage>& info) {
                             return info.param == engine::DeviceLanguage::English ? "English" : "Vietnamese";
                         });

} // namespace
} // namespace kibo::menutest

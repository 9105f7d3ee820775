/*
 * Fills the promotion screen with one tile for each campaign in the stored configuration.
 * Initialize() starts SetupPic(), which builds the tiles from the icons kept in OtherAppDataStorer
 * when there are some, and otherwise downloads them one after another and keeps each for the next
 * filling. The storer is shared state that outlasts a single filling, so its list decides which of
 * the two paths runs.
 */
#include "shell/settings/OtherAppScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/ui/Graphic.h"
#include "framework/core/PrefsExtra.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/rewards/PictureDownload.h"
#include "shell/server/KiboAPI.h"
#include "shell/settings/OtherAppItemScript.h"

namespace kibo {

// Works on a copy, so other holders of the picture keep its pivot and outline. No picture gives
// none back, which SetupPic() takes as a failed download.
engine::SpriteRef lowerLeftPivot(const engine::SpriteRef& picture) {
    if (!picture) return nullptr;
    auto copy = std::make_shared<engine::Sprite>(*picture);
    copy->pivot = {0, 0};
    copy->outline.clear();
    return copy;
}

void OtherAppScript::Initialize() {
    // An earlier filling must stop first, or both would add tiles to the same container and icons
    // to the same list.
    fill_.stop();
    fill_ = startRoutine(SetupPic());
}

void OtherAppScript::Hide() {
    // From a count of 0, the first Hide() switches off only the first child and the next Show()
    // brings it back, taking the count to 1 and then 2. From then on both calls go to View.
    if (disableCount == 0) {
        setFirstChild(false);
        disableCount = 1;
    } else {
        View::Hide();
    }
    setMenuBar(false);
}

void OtherAppScript::Show() {
    if (disableCount == 1) {
        setFirstChild(true);
        disableCount = 2;
    } else {
        View::Show();
    }
    setMenuBar(true);
}

engine::GameObject* OtherAppScript::addTile(const std::string& title, const std::string& link,
                                            const engine::SpriteRef& icon) {
    engine::GameObject* container = itemContainer.get();
    if (!item || !container) return nullptr;
    engine::GameObject* tile = world()->instantiate(*item, container);
    tile->setActive(true);
    // The tile's children are found by position: 0 is the picture and 1 the title, so reordering
    // them in the template breaks this.
    if (auto* script = tile->getComponent<OtherAppItemScript>()) script->url = link;
    if (engine::GameObject* label = tile->child(1))
        if (auto* text = label->getComponent<engine::ui::Text>()) text->setText(title);
    if (icon)
        if (engine::GameObject* picture = tile->child(0))
            if (auto* image = picture->getComponent<engine::ui::Image>()) image->setSprite(icon);
    return tile;
}

engine::Routine OtherAppScript::SetupPic() {
    auto config = engine::parseJson(prefs().getString(KiboAPI::PREF_CONFIG_STRING));
    const engine::Json* found = config ? engine::findMember(*config, "campaigns") : nullptr;
    // A missing, malformed or mistyped configuration ends as an empty list, so the old tiles are
    // still cleared and the loop does nothing.
    const engine::Json campaigns = found && found->is_array() ? *found : engine::Json::array();
    itemCount = static_cast<int>(campaigns.size());
    if (engine::GameObject* container = itemContainer.get()) world()->destroyChildren(container);

    OtherAppDataStorer* storer = OtherAppDataStorer::Instance();
    // With icons kept, the tiles come from the storer alone; the campaigns just read affect only
    // itemCount.
    if (!storer->iconList.empty()) {
        for (const OtherAppDataStorer::Icon& icon : storer->iconList)
            addTile(icon.name, icon.link, icon.texture);
        co_return;
    }
    storer->iconList.clear();
    for (int i = 0; i < itemCount; ++i) {
        OtherAppDataStorer::Instance()->itemCount = itemCount;
        const engine::Json& campaign = campaigns[static_cast<size_t>(i)];
        const std::string url = engine::getText(campaign, "url");
        const std::string title = engine::getText(campaign, "ad_creatives[0].ad_creative_info.title");
        const std::string iconUrl = engine::getText(campaign, "ad_creatives[0].ad_creative_info.icon_image");
        // The tile is shown before its icon arrives. It may be destroyed during the wait below, so
        // it is held by a Ref and looked up again afterwards.
        engine::Ref<engine::GameObject> tile(addTile(title, url, nullptr));
        PictureDownload download = downloadPicture(iconUrl);
        co_await download.done;
        const engine::SpriteRef icon = lowerLeftPivot(download.picture());
        // If icon 3 of 5 fails, the third tile stays without its downloaded picture, the list
        // holds two icons, and campaigns 4 and 5 are not tried.
        if (!icon) {
            engine::Log::warning("promotion: icon " + std::to_string(i + 1) + " failed; the filling stops");
            break;
        }
        if (engine::GameObject* t = tile.get())
            if (engine::GameObject* picture = t->child(0))
                if (auto* image = picture->getComponent<engine::ui::Image>()) image->setSprite(icon);
        // The icon is kept even when its tile is gone by now.
        OtherAppDataStorer::Instance()->iconList.emplace_back(title, url, icon);
        CheckLoadingItems();
    }
}

void OtherAppScript::remapReferences(const engine::Remap& r) {
    r(itemContainer);
}

} // namespace kibo

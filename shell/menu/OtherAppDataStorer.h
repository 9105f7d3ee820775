// What the menu screens share within one run of the app; its object survives scene changes.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/core/Singleton.h"

namespace kibo {

class OtherAppDataStorer : public engine::Cloneable<OtherAppDataStorer, Singleton<OtherAppDataStorer>> {
public:
    // A promotion tile loaded in this run.
    struct Icon {
        Icon(std::string n, std::string l, engine::SpriteRef t)
            : name(std::move(n)), link(std::move(l)), texture(std::move(t)) {}
        std::string name;
        std::string link;
        engine::SpriteRef texture;
    };

    // The promotion tiles loaded in this run.
    std::vector<Icon> iconList;
    // Campaigns in the configuration at the last fill.
    int itemCount = 0;
    // Home-screen openings counted by the popup check.
    int homeOpenCount = 0;
    // The configuration asks for the first-open popup (set by the splash).
    bool isOpenFirstPopup = false;
    // Stickers of the last album reply, and the album's pictures in album order.
    int stikerCount = 0;
    std::vector<engine::SpriteRef> stikers;
    // Whose album the cache holds (account, profile and grade), so another child's stickers never show.
    std::string stikerOwner;

    // Keeps its object across scene changes and starts with no promotion tiles.
    void awake() override;
};

} // namespace kibo

// A child-profile tile of the account screen: a tap selects its profile, or on the last tile opens profile
// creation.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kibo {

class subAccountScript : public engine::Cloneable<subAccountScript> {
public:
    // The profile's place in the list, its id, avatar picture name and language picture name.
    int index = 0;
    std::string id, ava, learnLang;
    // True on the add-profile tile.
    bool isCreateNewSubAccount = false;

    // Select this tile's profile (its details then come from the server), or open profile creation.
    void Click();

    // Binds the tile's button.
    void awake() override;
};

} // namespace kibo

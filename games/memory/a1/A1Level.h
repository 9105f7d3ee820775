// The level sets of the card memory games A1 and A1Z and their records.
#pragma once

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// Whether a card level can be played: at least one card, and between one and all of them showing the
// picture (otherwise the marking could not finish, or the level could not end).
bool isPlayableCardLevel(int amount, int amountCard);

// A1's levels: one record per level in "num".
struct A1CustomData : KiboCustomData {
    // Cards dealt.
    int amount = 0;
    // Cards of those that show the picture.
    int amountCard = 0;
    // Content-library key of the picture and its word.
    std::string cardName;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class A1Level : public LevelSet<A1CustomData> {
public:
    using A1CustomData = kibo::A1CustomData;
    // The records (`data`) are read from the array "num".
    A1Level() : LevelSet("num") {}
};

// A1Z's levels: the picture and the word are the record's own.
struct A1ZCustomData : KiboCustomData {
    // 0: the level has no data yet.
    int level = 0;
    int amount = 0;
    int amountCard = 0;
    // The picture and the spoken word (any learning language).
    SpritePtr pic;
    ClipPtr sound;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class A1ZLevel : public LevelSet<A1ZCustomData> {
public:
    using A1CustomData = kibo::A1ZCustomData;
    // The records (`data`) are read from the array "num".
    A1ZLevel() : LevelSet("num") {}
};

} // namespace kibo

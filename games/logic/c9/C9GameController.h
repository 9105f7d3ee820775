// Jigsaw (C9): a library picture cut into 2x2, 3x3 or 4x4 pieces, offered two at a time.
#pragma once

#include <memory>

#include "games/logic/c9/C9Board.h"
#include "games/logic/c9/C9Level.h"

namespace kibo {

// C9's controller: the picture and its word come from the content library.
class C9GameController : public engine::Cloneable<C9GameController, C9Board> {
public:
    std::shared_ptr<C9Level> C9data;

    void SetupVid(int level) override;
    // Fetch the record's picture (ready at once beyond the set).
    void SetupGameData(int level) override;
    // The fetched item: its picture, and its word in the learning language; none cannot be played.
    void Solve(const LibraryItemPtr& item);
};

// C9Z's controller: the picture and its word are the record's own.
class C9ZGameController : public engine::Cloneable<C9ZGameController, C9Board> {
public:
    std::shared_ptr<C9ZLevel> C9data;

    void SetupVid(int level) override;
    // Read the record's picture and word; ready at once.
    void SetupGameData(int level) override;
};

} // namespace kibo

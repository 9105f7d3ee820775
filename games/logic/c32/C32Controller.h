// Matching pictures C32: drag each loose picture onto the frame showing the same picture; the pictures and
// words come from the content library by the record's keys, fetched once play has begun.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/logic/c32/C32Level.h"
#include "games/logic/c32/MatchPicturesController.h"

namespace kibo {

class C32Controller : public engine::Cloneable<C32Controller, MatchPicturesController> {
public:
    // The level set.
    std::shared_ptr<C32Level> data;

    // Hand the level's record to the video manager; beyond the set or with `level` 0, record 0 (and the
    // level cannot be played).
    void SetupVid(int level) override;
    // The library's answer: pictures onto the targets, words by language, then the loose pictures; a missing
    // item ends the game.
    void OnDownloadDone(const std::vector<LibraryItemPtr>& items);

protected:
    bool hasThirdPicture(int level) const override;
    std::string thirdPictureLog(int level) const override;
    engine::Routine loadPictures() override;

private:
    const C32CustomData* record(int level) const;
};

} // namespace kibo

// Matching pictures C32Z: C32 with the pictures and their words held in the level records.
#pragma once

#include <memory>
#include <string>

#include "games/logic/c32/C32Level.h"
#include "games/logic/c32/MatchPicturesController.h"

namespace kibo {

class C32ZController : public engine::Cloneable<C32ZController, MatchPicturesController> {
public:
    C32ZController();

    // The level set.
    std::shared_ptr<C32ZLevel> data;

    // Hand the level's record to the video manager; beyond the set or with `level` 0, record 0. A record
    // without image1 or image2 lacks its content: the level cannot be played either.
    void SetupVid(int level) override;
    // The record's pictures onto the targets, its clips as the words (every language), then the loose
    // pictures; `itemCount` is 2 or 3.
    void OnDownloadDone(int itemCount);

protected:
    bool hasThirdPicture(int level) const override;
    std::string thirdPictureLog(int level) const override;
    engine::Routine loadPictures() override;

private:
    const C32ZCustomData* record(int level) const;
};

} // namespace kibo

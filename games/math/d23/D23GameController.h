// Numeral tracing (D23): the level's stroke templates in turn; a demo pen traces each word, then the
// child's pen follows the finger along its strokes; after the last template the numeral is spoken.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/tracing/CameraMirror.h"
#include "framework/tracing/TracingBoard.h"
#include "games/math/d23/D23Level.h"

namespace kibo {

// The tracing core's pieces under the names of this game.
using D23LineFollower = TracingPen;
using D23DrawScript = TracingInk;
using D23DashlineGenarator = GuideDots;
using D23TextScript = TracingText;
using D23WordScript = TracingWord;
using DeviceCameraControlD23 = CameraMirror;

class D23GameController : public engine::Cloneable<D23GameController, KiboGame>, public TracingGame {
public:
    std::shared_ptr<D23Level> data;
    // The tracing core on this object: both pens, the ink, the template list and counter, the idle hint.
    engine::Ref<TracingBoard> board;
    // The numeral's word in the learning language; may be empty.
    ClipPtr audiosNumber;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    // The library's answer for the numeral's word.
    void OnDownloadDone(const LibraryItemPtr& item);
    // Show the current template (the board's counter) and start its first word.
    void SetupNewTemplate();

    bool checkGame() const { return flow_.checkGame(); }
    TracingPen* pointer() const { return board ? board->pointer.get() : nullptr; }
    TracingPen* pointertut() const { return board ? board->pointertut.get() : nullptr; }

    void templateTraced(TracingPen& pen) override;
    void penPressed(TracingPen& pen, engine::Vec3 touch) override;

    void remapReferences(const engine::Remap& r) override { r(board); }

private:
    engine::Routine fetchWord(std::string key);
    engine::Routine nextTemplateAfter(double seconds);
    engine::Routine IEDoneGame2();

    GameFlow flow_{GameFlow::Generator::None};
};

} // namespace kibo

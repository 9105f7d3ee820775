/*
 * Runs a colouring level from the record to the finished copy. SetupGameData turns down a template
 * or record that cannot work, and SetupGame relies on those checks when it hands out colours and
 * pencils. A pencil tap stores selectedColor and then calls ChosePencil; a piece tap reaches
 * PaintPiece, which paints and has Check compare the whole copy. isGamePlaying gates both paths
 * and falls as soon as the copy is right.
 */
#include "games/memory/a10/A10GameScript.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
// The example pieces hide while the first pencils rise, then come back one every this many seconds.
constexpr double kExampleHiddenSeconds = 1.0;
// Nine example pieces would all be back 0.99 s after the hidden second.
constexpr double kExamplePieceSeconds = 0.11;
// Pencils start rising this far apart.
constexpr double kPencilSeconds = 0.25;
constexpr double kEndAfterRightSeconds = 2.0;
} // namespace

void A10GameScript::remapReferences(const engine::Remap& r) {
    r(xampleGround);
    r(playGround);
    r(xampleGroundItems);
    r(playGroundItems);
    r(chosenPencil);
    r(pencils);
}

// Looks at direct children only and keeps their order; a missing ground gives an empty list.
std::vector<A10ItemScript*> A10GameScript::piecesOf(const engine::Ref<engine::GameObject>& ground) const {
    std::vector<A10ItemScript*> pieces;
    if (!ground) return pieces;
    for (const auto& child : ground->children())
        if (auto* piece = child->getComponent<A10ItemScript>()) pieces.push_back(piece);
    return pieces;
}

void A10GameScript::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

std::string A10GameScript::unplayableReason(const A10CustomData& record) const {
    // White needs a pencil too, so four colours in the record take five pencils.
    if (record.colors.size() + 1 > pencils.size()) return "A10: more colours than pencils";
    const std::vector<A10ItemScript*> play = piecesOf(playGround);
    if (static_cast<int>(play.size()) != kPlayPieces) return "A10: the copy needs nine pieces";
    // The example may hold extra pieces, but each id of the copy must occur in it, or a play piece
    // would get no target colour.
    std::set<int> ids;
    for (const A10ItemScript* piece : piecesOf(xampleGround))
        ids.insert(piece->id);
    for (const A10ItemScript* piece : play)
        if (!ids.count(piece->id)) return "A10: a piece of the copy has no example piece";
    return {};
}

void A10GameScript::SetupGameData(int level) {
    // This guard must come first, because the record is dereferenced right after it.
    if (flow_.readyIfCannotPlay()) return;
    const std::string why = unplayableReason(*levelRecord<A10CustomData>(data.get(), level));
    if (!why.empty()) {
        flow_.cannotPlay(why);
        return;
    }
    flow_.ready();
}

void A10GameScript::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const A10CustomData* record = levelRecord<A10CustomData>(data.get(), level);
    isGamePlaying = true;
    colorList = record->colors;
    // White goes last, in step with the clip list below, and it keeps colorList from being empty,
    // so the random picks always have something to choose from.
    colorList.push_back(colorWhite);

    // Colours are drawn without putting them back until the pool is empty, and only then at random
    // with repeats. With three colours and white, the first four of nine pieces get one each and
    // the other five get any of the four.
    std::vector<engine::Color> pool = colorList;
    for (A10ItemScript* piece : piecesOf(xampleGround)) {
        engine::Color colour;
        if (!pool.empty()) {
            const size_t p = static_cast<size_t>(flow_.ran.index(static_cast<int>(pool.size())));
            colour = pool[p];
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(p));
        } else {
            colour = colorList[static_cast<size_t>(flow_.ran.index(static_cast<int>(colorList.size())))];
        }
        piece->trueColor = engine::toColor32(colour);
        piece->Setup();
        xampleGroundItems.emplace_back(piece);
    }
    // The copy takes its targets by id, not by position. Setup() is not called here, as it would
    // show the answer on the copy.
    for (A10ItemScript* piece : piecesOf(playGround)) {
        for (const auto& example : xampleGroundItems)
            if (example->id == piece->id) {
                piece->trueColor = example->trueColor;
                break;
            }
        piece->controller = this;
        playGroundItems.emplace_back(piece);
    }

    // colours and clips are parallel lists: the same index is taken and erased in both, so a
    // shuffled pencil still speaks its own colour's name.
    std::vector<engine::Color> colours = colorList;
    std::vector<ClipPtr> clips = data->GetListClips(record->colors);
    clips.push_back(usesVietnameseContent(LanguageScript::current()) ? clipWhiteVi : clipWhiteEng);
    for (size_t i = 0; i < colorList.size(); ++i) {
        A10PencilScript* pencil = pencils[i].get();
        pencil->gameObject()->setActive(true);
        const size_t p = static_cast<size_t>(flow_.ran.index(static_cast<int>(colours.size())));
        pencil->color = engine::toColor32(colours[p]);
        pencil->clip = clips[p];
        colours.erase(colours.begin() + static_cast<std::ptrdiff_t>(p));
        clips.erase(clips.begin() + static_cast<std::ptrdiff_t>(p));
        pencil->a10Script = this;
        pencil->Setup();
    }
    // Must run before the opening starts, since the pencils drop from and rise to restPlace.
    centreUsedPencils();
    startRoutine(InGameEffect());
}

void A10GameScript::centreUsedPencils() {
    // The row of pencils in use stands where the whole row's middle is.
    const size_t used = colorList.size();
    if (used == 0 || used >= pencils.size()) return;
    // Both middles are taken before the loop changes restPlace. With places at x -4, -2, 0, 2 and
    // 4 and three pencils used, whole is 0 and part is -2, so each moves by 2 to -2, 0 and 2.
    const float whole = (pencils.front()->restPlace.x + pencils.back()->restPlace.x) / 2;
    const float part = (pencils.front()->restPlace.x + pencils[used - 1]->restPlace.x) / 2;
    for (size_t i = 0; i < used; ++i) {
        A10PencilScript* pencil = pencils[i].get();
        pencil->restPlace.x += whole - part;
        engine::Vec3 p = pencil->transform().localPosition();
        p.x = pencil->restPlace.x;
        pencil->transform().setLocalPosition(p);
    }
}

engine::Routine A10GameScript::InGameEffect() {
    for (const auto& piece : xampleGroundItems)
        piece->gameObject()->setActive(false);
    // Started without waiting for it, so the pencils keep rising while the example returns.
    startRoutine(PencilEffect());
    co_await engine::wait(kExampleHiddenSeconds);
    std::vector<A10ItemScript*> hidden;
    for (const auto& piece : xampleGroundItems)
        hidden.push_back(piece.get());
    while (!hidden.empty()) {
        co_await engine::wait(kExamplePieceSeconds);
        // A random pick, erased once shown, brings each piece back exactly once.
        const size_t p = static_cast<size_t>(flow_.ran.index(static_cast<int>(hidden.size())));
        hidden[p]->gameObject()->setActive(true);
        hidden.erase(hidden.begin() + static_cast<std::ptrdiff_t>(p));
    }
}

engine::Routine A10GameScript::PencilEffect() {
    SoundManager::Instance()->PlayEffect(clipStart);
    // All pencils drop before the first one rises; otherwise the later ones would stand in view
    // until their turn.
    for (const auto& pencil : pencils)
        pencil->hideBelow();
    for (const auto& pencil : pencils) {
        pencil->riseBack();
        co_await engine::wait(kPencilSeconds);
    }
}

// A tap raises a pencil, puts the chosen one back down, or swaps it for another. The pencil has
// already set its own isSelected, so only clearing it is left to do here.
void A10GameScript::ChosePencil(A10PencilScript* pencil) {
    if (!isGamePlaying || !pencil) return;
    SoundManager::Instance()->PlayEffect(clipSelectPen);
    if (!chosenPencil) {
        chosenPencil = pencil;
        pencil->OnSelected();
    } else if (chosenPencil.get() == pencil) {
        pencil->OnDeSelected();
        pencil->isSelected = false;
        chosenPencil = nullptr;
    } else {
        chosenPencil->OnDeSelected();
        chosenPencil->isSelected = false;
        chosenPencil = pencil;
        pencil->OnSelected();
    }
}

void A10GameScript::PaintPiece(A10ItemScript& piece) {
    if (!isGamePlaying || !chosenPencil) return;
    SoundManager::Instance()->PlayEffect(clipAction);
    piece.Setup(selectedColor);
    Check();
}

bool A10GameScript::IsGameDone() const {
    int right = 0;
    // Colours match exactly in 8-bit channels. An unpainted piece holds 0, 0, 0, 0, so even the
    // white pieces must be painted.
    for (const auto& piece : playGroundItems)
        right += piece && piece->currColor == piece->trueColor;
    return right == kPlayPieces;
}

void A10GameScript::Check() {
    if (!IsGameDone()) return;
    // Cleared before the ending starts, so a further tap cannot paint over the copy or start a
    // second ending.
    isGamePlaying = false;
    engine::Log::error("Doneeeeee");
    startRoutine(DoneGame());
    SoundManager::Instance()->PlayCorrectSound();
}

engine::Routine A10GameScript::DoneGame() {
    return flow_.endAfter(kEndAfterRightSeconds);
}

} // namespace kibo

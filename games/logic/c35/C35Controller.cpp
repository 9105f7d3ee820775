#include "games/logic/c35/C35Controller.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/KeyBorrowing.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c35/C35Drag.h"

namespace kibo {
namespace {
// Cells in a grid row, and the cards (one per picture shown on a card).
constexpr size_t kRowCells = 3;
constexpr size_t kCards = 3;
// Each card flies to its place in this time, and the next follows as long after.
constexpr float kDealSeconds = 0.5f;
// The "?" is drawn in black.
constexpr engine::Color kQuestionColor{0, 0, 0, 1};

// The rows' digits as 0-based picture indices, one row per picture; nothing when a row has fewer than three
// digits or names a picture no card shows.
std::optional<std::vector<int>> gridPattern(const std::vector<std::string>& rules, size_t pictures) {
    if (rules.size() < pictures) return std::nullopt;
    std::vector<int> cells;
    for (size_t r = 0; r < pictures; ++r) {
        if (rules[r].size() < kRowCells) return std::nullopt;
        const auto row =
            patternIndices(std::string_view(rules[r]).substr(0, kRowCells), static_cast<int>(kCards));
        if (!row) return std::nullopt;
        cells.insert(cells.end(), row->begin(), row->end());
    }
    return cells;
}
} // namespace

void C35Controller::remapReferences(const engine::Remap& r) {
    r(DragGame);
    r(Items);
    r(RandPos);
}

void C35Controller::SetupVid(int level) {
    if (!setupVideosFor(data.get(), level, emptyWhenZero<C35CustomData>())) flow_.markCannotPlay();
}

void C35Controller::SetupGameData(int) {
    flow_.ready();
}

void C35Controller::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const std::optional<std::vector<std::string>> keys = keysWithBorrowing(
        level, data->LevelsCount(), [this](int i) -> const auto& { return data->record(i)->Items; },
        BorrowBoundary::BelowHalf);
    const C35CustomData* record = levelRecord<C35CustomData>(data.get(), level);
    // Three cards to show, a row of digits per picture, and room for every row in the grid.
    const bool servable = keys && keys->size() >= kCards && keys->size() * kRowCells <= Items.size() &&
                          gridPattern(record->rules, keys->size()) && DragGame.size() == kCards;
    if (!servable) {
        flow_.markCannotPlay(keys ? "the grid names pictures the level lacks"
                                  : "no record to borrow a key from");
        flow_.end();
        return;
    }
    LevelGame = level;
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        *keys, [this](std::vector<LibraryItemPtr> a) { OnDownloadDone(a); }));
}

void C35Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& a) {
    if (const std::optional<int> missing = firstUnusablePicture(a)) {
        engine::Log::error(std::to_string(*missing) + " No Sprite Next Game");
        flow_.end();
        return;
    }
    for (const LibraryItemPtr& item : a)
        sprites.push_back(item->image);
    const C35CustomData* record = levelRecord<C35CustomData>(data.get(), LevelGame);
    const std::vector<int> cells = *gridPattern(record->rules, sprites.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const SpritePtr& picture = sprites[static_cast<size_t>(cells[i])];
        setSpriteOf(Items[i]->child(0), picture);
        Items[i]->setName(picture->name);
    }
    for (size_t k = 0; k < kCards; ++k) {
        engine::GameObject* card = DragGame[k].get();
        engine::GameObject* panel = card->child(1);
        setSpriteOf(panel ? panel->child(0) : nullptr, sprites[k]);
        card->setName(sprites[k]->name);
    }
    // Only the filled cells: a "?" on a cell the level leaves empty would have no card.
    Rd = flow_.ran.index(filledCells());
    RandPos = Items[static_cast<size_t>(Rd)];
    setSpriteOf(RandPos->child(0), MarkQuestion);
    if (auto* r = RandPos->child(0)->getComponent<engine::SpriteRenderer>()) r->setColor(kQuestionColor);
    if (auto* frame = RandPos->getComponent<engine::SpriteRenderer>()) frame->setEnabled(false);
    startRoutine(SetUpPos());
}

engine::Routine C35Controller::SetUpPos() {
    Bag<engine::Ref<engine::GameObject>> deck(DragGame);
    std::vector<engine::Ref<engine::GameObject>> dealt;
    for (size_t i = 0; i < kCards && i < transformRD.size(); ++i) {
        if (chiabai) SoundManager::Instance()->PlaySound(chiabai);
        engine::Ref<engine::GameObject> card = deck.draw(flow_.ran);
        const engine::Vec3 place = transformRD[i];
        if (auto* drag = card ? card->getComponent<C35Drag>() : nullptr)
            drag->dealTo({place.x, place.y, 0}, kDealSeconds);
        dealt.push_back(card);
        co_await engine::wait(kDealSeconds);
    }
    DragGame = dealt;
}

bool C35Controller::takeWin() {
    if (won_) return false;
    won_ = true;
    return true;
}

} // namespace kibo

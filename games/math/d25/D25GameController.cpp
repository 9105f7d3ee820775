/*
 * Hides a chain of four numbers on a grid and lets the player tap it out from the start tile to
 * the end tile. SetupGameData checks the level, draws the start cell and loads the number words.
 * SetupGame then walks a random path of three more cells, and update() waits for that walk's flag
 * before it labels the tiles and lets them appear. Taps count once isReady is set at the end of
 * that show. Choices form a stack: just the last can be taken back, and one that breaks the chain
 * stays chosen but blocks the win.
 */
#include "games/math/d25/D25GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d25/D25Item.h"

namespace kibo {
namespace {
// The chain's length: the record's numbers.
constexpr size_t kChain = 4;
constexpr float kAppearSeconds = 0.3f;
constexpr double kAppearGap = 0.3;
constexpr int kPulses = 3;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kChosenScale = 1.05f;
// Side neighbours lie at most this far apart (sum of the local x and y distances).
constexpr float kSideBySide = 2.0f;
constexpr double kWordDelay = 0.5;
constexpr double kEndAfterWin = 2.75;

void setText(engine::GameObject* tile, const char* child, const std::string& text) {
    engine::GameObject* label = tile ? tile->findChild(child) : nullptr;
    if (auto* r = label ? label->getComponent<engine::TextRenderer>() : nullptr) r->setText(text);
}

// Null for an empty reference as well as for an object without a D25Item, so callers need one
// check.
D25Item* itemOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->getComponent<D25Item>() : nullptr;
}
} // namespace

void D25GameController::remapReferences(const engine::Remap& r) {
    for (Item& item : items)
        r(item.row);
    r(dos);
    for (Choice& c : choices)
        r(c.item);
    r(partiSys);
    r(click);
    r(unclick);
    r(hienSo);
}

void D25GameController::SetupVid(int level) {
    flow_.setupVideosFor(D25data.get(), level);
}

void D25GameController::SetupGameData(int level) {
    const Lang lang = LanguageScript::current();
    const bool vi = lang == Lang::VI;
    startStr = vi ? "Bắt đầu" : "Start";
    endStr = vi ? "Kết thúc" : "End";
    isReady = false;
    isValidPath = true;
    if (flow_.readyIfCannotPlay()) return;
    // The size test below comes first, so nums[0] and the search from the second number are
    // reached only with four numbers. {3, 4, 3, 5} is refused, {3, 4, 4, 5} is accepted.
    const D25CustomData* record = levelRecord<D25CustomData>(D25data.get(), level);
    // A chain of other than four numbers, or one that shows its first number again, cannot be won.
    if (record->nums.size() != kChain ||
        std::find(record->nums.begin() + 1, record->nums.end(), record->nums[0]) != record->nums.end() ||
        itembgs.size() < kChain || items.size() != 3) {
        flow_.cannotPlay("D25: the level needs four numbers, the first shown once");
        return;
    }
    results = record->nums;
    choices.clear();
    for (auto& row : matrix)
        row.fill(0);
    randomKeyOrder(itembgs, flow_.ran);
    dir = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const int sx = flow_.ran.index(size);
    const int sy = flow_.ran.index(size);
    start = {sx, sy};
    // -1 marks a cell as used by the path and 0 as free, so the walk cannot come back to the
    // start.
    matrix[static_cast<size_t>(sx)][static_cast<size_t>(sy)] = -1;
    std::vector<std::string> texts;
    for (int n : results)
        texts.push_back(std::to_string(n));
    words.setTexts(texts);
    // The level reports ready only from this callback, when the words have arrived. The parameter
    // `found` hides the member of the same name, which stays untouched here.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(words.keys(lang),
                                                             [this, lang](std::vector<LibraryItemPtr> found) {
                                                                 words.takeLibraryWords(found, lang);
                                                                 flow_.ready();
                                                             }));
}

void D25GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    startRoutine(LoadRandomPath());
}

engine::Routine D25GameController::LoadRandomPath() {
    // Each step starts from the cell the one before has written, so the three must run one after
    // another. The flag is set last, so the tiles are not labelled from a half-made path.
    co_await GenNextPath(start, 1);
    co_await GenNextPath(path1, 2);
    co_await GenNextPath(path2, 3);
    found = true;
}

engine::Routine D25GameController::GenNextPath(GridCell pre, int type) {
    // Takes the first free neighbour in a fresh random order. With a size of 3 there is always
    // one: closing a corner takes both its neighbours, which need three cells of the path, and the
    // corner is then the fourth and last.
    randomKeyOrder(dir, flow_.ran);
    for (GridCell step : dir) {
        const GridCell cell = pre + step;
        if (!cell.inside(size, size)) continue;
        int& mark = matrix[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
        if (mark != 0) continue;
        (type == 1 ? path1 : type == 2 ? path2 : end) = cell;
        mark = -1;
        break;
    }
    co_await engine::nextFrame();
}

void D25GameController::update() {
    if (!found) return;
    // Cleared before the call, so the tiles are filled once for each finished path and not on
    // every frame.
    found = false;
    LoadingNums();
}

// The cell's x picks the row in `items` and y the place in it. Cells outside the grid and rows
// that are too short give null.
engine::GameObject* D25GameController::tileAt(GridCell cell) const {
    if (!cell.inside(static_cast<int>(items.size()), size)) return nullptr;
    const auto& row = items[static_cast<size_t>(cell.x)].row;
    return static_cast<size_t>(cell.y) < row.size() ? row[static_cast<size_t>(cell.y)].get() : nullptr;
}

void D25GameController::LoadingNums() {
    dos.clear();
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            engine::GameObject* tile = tileAt({x, y});
            D25Item* item = tile ? tile->getComponent<D25Item>() : nullptr;
            if (!item) continue;
            dos.emplace_back(tile);
            item->controller = this;
            const GridCell cell{x, y};
            int n = 0;
            item->type.clear();
            std::string label;
            if (cell == start) {
                n = results.front();
                label = startStr;
                item->type = "Start";
            } else if (cell == end) {
                n = results.back();
                label = endStr;
                item->type = "End";
            } else if (cell == path1) {
                n = results[1];
            } else if (cell == path2) {
                n = results[2];
            } else {
                // A filler repeats a random number of the chain, possibly the first or last. With
                // 3, 4, 5, 6 a second 3 may appear, so tapTile also looks at the tile's type,
                // which stays empty for fillers.
                n = results[static_cast<size_t>(flow_.ran.index(static_cast<int>(results.size())))];
            }
            setText(tile, "NumTxt", std::to_string(n));
            setText(tile, "Des", label);
        }
    startRoutine(Appear());
}

engine::Routine D25GameController::Appear() {
    randomKeyOrder(dos, flow_.ran);
    // The loop is suspended between tiles while it holds a place in `dos`, so the list must not
    // change until all have appeared. Nine tiles take 9 * 0.3 = 2.7 s, and the three pulses after
    // them 3 s.
    for (auto& tile : dos) {
        if (hienSo) hienSo->play();
        if (tile) engine::tween::scale(tile.get(), 1.0f, kAppearSeconds);
        co_await engine::wait(kAppearGap);
    }
    engine::GameObject* ends[] = {tileAt(start), tileAt(end)};
    for (int i = 0; i < kPulses; ++i) {
        for (engine::GameObject* t : ends)
            if (t) engine::tween::scale(t, kPulseScale, kPulseSeconds);
        co_await engine::wait(kPulseSeconds);
        for (engine::GameObject* t : ends)
            if (t) engine::tween::scale(t, 1.0f, kPulseSeconds);
        co_await engine::wait(kPulseSeconds);
    }
    isReady = true;
}

void D25GameController::takeBack(D25Item& tile) {
    if (unclick) unclick->play();
    if (auto* r = tile.gameObject()->getComponent<engine::SpriteRenderer>()) r->clearSprite();
    tile.isIntopList = false;
    // The tile must be the last choice, which isIntopList guarantees. Its predecessor then gets
    // the flag, so a chain can be undone tile by tile.
    choices.pop_back();
    // Valid when every choice left is: a chain begun on a filler stays invalid however much is taken back.
    isValidPath = std::all_of(choices.begin(), choices.end(), [](const Choice& c) { return c.valid; });
    if (!choices.empty())
        if (D25Item* previous = itemOf(choices.back().item)) previous->isIntopList = true;
    engine::tween::scale(tile.gameObject(), 1.0f, tile.duration);
}

void D25GameController::tapTile(D25Item& tile) {
    if (!isReady || choices.size() > kChain) return;
    if (tile.isIntopList) {
        takeBack(tile);
        return;
    }
    // A full chain can still be taken back, but a fifth choice would read past the end of
    // `results` and `itembgs`.
    if (choices.size() == kChain) return;
    const std::string text = tile.text();
    // The number of choices is the index of the number due next: with 3, 4, 5, 6 and two tiles
    // chosen, the tile must show 5.
    if (text != std::to_string(results[choices.size()])) {
        SoundManager::Instance()->PlayInCorrectSound();
        return;
    }
    if (click) click->play();
    startRoutine(words.say(text, kWordDelay));
    engine::tween::scale(tile.gameObject(), kChosenScale, tile.duration);
    if (auto* r = tile.gameObject()->getComponent<engine::SpriteRenderer>())
        r->setSprite(itembgs[choices.size()]);
    choices.push_back({tile.gameObject(), true});
    tile.isIntopList = true;
    Choice& choice = choices.back();
    // A filler that shows the first number is accepted without a wrong sound, but the chain cannot
    // win until it is taken back.
    if (text == std::to_string(results.front()) && tile.type != "Start") {
        isValidPath = false;
        choice.valid = false;
    }
    if (choices.size() >= 2) {
        Choice& before = choices[choices.size() - 2];
        if (D25Item* previous = itemOf(before.item)) {
            previous->isIntopList = false;
            const engine::Vec3 a = previous->transform().localPosition();
            const engine::Vec3 b = tile.transform().localPosition();
            // A tile with the right number that is not beside the previous one is likewise kept
            // and marked invalid. A distance of exactly 2 still counts as side by side.
            if (std::abs(a.x - b.x) + std::abs(a.y - b.y) > kSideBySide) {
                isValidPath = false;
                choice.valid = false;
            }
        }
    }
    // The last number alone is not enough, since a filler may show it too: the tile must be the
    // end tile and no choice in the chain invalid. Clearing isReady stops further taps while the
    // ending plays.
    if (text == std::to_string(results.back()) && isValidPath && tile.type == "End") {
        isReady = false;
        SoundManager::Instance()->PlayCorrectSound();
        startRoutine(End());
    }
}

engine::Routine D25GameController::End() {
    // The particles are optional; the level ends after the same delay without them.
    if (partiSys)
        if (auto* effect = partiSys->getComponent<engine::ParticleEffect>()) effect->play();
    co_await flow_.endAfter(kEndAfterWin);
}

} // namespace kibo

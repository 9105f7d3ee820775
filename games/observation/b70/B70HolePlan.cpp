/*
 * Plans the cells of the hole, of a near copy with its top cell replaced, and of a separate walk
 * one cell larger or smaller. The caller sets genNum on a fresh plan, then calls growHole,
 * moveLastCell and walkSecondPiece in that order. They share the marks in matrixClone, and the
 * walk overwrites hole marks that moveLastCell needs. Both searches end because a dropped cell
 * keeps a mark that bars it from the same search.
 */
#include "games/observation/b70/B70HolePlan.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kibo {

namespace {

B70Cell operator+(B70Cell a, B70Cell b) {
    return {a.x + b.x, a.y + b.y};
}

// The cell a step below the top of the stack serves as the base when the draw falls below the stack's size.
B70Cell baseCell(const std::vector<B70Cell>& stack, int k) {
    // Callers draw k from 1 up, so k below the size means at least two cells. With genNum 10 and
    // six cells stacked, k of 1 to 5 picks the cell under the top, 6 to 9 the top.
    return k < static_cast<int>(stack.size()) ? stack[stack.size() - 2] : stack.back();
}

} // namespace

B70HolePlan::B70HolePlan(int columns, int rows)
    : matrixClone(static_cast<size_t>(std::max(columns, 0) * std::max(rows, 0)), kFree),
      columns_(std::max(columns, 0)), rows_(std::max(rows, 0)) {}

void B70HolePlan::reshuffle(engine::Rng& ran) {
    std::vector<std::pair<int, B70Cell>> keyed;
    for (B70Cell d : dirs)
        keyed.push_back({ran.rangeExcl(0, static_cast<int>(dirs.size())), d});
    // Keys run from 0 to 3 and may tie; the stable sort then keeps the present order. Keys 2, 0,
    // 2, 1 give the order second, fourth, first, third.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < dirs.size(); ++i)
        dirs[i] = keyed[i].second;
}

B70Cell B70HolePlan::randomCell(engine::Rng& ran) const {
    B70Cell c;
    c.x = ran.rangeExcl(0, columns_);
    c.y = ran.rangeExcl(0, rows_);
    return c;
}

bool B70HolePlan::canJoinHole(B70Cell c) const {
    return onBoard(c) && mark(c) != kHole && mark(c) != kDroppedFromHole;
}

// The base is passed by value, since the pushes can move the storage of genPos that the caller
// read it from.
bool B70HolePlan::pushHoleNeighbours(B70Cell base) {
    bool pushed = false;
    for (B70Cell d : dirs) {
        B70Cell n = base + d;
        if (!canJoinHole(n)) continue;
        genPos.push_back(n);
        wrongPos1.push_back(n);
        setMark(n, kHole);
        pushed = true;
    }
    return pushed;
}

bool B70HolePlan::growHole(engine::Rng& ran) {
    if (columns_ == 0 || rows_ == 0) return false;
    B70Cell start = randomCell(ran);
    genPos.push_back(start);
    wrongPos1.push_back(start);
    setMark(start, kHole);
    // Every step pushes every free neighbour, so the stack may pass genNum; it then grows while it can and,
    // once stuck, drops cells from the top until exactly genNum remain. Each cell touches one below it.
    while (static_cast<int>(genPos.size()) != genNum) {
        reshuffle(ran);
        const int k = ran.rangeExcl(1, genNum);
        bool pushed = pushHoleNeighbours(baseCell(genPos, k));
        if (static_cast<int>(genPos.size()) == genNum) break;
        // The call stands left of || so that it runs even when the first push succeeded.
        pushed = pushHoleNeighbours(genPos.back()) || pushed;
        if (!pushed) {
            setMark(genPos.back(), kDroppedFromHole);
            genPos.pop_back();
            wrongPos1.pop_back();
        }
        if (genPos.empty()) {
            engine::Log::info("Not found Path!");
            return false;
        }
    }
    // Taken from the hole's size; walkSecondPiece changes genNum later but leaves this depth
    // alone.
    anchorDepth_ = genNum / 2;
    return true;
}

bool B70HolePlan::anchorOf(const std::vector<B70Cell>& stack, B70Cell& out) const {
    if (anchorDepth_ <= 0 || anchorDepth_ > static_cast<int>(stack.size())) return false;
    out = stack[stack.size() - static_cast<size_t>(anchorDepth_)];
    return true;
}

void B70HolePlan::moveLastCell() {
    if (wrongPos1.empty()) return;
    wrongPos1.pop_back();
    if (wrongPos1.empty()) return;
    // The removed cell still carries kHole, so the loop cannot put it straight back.
    const B70Cell top = wrongPos1.back();
    for (B70Cell d : dirs) {
        B70Cell n = top + d;
        if (onBoard(n) && mark(n) != kHole) {
            wrongPos1.push_back(n);
            return;
        }
    }
}

bool B70HolePlan::walkSecondPiece(engine::Rng& ran) {
    genNum += ran.rangeExcl(0, 2) == 0 ? -1 : 1;
    const int g = genNum;
    B70Cell start = randomCell(ran);
    wrongPos2.push_back(start);
    setMark(start, kSecondWalk);
    while (static_cast<int>(wrongPos2.size()) != g + 1) {
        reshuffle(ran);
        const int k = ran.rangeExcl(3, g);
        const B70Cell base = baseCell(wrongPos2, k);
        bool pushed = false;
        for (B70Cell d : dirs) {
            B70Cell n = base + d;
            // Hole cells may be walked over; only this walk's own marks block a cell.
            if (!onBoard(n) || mark(n) == kSecondWalk || mark(n) == kDroppedFromWalk) continue;
            wrongPos2.push_back(n);
            setMark(n, kSecondWalk);
            pushed = true;
            break;
        }
        if (!pushed) {
            setMark(wrongPos2.back(), kDroppedFromWalk);
            wrongPos2.pop_back();
        }
        if (wrongPos2.empty()) {
            engine::Log::info("Not found Path!");
            return false;
        }
    }
    return true;
}

} // namespace kibo

/*
 * Turns a record's text into playable parts: the equation is split at "=" and its sign, the
 * answers at commas. Spaces are kept and operands are not checked to be numbers.
 */
#include "games/math/d9/D9Level.h"

namespace kibo {

void D9CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    pheptinh = engine::getText(json, "pheptinh");
    dapan = engine::getText(json, "dapan");
    kq = engine::getText(json, "kq");
}

std::optional<D9Equation> parseEquation(const std::string& pheptinh) {
    const size_t equals = pheptinh.find('=');
    if (equals == std::string::npos || equals == 0) return std::nullopt;
    const std::string left = pheptinh.substr(0, equals);
    // Starts at index 1 to pass over a leading minus: in "-2+?" the sign found is the "+" at index
    // 2.
    const size_t sign = left.find_first_of("+-", 1);
    if (sign == std::string::npos) return std::nullopt;
    const std::string a = left.substr(0, sign);
    const std::string b = left.substr(sign + 1);
    D9Equation eq;
    eq.dau = std::string(1, left[sign]);
    eq.Number2 = pheptinh.substr(equals + 1);
    eq.blankFirst = a == "?";
    if (eq.blankFirst == (b == "?")) return std::nullopt; // exactly one operand is the blank
    eq.Number1 = eq.blankFirst ? b : a;
    if (eq.Number1.empty() || eq.Number2.empty()) return std::nullopt;
    return eq;
}

std::vector<std::string> splitAnswers(const std::string& dapan) {
    // Begins with one entry, so an empty text gives one empty answer, not none.
    std::vector<std::string> out(1);
    for (char ch : dapan) {
        if (ch == ',')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

} // namespace kibo

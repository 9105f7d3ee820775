// The game codes, in their fixed order and values (lesson sets store the integers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kibo {

// clang-format off
#define KIBO_GAME_TYPES(X) \
    X(A1) X(A6) X(A9) X(A10) X(A13) X(A14) X(A15) X(B11) X(B32) X(B37) X(B40) X(B44) X(B46) X(B52) \
    X(B54) X(B55) X(B56) X(B57) X(B59) X(B61) X(B60) X(B62) X(B63) X(B64) X(B65) X(B69) X(B70) X(C7) \
    X(C9) X(C17) X(C22) X(C23) X(C30) X(C32) X(C34) X(C35) X(C37) X(D3) X(D4) X(D5) X(D6) X(D8) X(D9) \
    X(D11) X(D15) X(D18) X(D20) X(D23) X(D24) X(D25) X(D28) X(D30) X(D33) X(D34) X(D35) X(D36) X(D39) \
    X(D40) X(D42) X(D43) X(D44) X(D45) X(D46) X(H1) X(H2) X(H3) X(H5) X(H6) X(H7) X(H8) X(H9) X(H12) \
    X(H13) X(H14) X(H15) X(H16) X(H17) X(H18) X(H19) X(H20) X(H21) X(H22) X(H25) X(I1) X(I3) X(I4) X(I9) \
    X(I11) X(I13) X(I15) X(I18) X(I20) X(I21) X(I22) X(I23) X(I24) X(I25) X(I26) X(I27) X(I28) X(I29) \
    X(K21) X(INTRO_GAME) X(A1Z) X(A6Z) X(C9Z) X(C32Z) X(D3Z)
// clang-format on

// The 108 game codes, values 0 to 107.
enum class GAME_TYPE : int {
#define KIBO_ENUM_MEMBER(name) name,
    KIBO_GAME_TYPES(KIBO_ENUM_MEMBER)
#undef KIBO_ENUM_MEMBER
};

// Number of game codes.
constexpr int kGameTypeCount = 108;

// The code's name ("A1", "INTRO_GAME"); "?" for a value outside the enumeration.
std::string_view gameTypeName(GAME_TYPE type);
// The code of a name, exact case.
std::optional<GAME_TYPE> gameTypeFromName(std::string_view name);
// The code of a stored integer, or nothing outside 0..107.
std::optional<GAME_TYPE> gameTypeFromInt(int value);

} // namespace kibo

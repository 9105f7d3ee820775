/*
 * Reads the tutorial settings common to all level sets; a derived set calls this and then reads
 * its own records.
 */
#include "framework/core/KiboAbstractLevel.h"

namespace kibo {
namespace {
// Entries that give no text are skipped, and a missing or non-array member yields an empty list.
std::vector<std::string> textList(const engine::Json& j, std::string_view name) {
    std::vector<std::string> out;
    if (const engine::Json* arr = engine::findMember(j, name); arr && arr->is_array())
        for (const auto& v : *arr)
            if (auto t = engine::asText(&v)) out.push_back(*t);
    return out;
}
} // namespace

void KiboAbstractLevel::read(const engine::Json& j, const AssetResolver&) {
    isRandomTutVidForAllLevels = engine::getBool(j, "isRandomTutVidForAllLevels");
    randomTutVidList = textList(j, "randomTutVidList");
    randomTutVidList2 = textList(j, "randomTutVidList2");
}

} // namespace kibo

#include "framework/testing/ShippedContent.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/content/ContentReader.h"

namespace kibo::testing {
namespace {
std::optional<engine::Json> readJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return engine::parseJson(text.str());
}
} // namespace

std::string shippedBundleName(GAME_TYPE code) {
    if (code == GAME_TYPE::INTRO_GAME) return "g-intro";
    std::string name = "g-";
    for (char c : gameTypeName(code))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool hasShippedBundle(GAME_TYPE code) {
    return std::filesystem::is_directory(std::filesystem::path(kShippedBundles) / shippedBundleName(code));
}

std::optional<engine::Json> shippedDataGame(GAME_TYPE code) {
    return readJsonFile(std::filesystem::path(kShippedBundles) / shippedBundleName(code) / "data" /
                        "DataGame.json");
}

std::vector<std::string> shippedLibraryKeys() {
    std::vector<std::string> keys;
    if (std::optional<engine::Json> index = readJsonFile("content/app/library-index.json"))
        for (const KiboBlock& block : readBlockList(*index))
            for (const KiboBlockItem& key : block.items)
                keys.push_back(key.key);
    return keys;
}

} // namespace kibo::testing

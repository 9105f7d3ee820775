// The content library: which bundle holds each key, and look-ups of single records or ordered lists.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Maps every library key (without regard to case) to its bundle and fetches records; each look-up loads
// the key's bundle, takes the record, unloads the bundle and calls back once with the record or null.
class LibraryManager : public engine::Cloneable<LibraryManager, Singleton<LibraryManager>> {
public:
    using ItemCallback = std::function<void(LibraryItemPtr item)>;
    using ItemsCallback = std::function<void(std::vector<LibraryItemPtr> items)>;

    LibraryManager() = default;
    // A manager with its authored index.
    explicit LibraryManager(std::vector<KiboBlock> blocks) : blockList(std::move(blocks)) {}

    // The authored index: one entry per content-library bundle with the keys it holds.
    std::vector<KiboBlock> blockList;
    // Lower-case key to bundle name, built from blockList once, at start or at the first look-up.
    std::unordered_map<std::string, std::string> hashKeys;

    // The bundle holding a key, or none when the index lacks it.
    std::optional<std::string> GetAssetBundleName(std::string_view key);

    // Look one key up for `requester`; `callBack` comes once, in a later frame, with the record or null,
    // unless the requester has been destroyed by then (a null requester is never dropped).
    void GetLibraryItem(engine::Component* requester, std::string key, ItemCallback callBack);

    // A routine for the requesting game to run on itself (so it ends with the game): loads the keys one
    // after another and calls back once with a list of the same length and order, null where a key gave
    // no record. An empty list calls back at once.
    engine::Routine GetLibraryItems(std::vector<std::string> keyList, ItemsCallback callBack);

    // Builds the index (if no look-up has yet).
    void start() override;

private:
    void buildIndex();
    engine::Routine fetchItem(std::string bundleName, std::string key, ItemCallback done);

    bool indexed_ = false;
};

} // namespace kibo

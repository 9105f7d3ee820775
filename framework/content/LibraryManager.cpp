/*
 * Finds the bundle of a library key in an index and fetches the key's record from that bundle. The
 * index is built from blockList on first need, and both look-ups go through GetAssetBundleName and
 * then fetchItem, which runs as a routine on this manager. GetLibraryItem delivers one record,
 * while GetLibraryItems is itself a routine that waits for one load after another.
 */
#include "framework/content/LibraryManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "framework/content/AssetBundleManager.h"

namespace kibo {

void LibraryManager::start() {
    buildIndex();
}

void LibraryManager::buildIndex() {
    // The index is built a single time, so changes made to blockList after that are not seen.
    if (indexed_) return;
    indexed_ = true;
    for (const KiboBlock& block : blockList)
        for (const KiboBlockItem& item : block.items) {
            std::string key = engine::toLower(item.key);
            // The first block to name a key keeps it: with "Cat" in one block and "cat" in a later
            // one, both become "cat" and the later entry is logged and skipped.
            if (hashKeys.count(key)) {
                engine::Log::error("Duplicate key " + key + " in " + block.name);
                continue;
            }
            hashKeys.emplace(std::move(key), block.bundleName);
        }
}

std::optional<std::string> LibraryManager::GetAssetBundleName(std::string_view key) {
    buildIndex();
    auto it = hashKeys.find(engine::toLower(key));
    if (it == hashKeys.end()) return std::nullopt;
    return it->second;
}

// The record is taken out before the bundle is unloaded, and done is called after the load has
// ended. A failed load, a key the bundle lacks and an absent bundle manager all arrive there as
// null.
engine::Routine LibraryManager::fetchItem(std::string bundleName, std::string key, ItemCallback done) {
    LibraryItemPtr found;
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    if (bundles)
        co_await bundles->GetBundleLibraryFromCacheOrDownload(
            bundleName, [&](bool ok, std::shared_ptr<KiboLibrary> library) {
                if (!ok || !library) return;
                found = library->GetLibItem(key);
                if (AssetBundleManager* m = AssetBundleManager::Instance()) m->UnloadBundle(bundleName);
            });
    done(std::move(found));
}

void LibraryManager::GetLibraryItem(engine::Component* requester, std::string key, ItemCallback callBack) {
    // A null requester and a destroyed one both leave the Ref empty; hasOwner tells them apart, so
    // that only the destroyed one loses its callback.
    engine::Ref<engine::Component> owner(requester);
    const bool hasOwner = requester != nullptr;
    ItemCallback deliver = [owner, hasOwner, callBack = std::move(callBack)](LibraryItemPtr item) {
        if (hasOwner && !owner) return; // the requester is gone: nothing may touch it
        if (callBack) callBack(std::move(item));
    };
    std::optional<std::string> bundleName = GetAssetBundleName(key);
    engine::World* w = world();
    if (bundleName && w && gameObject()->activeInHierarchy()) {
        startRoutine(fetchItem(*bundleName, std::move(key), std::move(deliver)));
        return;
    }
    if (!bundleName) engine::Log::warning("LibraryManager: no bundle holds the key " + key);
    // Never before the call has returned, as a failed load would.
    if (w) w->post(requester, [deliver] { deliver(nullptr); });
}

engine::Routine LibraryManager::GetLibraryItems(std::vector<std::string> keyList, ItemsCallback callBack) {
    // The caller's object runs this routine, so the manager can be destroyed during a wait; the
    // Ref shows that before the next load is started.
    engine::Ref<LibraryManager> self(this);
    std::vector<std::optional<std::string>> bundleNames;
    for (const std::string& key : keyList)
        bundleNames.push_back(GetAssetBundleName(key));

    std::vector<LibraryItemPtr> items;
    for (size_t i = 0; i < keyList.size(); ++i) {
        // The load runs on the manager and can outlive this routine, so the slot it writes to is
        // shared instead of being a local variable.
        auto slot = std::make_shared<LibraryItemPtr>();
        if (!bundleNames[i])
            engine::Log::warning("LibraryManager: no bundle holds the key " + keyList[i]);
        else if (self && self->gameObject()->activeInHierarchy()) {
            // The load runs on the library manager: when the game goes first, it still ends and unloads.
            engine::RoutineHandle load = self->startRoutine(self->fetchItem(
                *bundleNames[i], keyList[i], [slot](LibraryItemPtr item) { *slot = std::move(item); }));
            co_await load;
        }
        // Pushed for unknown keys too: their slot is still null, which keeps the result in step
        // with keyList.
        items.push_back(std::move(*slot));
        co_await engine::endOfFrame();
    }
    if (callBack) callBack(std::move(items));
}

} // namespace kibo

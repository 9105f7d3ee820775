// Fetching content bundles through the engine's bundle cache and handing over their data assets.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/core/Routine.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Where content comes from; the app provides it (`world.provide<ContentSettings>(&settings)`).
struct ContentSettings {
    // The content server's address ("https://host", or a file:// base for the shipped content).
    std::string contentServer;
    // Longest wait for one bundle; a load that takes longer fails as a connection failure.
    float requestTimeoutSeconds = 60;
};

// Loads game and content-library bundles by name, keeps the loaded ones and unloads them by name. Every
// load counts on the loading overlay, ends it before its one callback, and is kept across scene changes.
class AssetBundleManager : public engine::Cloneable<AssetBundleManager, Singleton<AssetBundleManager>> {
public:
    // Path of the bundles under the content server.
    static constexpr const char* kContentPath = "/uploads/kibo-test/Android/";
    // The asset of a content-library bundle.
    static constexpr const char* DATA_LIBRARY = "DataLibrary";
    // The asset of a game bundle.
    static constexpr const char* DATA_GAME = "DataGame";
    // Reserved; nothing loads an asset of this name.
    static constexpr const char* DATA_GAME_LEVEL = "DataLevel";

    using LibraryCallback = std::function<void(bool ok, std::shared_ptr<KiboLibrary> library)>;
    using GameCallback = std::function<void(bool ok, std::shared_ptr<engine::GameObject> templateObject)>;
    using LevelCallback = std::function<void(bool ok, std::shared_ptr<KiboAbstractLevel> levels)>;

    // The content server's address followed by the bundle path; a bundle's address is this plus its name.
    static std::string KIBO_BASE_URL();

    // Bundles loaded by this manager and not yet unloaded (one handle per successful load).
    std::vector<engine::BundlePtr> loadedBundle;

    // Load a content-library bundle and hand over its "DataLibrary"; run it on the object that owns it.
    engine::Routine GetBundleLibraryFromCacheOrDownload(std::string bundleName, LibraryCallback callBack);
    // Load a game bundle and hand over the template of its "DataGame".
    engine::Routine GetBundleGameFromCacheOrDownload(std::string bundleName, GameCallback callBack);
    // Load a game bundle and hand over the level set of its "DataGame" for the learning language; the
    // overlay shows only when asked (otherwise the load still counts).
    engine::Routine GetBundleGameLevelFromCacheOrDownload(std::string bundleName, LevelCallback callBack,
                                                          bool isCallLoadingCanvas);

    // Unload the first loaded bundle of that exact name (objects taken from it keep working); nothing when
    // none is loaded.
    void UnloadBundle(const std::string& bundleName);
    // Clear every cached version of a bundle and drop it from the downloaded list.
    void DeleteBundle(const std::string& bundleName);
    // Clear the whole bundle cache and empty the downloaded list.
    void DeleteBundle();
    // Whether a bundle of that name is in loadedBundle.
    bool isLoaded(const std::string& bundleName) const;

    // Keeps the object across scene changes.
    void awake() override;

private:
    struct FlightMark;
    // Reads a data asset; false (with the reason) when it holds nothing usable.
    using AssetReader = std::function<bool(const engine::Json&, const AssetResolver&, std::string* error)>;
    engine::Routine fetch(std::string bundleName, bool showOverlay, engine::BundlePtr& out);
    // Fetch, then read the named asset; a bundle whose asset does not read is let go again.
    engine::Routine fetchAsset(std::string bundleName, bool showOverlay, const char* assetName,
                               AssetReader read);
    void release(const engine::BundlePtr& bundle);

    // Bundles being fetched: a second load of one waits for the first to end.
    std::map<std::string, engine::Signal> inFlight_;
};

} // namespace kibo

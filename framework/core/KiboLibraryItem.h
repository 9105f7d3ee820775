// The content library's records, a library bundle's asset and the index entries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace kibo {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;
using SpritePtr = std::shared_ptr<const engine::Sprite>;
using TemplatePtr = std::shared_ptr<const engine::GameObject>;

// One picture-word record.
struct KiboLibraryItem {
    std::string keyName;
    std::string VIName;
    std::string EngName;
    std::string IndoName;
    ClipPtr wordSoundVI;
    ClipPtr wordSoundEng;
    ClipPtr objectSound;
    SpritePtr image;
    std::vector<ClipPtr> listSoundByOrder;
    std::vector<TemplatePtr> templateObjects;
};
using LibraryItemPtr = std::shared_ptr<const KiboLibraryItem>;

// The asset "DataLibrary" of a content-library bundle.
struct KiboLibrary {
    std::vector<LibraryItemPtr> items;
    // The first record whose key equals `key` without regard to case, or nullptr.
    LibraryItemPtr GetLibItem(std::string_view key) const;
};

// One index entry: a content-library bundle and the keys it holds.
struct KiboBlockItem {
    explicit KiboBlockItem(std::string k) : key(std::move(k)) {}
    std::string key;
};
struct KiboBlock {
    std::string name; // the asset's name, for logs
    std::string bundleName;
    std::vector<KiboBlockItem> items;
};

} // namespace kibo

// Base of a game's level set, and the one-array level set every game uses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// A game's level set: records plus the random tutorial links.
class KiboAbstractLevel {
public:
    virtual ~KiboAbstractLevel() = default;
    bool isRandomTutVidForAllLevels = false;
    std::vector<std::string> randomTutVidList;  // English
    std::vector<std::string> randomTutVidList2; // every other language

    // Number of level records.
    virtual int LevelsCount() const = 0;
    // The record at a 0-based index, or nullptr out of range (callers treat it as a level beyond the set).
    virtual KiboCustomData* GetItem(int level) = 0;
    // Read the set from its JSON object, resolving the pictures and clips records name through `assets`.
    virtual void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none());
};

// A level set whose records live in one array (named "data" in JSON unless the game says otherwise).
template <class Record> class LevelSet : public KiboAbstractLevel {
public:
    explicit LevelSet(std::string arrayName = "data") : arrayName_(std::move(arrayName)) {}
    std::vector<Record> data;
    int LevelsCount() const override { return static_cast<int>(data.size()); }
    KiboCustomData* GetItem(int level) override {
        return level >= 0 && level < LevelsCount() ? &data[static_cast<size_t>(level)] : nullptr;
    }
    // The typed record at a 0-based index, or nullptr.
    Record* record(int level) { return static_cast<Record*>(GetItem(level)); }
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override {
        KiboAbstractLevel::read(json, assets);
        data.clear();
        if (const engine::Json* arr = engine::findMember(json, arrayName_); arr && arr->is_array())
            for (const auto& item : *arr) {
                Record r;
                if (item.is_object()) r.read(item, assets);
                data.push_back(std::move(r));
            }
    }

private:
    std::string arrayName_;
};

} // namespace kibo

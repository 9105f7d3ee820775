// Key-value preferences: integers, floats and texts, one typed value per key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A typed key-value store. A key holds one value of one type: setting it with another type replaces the
// value, and reading it as a type it does not hold returns the default (an int is not read as a float or
// a text). Stores are used from one thread.
class Preferences {
public:
    virtual ~Preferences() = default;
    // The integer under `key`, or `defaultValue` when the key is missing or holds another type.
    virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
    // The float under `key`, or `defaultValue` when the key is missing or holds another type.
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    // The text under `key`, or `defaultValue` when the key is missing or holds another type.
    virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    // Store an integer under `key`, replacing any value.
    virtual void setInt(std::string_view key, int value) = 0;
    // Store a float under `key`, replacing any value.
    virtual void setFloat(std::string_view key, float value) = 0;
    // Store a text under `key`, replacing any value.
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // Whether `key` holds a value of any type.
    virtual bool hasKey(std::string_view key) const = 0;
    // Remove `key`; a missing key is not an error.
    virtual void deleteKey(std::string_view key) = 0;
    // Remove every key.
    virtual void deleteAll() = 0;
    // Make every change durable now (a store that writes through has nothing left to do).
    virtual void save() = 0;
};

// Preferences kept in memory only: the test double, and the cache of the persistent store.
class MemoryPreferences final : public Preferences {
public:
    // One stored value.
    using Value = std::variant<int, float, std::string>;

    int getInt(std::string_view key, int defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    void setInt(std::string_view key, int value) override { put(key, value); }
    void setFloat(std::string_view key, float value) override { put(key, value); }
    void setString(std::string_view key, std::string_view value) override { put(key, std::string(value)); }
    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    void deleteKey(std::string_view key) override;
    void deleteAll() override { values_.clear(); }
    void save() override {}

    // Store `value` under `key`, replacing any value.
    void put(std::string_view key, Value value);
    // Every key and its value, in key order.
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

private:
    template <class T> const T* find(std::string_view key) const;
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine

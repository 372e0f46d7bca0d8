/*
 * Implements the preferences interface directly on a map, without a dirty flag because there is
 * nothing to save. Typed reads share one template, and writes are visible to the next read.
 */
#pragma once
// A preferences store that keeps values in memory only: for tests, and for a run that has no
// usable data folder (nothing persists then, and the log says so).
#include "platform/prefs/PrefsStore.hpp"

#include <map>
#include <string>
#include <variant>

namespace host {

class MemoryPrefsStore final : public PrefsStore {
public:
    using Value = PrefsValue;

    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    PrefsKind KindOf(std::string_view key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? PrefsKind::Missing : KindOfValue(it->second);
    }
    int GetInt(std::string_view key, int fallback = 0) const override { return Get<int>(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0.0f) const override { return Get<float>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return Get<std::string>(key, std::string(fallback));
    }
    // operator[] adds a missing key, and the assignment then replaces the old value whatever its
    // type.
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override { values_[std::string(key)] = std::string(value); }
    void DeleteKey(std::string_view key) override {
        // Finding first lets the lookup use the string_view as it is, and a missing key is simply
        // ignored.
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    void DeleteAll() override { values_.clear(); }
    PrefsValues All() const override { return values_; }
    // Reports success although nothing is stored, so callers never see a failed save.
    bool Flush() override { return true; }

private:
    // T must be exactly one of the variant's types, which is why GetString turns its fallback into
    // a std::string.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }
    PrefsValues values_;
};

}  // namespace host

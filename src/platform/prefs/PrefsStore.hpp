#pragma once
// The persistent preferences store: ints, floats and strings by key, with has-key and delete-all.
//
// Values live in memory and are written to one file in the player's data folder. Writes are
// batched: a change marks the store dirty and Flush() writes it (the frame loop flushes at the
// end of every frame in which something changed, on scene changes, when the app loses focus and
// at exit), so a frame that changes many keys costs one save. Every save is atomic.
// A damaged file is reported in the log with its path, kept aside under a new name, and the
// store starts empty (every getter of the profile then writes its default).
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace host {

/// The type of the value a key holds.
enum class PrefsKind { Missing, Int, Float, String };
/// A stored value; its alternatives are in the order of PrefsKind after Missing.
using PrefsValue = std::variant<int, float, std::string>;
inline PrefsKind KindOfValue(const PrefsValue& value) { return static_cast<PrefsKind>(value.index() + 1); }
/// Every key with its value, keys in byte order.
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual PrefsKind KindOf(std::string_view key) const = 0;
    /// The stored int; `fallback` when the key is missing or holds another type.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    /// The stored float; `fallback` when the key is missing or holds another type (an int is
    /// not converted).
    virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
    /// The stored string; `fallback` when the key is missing or holds another type.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Every key and value held now (a replay keeps the profile a run started from).
    virtual PrefsValues All() const = 0;

    /// Writes pending changes to disk now; returns false (and logs) when the save failed,
    /// in which case the previous file is untouched and the changes stay pending.
    virtual bool Flush() = 0;
};

}  // namespace host

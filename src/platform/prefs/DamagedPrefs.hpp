#pragma once
// Values in the preferences store that the game could not have written (another type, a number
// out of its range, a text that does not parse: a file edited by hand or by another program) are
// never used. They are moved to a backup key beside them, with their type and value as they were,
// so nothing the player had is lost, and the reader goes on with its default.
#include "platform/prefs/PrefsStore.hpp"

#include <string>
#include <string_view>

namespace host {

class DamagedPrefs {
public:
    DamagedPrefs() = delete;

    /// Moves the value of `key` to the first unused key of "<key>.damaged", "<key>.damaged.2",
    /// "<key>.damaged.3" ..., logs the warning
    ///     <what> "<key>" <problem> (<value>); kept as "<backup>"; <fallback>
    /// and returns the backup key. `key` is missing afterwards.
    static std::string SetAside(PrefsStore& store, std::string_view key, std::string_view what,
                                std::string_view problem, std::string_view fallback);
    /// The stored value for a log line: `the int 42`, `the float nan`, `the text "<3><10>"`
    /// (long texts cut, bytes that are not printable ASCII escaped), `nothing`.
    static std::string Describe(const PrefsStore& store, std::string_view key);
};

}  // namespace host
